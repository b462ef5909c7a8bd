#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/device/Device.h"
#include "engine/render/device/Program.h"

namespace engine::device {

/// Premultiplied, a byte a channel.
struct PackedColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    PackedColor() = default;
    PackedColor(Color color, float alpha = 1.0f) {
        const float scale = Clamp01(color.a * alpha) * 255.0f;
        const auto pack = [scale](float channel) {
            // It is never negative, and lround would be a call for every vertex.
            // NOLINTNEXTLINE(bugprone-incorrect-roundings)
            return static_cast<std::uint8_t>(Clamp01(channel) * scale + 0.5f);
        };
        r = pack(color.r);
        g = pack(color.g);
        b = pack(color.b);
        a = pack(1.0f);
    }
};

/// The one kind of vertex, already projected. What `local` and `detail` mean is up to the shader.
struct Vertex {
    Vec4 clip;
    Vec4 local;
    PackedColor color;
    PackedColor detail;
};

/// The steps in which a picture is put together.
enum class Stage : std::uint8_t {
    /// Written without blending, with fog as alpha.
    Scenery,
    /// Blended under the scenery.
    Backdrop,
    Glows,
    Solids,
    /// Ink, sprites and particles: hidden by solids, and drawn in the order given.
    Blended,
    /// Replaces what is there, whatever its depth.
    Copy,
    /// Blended in the order given, whatever the depth.
    Overlay,
};

/// All that must be equal for triangles to share a draw call.
struct Brush {
    Stage stage = Stage::Solids;
    const Shader* shader = nullptr;
    const Material* material = nullptr;
    unsigned texture = 0;
    unsigned depthNormals = 0;
    /// In the target's pixels; a negative width cuts nothing off.
    Rect scissor{0.0f, 0.0f, -1.0f, -1.0f};

    bool operator==(const Brush&) const = default;
};

/// Gathers triangles and draws them in as few calls as their brushes allow. It keeps its memory.
class Batch {
public:
    Batch();

    /// Each returns the vertices for the caller to fill, good until the next call.
    std::span<Vertex> AddTriangles(const Brush& brush, std::size_t corners);
    /// Quads between neighbouring pairs of vertices.
    std::span<Vertex> AddStrip(const Brush& brush, std::size_t pairs);

    bool Holds(Stage stage) const;
    /// Draws into the bound target. With `opaqueAs`, only scenery and solids are drawn, with that shader.
    void Draw(const Target& target, Vec3 eye, const Shader* opaqueAs = nullptr);
    void Clear();

    /// Calls made since the last time this was asked.
    int TakeDrawCalls();

private:
    struct Run {
        Brush brush;
        std::uint32_t first;
        std::uint32_t count;
    };

    std::span<Vertex> Extend(const Brush& brush, std::size_t vertices, std::size_t indices);
    void GatherCalls();
    void Upload();

    std::vector<Vertex> mVertices;
    std::size_t mVertexCount = 0;
    std::vector<std::uint32_t> mIndices;
    std::vector<Run> mRuns;
    std::vector<std::uint32_t> mSortedIndices;
    std::vector<Run> mCalls;
    unsigned mVertexArray = 0;
    int mDrawCalls = 0;
};

}  // namespace engine::device
