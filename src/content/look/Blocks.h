#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "utility/Engine.h"

namespace brimblet::content {

/// The z of the fronts of blocks.
inline constexpr float kBlockFront = -0.5f;

/// Marks a rectangle of its object as part of the scenery that the scene's `BlockField` draws.
class Block final : public Component {
public:
    /// A wall is not drawn by the field; it only keeps the corners that touch it from being rounded.
    enum class Kind { Rigid, Wall };

    Block(Rect local, Kind kind) : mLocal(local), mKind(kind) {}

private:
    friend class BlockField;

    void OnAdded() override { WatchTransform(); }
    void OnEnable() override;
    void OnDisable() override { ++sChanges; }
    void OnMoved() override { ++sChanges; }
    void OnRearranged() override { ++sChanges; }

    Rect InWorld() const;
    static void ForgetIdle();

    /// The live blocks, and some that were.
    static inline std::vector<Handle<Block>> sListed;
    static inline std::uint64_t sChanges = 0;

    Rect mLocal;
    Kind mKind;
    bool mListed = false;
};

/// Draws all live blocks, those that touch as one contour. It does its work when it draws, and only for what
/// comes into view, so making a block costs next to nothing.
class BlockField final : public Drawable {
public:
    using Drawable::Drawable;

private:
    /// One connected group of blocks.
    struct Piece {
        Shape shape;
        Rect bounds;
        /// Null until it is first seen in the current style.
        MeshPtr mesh;
    };

    bool MayShow(const Painter& /*painter*/) override { return true; }
    bool IsInked() const override { return true; }
    void Draw(Painter& painter) override;

    void Merge();
    MeshPtr BuildMesh(const Piece& piece) const;

    std::vector<Piece> mPieces;
    std::vector<Rect> mWalls;
    std::uint64_t mMergedChanges = 0;
    /// The material's "_Corner" and "_CapStyle" that the meshes were built for.
    float mCorner = 0.0f;
    float mCapStyle = 0.0f;
};

}  // namespace brimblet::content
