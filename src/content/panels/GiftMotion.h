#pragma once

#include "content/ui/Kit.h"
#include "engine/widgets/Animator.h"

namespace brimblet {
class GiftBoxScene;
}

namespace brimblet::content {

/// What the gift box's animations move.
struct GiftMotion {
    Handle<RectTransform> box;
    Handle<Image> body, lid, shadow, glow, rays, flash;
    Handle<SceneObject> hero, hint;
    /// These pop up once the hero stands.
    Handle<SceneObject> heading, name, exit;
};

/// The box drops, fidgets until it is touched, strains and bursts, and the hero springs out.
void AnimateGiftBox(Animator& animator, GiftBoxScene& gift, const GiftMotion& parts);
void AnimateGiftOverlay(Animator& animator, const GiftMotion& parts);

}  // namespace brimblet::content
