/*
 * Draws each segment between neighbouring points on its own. `MayShow` tests a box round all the
 * points against the view. `Draw` makes the points relative to the eye and sends each segment
 * either to `PaintRibbon`, for a shader other than the standard one, or to `PaintCoat`, once per
 * coat. Strokes are converted to pixels, while ribbon corners go through the view's `Clip`.
 */
#include "engine/render/LineRenderer.h"

#include <glm/common.hpp>

#include "engine/render/paint/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The points are relative to the eye.
void PaintCoat(Painter& painter, const LineCoat& coat, Color color, float width, Vec3 from, Vec3 to) {
    const View& view = painter.GetView();
    // Taken at the start point, so a stroke keeps one thickness even where its ends differ in
    // depth.
    const float pixelsPerUnit = view.PixelsPerUnit(from.z);
    const Pen pen{.radius = 0.5f * width * coat.width * pixelsPerUnit,
                  .color = color,
                  .soft = coat.glow,
                  .stage = coat.glow ? device::Stage::Glows : device::Stage::Blended};
    if (coat.dotSpacing > 0.0f) {
        Pen dotPen = pen;
        // Dots thinner than a pixel fade instead: a radius of 0.25 pixels keeps half the alpha.
        dotPen.color.a *= std::min(2.0f * pen.radius, 1.0f);
        // Rounded so that the dots are evenly spread: length 1 at spacing 0.3 gives 3 gaps and
        // dots at 1/3 and 2/3. The ends get none, and a line with fewer than two gaps has no dots.
        const float gaps = std::round(Distance(from, to) / coat.dotSpacing);
        for (int dot = 1; dot < static_cast<int>(gaps); ++dot) {
            const Spot spot = view.Project(from + (to - from) * (static_cast<float>(dot) / gaps));
            painter.Stroke(spot, spot, dotPen);
        }
    } else {
        painter.Stroke(view.Project(from), view.Project(to), pen);
    }
    if (coat.endRing <= 0.0f) return;
    const float outer = coat.endRing * pixelsPerUnit;
    for (const Vec3 end : {from, to}) {
        painter.Stroke(view.Project(end), view.Project(end),
                       {.radius = outer, .color = color, .rim = 1.5f * pen.radius / outer});
    }
}

/// The shader also gets the ribbon's length and width, in the z and w of its coordinates.
void PaintRibbon(Painter& painter, const Material& material, float width, Vec3 from, Vec3 to, Vec2 span) {
    const Vec2 along = Normalized(Vec2(to - from));
    const Vec3 aside = Vec3(-along.y, along.x, 0.0f) * (0.5f * width);
    const device::Brush brush = painter.SurfaceBrush(device::Stage::Glows, &material);
    const std::span<device::Vertex> vertices = painter.GetBatch().AddStrip(brush, 2);
    for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
        // The first two corners lie at `from`, the rest at `to`; even ones have v = 0 on one side,
        // odd ones v = 1 on the other.
        const bool atStart = corner < 2;
        const auto v = static_cast<float>(corner % 2);
        const Vec3 point = (atStart ? from : to) + aside * (2.0f * v - 1.0f);
        vertices[corner] = {painter.GetView().Clip(point),
                            {atStart ? span.x : span.y, v, Distance(from, to), width},
                            Color()};
    }
}

}  // namespace

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    const Vec3 point = useWorldSpace ? points[index] : Object().GetTransform().PointToWorld(points[index]);
    return point + Vec3(0.0f, 0.0f, depthOffset);
}

bool LineRenderer::MayShow(const Painter& painter) {
    if (points.size() < 2) return false;
    Vec3 min = WorldPoint(0);
    Vec3 max = min;
    for (std::size_t i = 1; i < points.size(); ++i) {
        min = glm::min(min, WorldPoint(i));
        max = glm::max(max, WorldPoint(i));
    }
    // Starts at 1 because a line without coats is drawn at its full width.
    float widest = 1.0f;
    for (const LineCoat& coat : coats) widest = std::max(widest, coat.width);
    return painter.GetView().Sees((min + max) * 0.5f, (max - min) * 0.5f + width * widest);
}

void LineRenderer::Draw(Painter& painter) {
    const Material& shown = MaterialOrPlain();
    const Vec3 eye = painter.GetView().eye;
    const auto pieces = static_cast<float>(points.size() - 1);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = WorldPoint(i - 1) - eye;
        const Vec3 to = WorldPoint(i) - eye;
        if (shown.GetShader() != Shader::Standard()) {
            // Each segment gets its share of u by count, not by length: with three points the
            // first runs from 0 to 0.5.
            PaintRibbon(painter, shown, width, from, to, Vec2(i - 1, i) / pieces);
        } else if (coats.empty()) {
            PaintCoat(painter, {}, shown.GetColor(), width, from, to);
        } else {
            for (const LineCoat& coat : coats)
                PaintCoat(painter, coat, coat.paint.Resolve(shown), width, from, to);
        }
    }
}

}  // namespace engine
