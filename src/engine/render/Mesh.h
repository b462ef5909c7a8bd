#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Outline.h"
#include "engine/render/Paint.h"

namespace engine {

/// Geometry in an object's own space: plain triangles, drawn in the material's fill and shaded by the way
/// they face, and any parts that a `MeshBuilder` made. Build one once and share it.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Vec3> normals;
    std::vector<int> triangles;

    /// An index into `paints`.
    using PaintIndex = std::uint16_t;

    /// A shape drawn out from `front` to `back` along z.
    struct Prism {
        Shape shape;
        /// The triangles of its ends.
        std::vector<Vec2> cover;
        float front = 0.0f;
        float back = 0.0f;
        PaintIndex fill = 0;
        PaintIndex ink = 0;
        /// Times the camera's ink width.
        float inkWeight = 1.0f;
        /// Part of the scenery: it runs back into the camera's fog, whatever `back` is.
        bool fogged = false;
    };

    /// A line with round ends, which always faces the camera.
    struct Stroke {
        Vec3 from{0.0f};
        Vec3 to{0.0f};
        float radius = 0.0f;
        PaintIndex paint = 0;
        float fromAlpha = 1.0f;
        float toAlpha = 1.0f;
        /// It fades from its middle outward and lies behind everything but the scenery.
        bool glow = false;
    };

    /// A quad that shows the material's texture.
    struct Picture {
        Rect rect;
        float z = 0.0f;
    };

    std::vector<Paint> paints;
    std::vector<Prism> prisms;
    std::vector<Stroke> strokes;
    std::vector<Picture> pictures;

    /// A unit cube of 24 vertices, four a face.
    static std::shared_ptr<Mesh> Cube();

    struct Bounds {
        Vec3 centre{0.0f};
        Vec3 extent{0.0f};
    };
    /// Worked out once: positions must not change after the mesh has been drawn.
    const Bounds& GetBounds() const;

private:
    mutable Bounds mBounds;
    mutable bool mMeasured = false;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
