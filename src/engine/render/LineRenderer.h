#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Paint.h"

namespace engine {

/// One of the strokes that make up a line's look.
struct LineCoat {
    Paint paint = Role::Fill;
    /// Times the line's width.
    float width = 1.0f;
    /// A soft halo instead of a hard stroke.
    bool glow = false;
    /// Above 0: dots this far apart instead of a stroke.
    float dotSpacing = 0.0f;
    /// Above 0: also a ring of this radius round each end.
    float endRing = 0.0f;
};

/// Draws a line through points. With a material of the standard shader it is made of `coats`; with any
/// other shader it is a ribbon whose u runs from 0 to 1 along the line and whose v runs across it.
class LineRenderer final : public Drawable {
public:
    std::vector<Vec3> points{Vec3(0.0f), Vec3(0.0f)};
    /// False: the points are in the object's own space.
    bool useWorldSpace = false;
    float width = 0.1f;
    /// Added to every point's z, to place the picture without moving the points.
    float depthOffset = 0.0f;
    /// Drawn in order. None means one stroke in the material's fill.
    std::vector<LineCoat> coats;

    using Drawable::Drawable;

    void SetPosition(int index, Vec3 point) { points.at(static_cast<std::size_t>(index)) = point; }
    Vec3 GetPosition(int index) const { return points.at(static_cast<std::size_t>(index)); }

private:
    bool MayShow(const Painter& painter) override;
    void Draw(Painter& painter) override;
    Vec3 WorldPoint(std::size_t index) const;
};

}  // namespace engine
