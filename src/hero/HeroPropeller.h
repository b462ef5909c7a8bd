#pragma once

#include <limits>

#include "hero/SurfaceProbe.h"
#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace engine {
class NetIdentity;
class ParticleSystem;
class SoundSource;
}  // namespace engine

namespace brimblet {

class MeshJam;

/// Moves the hero, without the physics engine's gravity or friction. Every frame it probes the four sides
/// with rays, integrates its own forces and writes the result into the body's velocity. On another player's
/// hero it does nothing but stop and reset.
class HeroPropeller : public QyvBehaviour {
public:
    // Units a second. Super mode raises the first three.
    static inline float ClimbingSpeed = 3.0f;
    static inline float MaxHorizontalSpeed = 4.5f;
    static inline float JumpSpeed = 7.0f;
    static constexpr float MaxVerticalSpeed = 24.0f;
    static constexpr float LittleJumpSpeed = 6.0f;
    static constexpr float BigJumpSpeed = 13.0f;
    static constexpr float FlashSpeed = 11.0f;
    /// Units a second squared.
    static constexpr float RunForce = 50.0f;
    /// Degrees a second.
    static constexpr float MaxRotateSpeed = 1280.0f;

    /// The edges of the boxes that touch the hero and could crush it; out of all reach where there is none.
    struct Edges {
        static constexpr float kFar = std::numeric_limits<float>::max();

        float ceiling = kFar;
        float floor = -kFar;
        float left = -kFar;
        float right = kFar;
    };

    CheckPoints mFootCheckPoint;
    CheckPoints mLeftHandCheckPoint;
    CheckPoints mRightHandCheckPoint;
    CheckPoints mHeadCheckPoint;
    /// What spins after a jump.
    Handle<Transform> mBodyObject;
    Handle<SoundSource> jumpAudio;
    Handle<ParticleSystem> airJumpParticle;
    Handle<MeshJam> meshJam;

    Edges rayCheckPosition;
    /// Forces that others add, for one frame.
    float horizontalForceOutside = 0.0f;
    float verticalForceOutside = 0.0f;

    bool IsWorking() const { return mIsWorking; }
    bool IsOnGround() const { return isOnGroud; }

    /// Every frame in which the direction is held. Of two held directions the one pressed last wins.
    void TouchLeft() { Hold(mLeft, mRight, isLastOnTouchLeft); }
    void TouchRight() { Hold(mRight, mLeft, !isLastOnTouchLeft); }
    void OnTouchLeft() { isLastOnTouchLeft = true; }
    void OnTouchRight() { isLastOnTouchLeft = false; }
    /// Makes the jump that fits what the hero touches.
    void OnTouchJump();
    void JumpOnMonsterHead();

    /// Comes to rest and works again.
    void Reset();
    /// Freezes the hero and takes it out of physics.
    void StopWork();

private:
    /// How far beyond the hero's sides the outer rays reach: a jump is still allowed that far from a surface.
    static constexpr float kReach = 0.08f;
    /// A ceiling this near leaves no room to jump.
    static constexpr float kHeadroom = 0.2f;

    /// The left or the right of the hero, with its button and its wall.
    struct Side {
        explicit Side(float x) : sign(x), outer({x * kReach, 0.0f}) {}

        /// -1 for the left.
        float sign;
        SurfaceProbe inner;
        SurfaceProbe outer;
        bool isTouch = false;
        bool isLastTouch = false;
        /// A wall is within reach.
        bool isHandle = false;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool IsRemote() const;
    void SetSolid(bool solid);
    void Hold(Side& side, const Side& opposite, bool pressedLast);

    void DecayCarriedSpeed();
    void ProbeFloor();
    void ProbeBelowFloor();
    void ProbeWall(Side& side);
    void ProbeBeyondWall(Side& side);
    void ProbeCeiling();
    void ProbeAboveCeiling();
    void Accelerate();
    void Move();
    void TurnBody();

    void Jump();
    void BigJump();
    void AirJump();
    void JumpOffWall(const Side& side);
    void PlayJumpSound();
    void Spin();
    void StopSpin();

    Handle<NetIdentity> netid;
    bool mIsWorking = true;

    Side mLeft{-1.0f};
    Side mRight{1.0f};
    SurfaceProbe mFloor;
    SurfaceProbe mBelowFloor{{0.0f, -kReach}};
    SurfaceProbe mCeiling{Vec2{0.0f}, SurfaceProbe::Sees::Blocks};
    SurfaceProbe mAboveCeiling{{0.0f, kHeadroom}, SurfaceProbe::Sees::Blocks};

    /// -1, 0 or 1: the way the hero is told to run in this frame.
    float CurrentDirection = 0.0f;
    bool isLastOnTouchLeft = false;
    bool isOnGroud = false;
    bool isOnElasticityPlatform = false;
    /// The one air jump has been used.
    bool hasAirJump = false;
    Handle<RigidBox> HandledBox;
    // The last floor and left wall: one box on both sides of the hero is no crush.
    Handle<SceneObject> groundCheckedTransform;
    Handle<SceneObject> leftCheckedTransform;
    /// The ceiling that leaves no room to jump, if there is one.
    Handle<SceneObject> topCheckedTransform;

    float currentStandForce = 0.0f;
    Vec2 forceSpeed{0.0f};
    /// The speed of the surfaces that carry the hero.
    float horizontalSpeedOutside = 0.0f;
    float verticalSpeedOutside = 0.0f;
    /// The sideways push of a wall jump under a ceiling.
    float explosionSpeed = 0.0f;
    float currentRotateSpeed = 0.0f;

    /// Jumps in quick succession, which raise the sound's pitch.
    int jumpCount = 0;
    float lastJumpTime = -100.0f;

    /// Just after a jump, the surface that was left does not stop the spin.
    Countdown mMeshRotateSafeTime{0.05f};
    /// A press just before landing on an elastic platform, or just after leaving one, still counts.
    Countdown mBigJumpCountdown{0.1f};
    Countdown mOnElasticityCountdown{0.08f};
};

}  // namespace brimblet
