/*
 * Keeps the hero's own speed in forceSpeed: the probes stop or limit it where a surface touches,
 * then forces change it, and the sum with any wall-jump push becomes the body's velocity. The
 * speed of belts is kept apart and added straight to the position, so it does not build up in the
 * hero's own speed. Directions and outside forces set between frames last until the next working
 * OnFrame, which uses and clears them. Probes must run before Accelerate, and in their given
 * order, since later ones compare their surface with what earlier ones found.
 */
#include "hero/HeroPropeller.h"

#include <cmath>
#include <utility>

#include "engine/net/NetIdentity.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "hero/BigBridge.h"
#include "hero/MeshJam.h"
#include "objects/blocks/ConveyorBelts.h"
#include "objects/blocks/ElasticityPlatform.h"
#include "objects/blocks/NotSafePlatform.h"
#include "objects/blocks/RigidBox.h"
#include "objects/checkpoint/Sofa.h"
#include "utility/QyvMath.h"

namespace brimblet {
namespace {

struct Pace {
    float climbing;
    float running;
    float jumping;
};
constexpr Pace kNormalPace{3.0f, 4.5f, 7.0f};
constexpr Pace kSuperPace{4.0f, 5.0f, 8.0f};

constexpr Vec2 kUp{0.0f, 1.0f};

/// Slower impacts do not squash the mesh.
constexpr float kHardLanding = 1.0f;
constexpr float kHardBump = 0.5f;
/// What is left of a rise that meets a ceiling, unless a push this strong is sliding the hero along it.
constexpr float kRiseUnderCeiling = 0.5f;
constexpr float kSlidingPush = 1.0f;

// What a frame leaves of a speed, and what a second takes from it.
constexpr float kCarriedSpeedKept = 0.2f;
constexpr float kCarriedSpeedLost = 2.0f;
constexpr float kFreePushKept = 0.9f;
constexpr float kPushLostInRunningSpeeds = 5.0f;
constexpr float kSpinLost = 360.0f;

constexpr float kQuarterTurn = 90.0f;

float TowardZero(float value, float step) {
    return QyvMath::DeltaPlus(value, 0.0f, step);
}

}  // namespace

void HeroPropeller::Reset() {
    for (Side* side : {&mLeft, &mRight}) side->isTouch = side->isLastTouch = side->isHandle = false;
    isLastOnTouchLeft = isOnGroud = isOnElasticityPlatform = false;
    forceSpeed = Vec2{0.0f};
    horizontalSpeedOutside = verticalSpeedOutside = 0.0f;
    CurrentDirection = currentStandForce = horizontalForceOutside = verticalForceOutside = 0.0f;
    currentRotateSpeed = 0.0f;
    rayCheckPosition = {};
    groundCheckedTransform = leftCheckedTransform = nullptr;
    SetSolid(true);
}

void HeroPropeller::StopWork() {
    SetSolid(false);
}

// The body comes to rest either way. While mIsWorking is false, OnFrame neither probes nor moves
// the hero, and OnTouchJump ignores presses. A hero may lack either collider.
void HeroPropeller::SetSolid(bool solid) {
    mIsWorking = solid;
    mRigidbody2D()->SetVelocity(Vec2{0.0f}).SetKinematic(!solid);
    if (auto* box = mBoxCollider2D()) box->SetEnabled(solid);
    if (auto* circle = mCircleCollider2D()) circle->SetEnabled(solid);
}

// The touch is noted even when the side loses, so JumpOffWall still sees it. The order of calls
// does not matter: if right was pressed last, a left call that comes second returns early, and one
// that comes first is overwritten by the right call.
void HeroPropeller::Hold(Side& side, const Side& opposite, bool pressedLast) {
    side.isTouch = true;
    if (opposite.isTouch && !pressedLast) return;
    CurrentDirection = side.sign;
    // isHandle comes from the last probes. The maximum lifts a slow or falling hero to climbing
    // speed but does not slow a faster jump.
    if (side.isHandle) forceSpeed.y = std::max(forceSpeed.y, ClimbingSpeed);
}

void HeroPropeller::OnStart() {
    netid = Object().Get<NetIdentity>();
}

// A hero without a NetIdentity counts as local.
bool HeroPropeller::IsRemote() const {
    return netid && !netid->IsLocalPlayer();
}

void HeroPropeller::OnPhysicsStep() {
    if (IsRemote()) {
        // Its player moves it; a shove from the local hero must not leave it drifting.
        mRigidbody2D()->SetVelocity(Vec2{0.0f});
        return;
    }
    const Pace& pace = BigBridge::Event::isSuperMode ? kSuperPace : kNormalPace;
    // These are static, so all heroes share them. Setting them in every local physics step also
    // brings back the normal pace once super mode ends.
    ClimbingSpeed = pace.climbing;
    MaxHorizontalSpeed = pace.running;
    JumpSpeed = pace.jumping;
}

void HeroPropeller::OnFrame() {
    if (IsRemote()) return;
    // Done before the check for work, so a touch does not outlive a stop. A jump that arrives
    // before this frame's touches can still find the last ones in isLastTouch.
    for (Side* side : {&mLeft, &mRight}) side->isLastTouch = std::exchange(side->isTouch, false);
    rayCheckPosition = {};
    if (!mIsWorking) return;

    DecayCarriedSpeed();
    HandledBox = nullptr;
    isOnGroud = isOnElasticityPlatform = false;
    ProbeFloor();
    ProbeBelowFloor();
    // Left goes first, because the right side compares its wall with the left one.
    for (Side* side : {&mLeft, &mRight}) {
        side->isHandle = false;
        ProbeWall(*side);
        ProbeBeyondWall(*side);
    }
    ProbeCeiling();
    ProbeAboveCeiling();

    Accelerate();
    Move();
    CurrentDirection = currentStandForce = horizontalForceOutside = verticalForceOutside = 0.0f;
    TurnBody();
}

void HeroPropeller::DecayCarriedSpeed() {
    const float lost = kCarriedSpeedLost * Clock::Delta();
    horizontalSpeedOutside = TowardZero(kCarriedSpeedKept * horizontalSpeedOutside, lost);
    verticalSpeedOutside = TowardZero(kCarriedSpeedKept * verticalSpeedOutside, lost);
}

void HeroPropeller::ProbeFloor() {
    const Surface* floor = mFloor.Cast(mFootCheckPoint);
    if (floor == nullptr) return;
    if (floor->belts != nullptr) {
        horizontalSpeedOutside = floor->belts->Speed.x;
        // A rising hero does not take the belt's vertical speed.
        if (forceSpeed.y <= 0.0f) verticalSpeedOutside = floor->belts->Speed.y;
    }
    // The impact must be read before the fall is cancelled below.
    if (-forceSpeed.y > kHardLanding) {
        meshJam->Jam(-forceSpeed.y, -kUp);
        if (floor->object->Name() == Sofa::kObjectName) floor->object->Get<Sofa>()->Click(forceSpeed.y);
    }
    // Only a fall is cancelled: a hero that has just jumped may still touch the floor, and its
    // upward speed must survive.
    forceSpeed.y = std::max(forceSpeed.y, 0.0f);
    hasAirJump = false;
    isOnGroud = true;
    StopSpin();
    // Cancels gravity in Accelerate, so a standing hero gathers no falling speed.
    currentStandForce = -BigBridge::G;
    groundCheckedTransform = floor->object;
    if (const auto edge = floor->CrushingEdge(kUp)) rayCheckPosition.floor = *edge;
}

// A floor within reach already allows a jump, but the fall goes on, because only ProbeFloor stops
// it and sets the stand force.
void HeroPropeller::ProbeBelowFloor() {
    const Surface* floor = mBelowFloor.Cast(mFootCheckPoint);
    if (floor == nullptr) return;
    isOnGroud = true;
    if (floor->elastic != nullptr) {
        if (mBigJumpCountdown.IsCountdownOver()) {
            // The maximum also keeps a big jump's 13 from dropping to 6 while the platform is
            // still within reach.
            forceSpeed.y = std::max(forceSpeed.y, LittleJumpSpeed);
        } else {
            BigJump();
        }
        floor->elastic->Bounce();
        StopSpin();
        isOnElasticityPlatform = true;
        mOnElasticityCountdown.FlushLastTime();
    }
    if (floor->crumbling != nullptr) floor->crumbling->StartDestroy();
}

void HeroPropeller::ProbeWall(Side& side) {
    const bool isLeft = &side == &mLeft;
    const Surface* wall = side.inner.Cast(isLeft ? mLeftHandCheckPoint : mRightHandCheckPoint);
    if (wall == nullptr) return;
    if (wall->belts != nullptr) {
        horizontalSpeedOutside = wall->belts->Speed.x;
        verticalSpeedOutside = wall->belts->Speed.y;
    }

    const Vec2 away{-side.sign, 0.0f};
    // Positive when moving into the wall: at the left, a speed of -4.5 gives 4.5. A hero moving
    // away gets a negative impact and keeps its speed.
    const float impact = forceSpeed.x * side.sign;
    if (impact > kHardBump) meshJam->Jam(impact, away);
    if (impact > 0.0f) forceSpeed.x = 0.0f;
    hasAirJump = false;
    side.isHandle = true;
    StopSpin();

    const auto edge = wall->CrushingEdge(away);
    if (isLeft) {
        leftCheckedTransform = wall->object;
        if (edge) rayCheckPosition.left = *edge;
    } else if (edge && leftCheckedTransform != wall->object) {
        rayCheckPosition.right = *edge;
    }
}

// A wall within reach can be climbed or jumped from without stopping the hero's sideways speed.
void HeroPropeller::ProbeBeyondWall(Side& side) {
    const Surface* wall = side.outer.Cast(&side == &mLeft ? mLeftHandCheckPoint : mRightHandCheckPoint);
    if (wall == nullptr) return;
    side.isHandle = true;
    HandledBox = wall->kickable;
    if (wall->crumbling != nullptr) wall->crumbling->StartDestroy();
}

void HeroPropeller::ProbeCeiling() {
    const Surface* ceiling = mCeiling.Cast(mHeadCheckPoint);
    if (ceiling == nullptr) return;
    if (ceiling->belts != nullptr) verticalSpeedOutside = ceiling->belts->Speed.y;
    StopSpin();
    if (std::abs(explosionSpeed) < kSlidingPush) forceSpeed.y = std::min(forceSpeed.y, kRiseUnderCeiling);
    const auto edge = ceiling->CrushingEdge(-kUp);
    if (edge && groundCheckedTransform != ceiling->object) rayCheckPosition.ceiling = *edge;
}

// Unlike the floor and left wall, this one is forgotten as soon as the ray misses, so that jumping
// is possible again.
void HeroPropeller::ProbeAboveCeiling() {
    const Surface* ceiling = mAboveCeiling.Cast(mHeadCheckPoint);
    topCheckedTransform = ceiling != nullptr ? ceiling->object : nullptr;
}

void HeroPropeller::Accelerate() {
    const Vec2 force{CurrentDirection * RunForce + horizontalForceOutside,
                     verticalForceOutside + BigBridge::G + currentStandForce};
    // Running adds 50 a second squared, so a hero at rest reaches 4.5 in 0.09 seconds.
    forceSpeed += force * Clock::Delta();
    // There is no sideways inertia: letting go stops the hero at once.
    if (force.x == 0.0f) forceSpeed.x = 0.0f;
    forceSpeed.x = std::clamp(forceSpeed.x, -MaxHorizontalSpeed, MaxHorizontalSpeed);
    forceSpeed.y = std::clamp(forceSpeed.y, -MaxVerticalSpeed, MaxVerticalSpeed);
}

void HeroPropeller::Move() {
    // The push is added after the clamp, so it can exceed running speed: a wall jump under a
    // ceiling starts at 4.5 + 5.4 = 9.9.
    mRigidbody2D()->SetVelocity({forceSpeed.x + explosionSpeed, forceSpeed.y});
    explosionSpeed =
        TowardZero(explosionSpeed, kPushLostInRunningSpeeds * MaxHorizontalSpeed * Clock::Delta());
    if (!topCheckedTransform) explosionSpeed *= kFreePushKept;
    const Vec3 carried{horizontalSpeedOutside, verticalSpeedOutside, 0.0f};
    mTransform().SetPosition(Object().Position() + carried * Clock::Delta());
}

void HeroPropeller::TurnBody() {
    currentRotateSpeed = TowardZero(currentRotateSpeed, kSpinLost * Clock::Delta());
    Vec3 angles = mBodyObject->LocalAngles();
    // A body that has stopped spinning snaps to the quarter turn toward zero: 200 degrees becomes
    // 180, and 170 becomes 90.
    angles.z = currentRotateSpeed != 0.0f ? angles.z + currentRotateSpeed * Clock::Delta()
                                          : std::trunc(angles.z / kQuarterTurn) * kQuarterTurn;
    mBodyObject->SetLocalAngles(angles);
}

void HeroPropeller::StopSpin() {
    if (mMeshRotateSafeTime.IsCountdownOver()) currentRotateSpeed = 0.0f;
}

}  // namespace brimblet
