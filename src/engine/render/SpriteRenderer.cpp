/*
 * Shows a sprite as one tinted picture, after a rough test of whether it is in view.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/paint/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool SpriteRenderer::MayShow(const Painter& painter) {
    // Draw uses both pointers unchecked, so it may only follow a true result from here.
    if (!sprite || !sprite->texture) return false;
    const Pose pose = painter.GetView().PoseOf(Object().GetTransform().LocalToWorld());
    // Twice the diagonal, to cover the sprite around its pivot at any angle: 300 by 400 pixels at
    // 100 a unit and scale 1 reach 10 units.
    const float reach = 2.0f * pose.Scale() * Magnitude(sprite->Size()) / sprite->pixelsPerUnit;
    return painter.GetView().Sees(Object().Position(), Vec3(reach));
}

void SpriteRenderer::Draw(Painter& painter) {
    const Vec2 size = sprite->Size() / sprite->pixelsPerUnit;
    const Vec2 corner = -size * sprite->pivot;
    const Color fill = MaterialOrPlain().GetColor();
    painter.Picture(painter.GetView().PoseOf(Object().GetTransform().LocalToWorld()),
                    {corner.x, corner.y, size.x, size.y}, 0.0f, *sprite->texture, sprite->Uv(),
                    Tinted(color, fill));
}

}  // namespace engine
