/*
 * Finds a graphic's rectangle when it is added, and turns rectangles of the object's space into
 * corners in pixels.
 */
#include "engine/widgets/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

void Graphic::OnAdded() {
    mRect = &RectTransform::Of(Object());
}

std::array<Vec2, 4> Graphic::CornersOf(Rect local) const {
    const auto corner = [this](float x, float y) {
        return Vec2(Object().GetTransform().PointToWorld({x, y, 0.0f}));
    };
    // Corners are transformed singly, so a turned object gives a turned quad.
    const Vec2 max = local.Max();
    return {corner(local.x, local.y), corner(max.x, local.y), corner(max.x, max.y), corner(local.x, max.y)};
}

}  // namespace engine
