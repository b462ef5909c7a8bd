#include "lan/RivalSpacing.h"

#include "engine/physics/CircleCollider.h"
#include "hero/Hero.h"
#include "hero/HeroPropeller.h"
#include "lan/NetSync.h"

namespace brimblet {
namespace {

/// Between their centres. Two heroes that touch are 0.47 apart.
constexpr float kEntangled = 0.41f;
/// A copy lags, so only this much height shows that two heroes who jump together have really parted.
constexpr Vec2 kClear{0.5f, 1.5f};
/// A small share of the hero's own running force, so that its player keeps control.
constexpr float kAsideForce = 4.0f;

}  // namespace

void RivalSpacing::OnStart() {
    mRival = Object().Get<Hero>();
    mCollider = Object().Get<CircleCollider>();
    SetEnabled(!IsLocalPlayer());
}

void RivalSpacing::OnPhysicsStep() {
    if (!Hero::Ins || !NetSync::Ins) return;
    const Vec2 gap = glm::abs(Vec2(Object().Position() - Hero::Ins->Object().Position()));
    const bool close =
        mCollider->IsTrigger() ? gap.x < kClear.x && gap.y < kClear.y : Magnitude(gap) < kEntangled;
    const bool entangled = close && !mRival->IsDeath() && !Hero::Ins->IsDeath();
    if (entangled != mCollider->IsTrigger()) mCollider->SetTrigger(entangled);
    // By id, which both peers see alike, so that the two always go opposite ways.
    if (entangled) {
        Hero::Ins->heroPropeller->horizontalForceOutside +=
            NetSync::Ins->Id() < Id() ? -kAsideForce : kAsideForce;
    }
}

}  // namespace brimblet
