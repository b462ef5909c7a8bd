/*
 * Turns the eyes towards the nearest danger within a band of distances and lets them glide back
 * otherwise. TobrinEye instead shows its eyes only while a danger is close.
 */
#include "hero/HeroEye.h"

#include "engine/render/SpriteRenderer.h"
#include "objects/DangerObject.h"
#include "utility/Utils.h"

namespace brimblet {
namespace {

constexpr float kWatchedFrom = 0.2f;
constexpr float kWatchedUpTo = 3.0f;
/// Local units a second.
constexpr float kEyeSpeed = 1.0f;
constexpr float kAlarmDistance = 1.6f;

// Relies on the hierarchy: the sprite sits on the first child of the first child, so reordering
// these breaks Copy.
SceneObject& SpriteObjectOf(const HeroEye& eye) {
    return *eye.Object().Children().at(0)->Children().at(0);
}

}  // namespace

void HeroEye::Copy(const HeroEye* other) {
    if (other == nullptr) return;
    MaxOffset = other->MaxOffset;
    eyeMoveLimitScale = other->eyeMoveLimitScale;
    CopySpriteAndPlacement(SpriteObjectOf(*other), SpriteObjectOf(*this));
    // The tint is not copied but set to white.
    SpriteObjectOf(*this).Get<SpriteRenderer>()->color = Color::White();
}

void HeroEye::OnFrame() {
    NearestDanger = DangerObject::NearestPosition();
    const Vec3 position = Object().Position();
    const float distance = Distance(NearestDanger, position);

    // Stays zero when the danger is too near or too far, which sends the eyes back to the centre.
    Vec3 target{0.0f};
    if (distance >= kWatchedFrom && distance <= kWatchedUpTo) {
        target = mTransform().PointToLocal(position + Normalized(NearestDanger - position) * MaxOffset);
        target *= Vec3{eyeMoveLimitScale, 1.0f};
    }
    const Vec3 way = target - mEyesRoot->LocalPosition();
    // Capping the step at the remaining way prevents overshoot: a 0.02 s frame allows 0.02 units,
    // but with 0.005 left it moves 0.005.
    const Vec3 step = Normalized(way) * std::min(Magnitude(way), kEyeSpeed * Clock::Delta());
    mEyesRoot->SetLocalPosition(mEyesRoot->LocalPosition() + Vec3{step.x, step.y, 0.0f});
}

void TobrinEye::OnFrame() {
    mEyesRoot->SetActive(Distance(DangerObject::NearestPosition(), Object().Position()) < kAlarmDistance);
}

void CopySpriteAndPlacement(const SceneObject& from, SceneObject& to) {
    Utils::CopyFrom(to.GetTransform(), from.GetTransform());
    to.Get<SpriteRenderer>()->sprite = from.Get<SpriteRenderer>()->sprite;
}

}  // namespace brimblet
