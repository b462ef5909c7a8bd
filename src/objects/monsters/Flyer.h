#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "objects/monsters/Monster.h"

namespace brimblet {

/// A monster that floats after the hero, and vanishes on the spot when it dies.
class Flyer : public Monster {
public:
    /// They stop at its death.
    std::vector<Handle<ParticleSystem>> bodyParticle;
    /// Hidden at its death.
    Handle<SceneObject> face;

protected:
    void ChildDeath() override;
};

/// Dashes at a target that comes near, and then rests.
class Monster_Rush : public Flyer {
public:
    /// Seconds until it can dash again; 0 or less when it can.
    float RestLeft() const { return mCountdown.TimeLeft(); }

private:
    enum class RushState { Waiting, Dashing };

    void ChildUpdate() override;

    RushState rushState = RushState::Waiting;
    Countdown mCountdown{4.0f};
};

/// Is pulled toward a target that is near. Its object has a `ConstantForce`.
class Monster_AirGhost : public Flyer {
private:
    void ChildUpdate() override;
};

/// A ghost that leaves a small one behind.
class Monster_AirGhostBigger : public Monster_AirGhost {
public:
    Template smallGhost;

protected:
    virtual void LeaveSmallGhost() { MakeSmallGhost(); }
    SceneObject& MakeSmallGhost() const;

private:
    void ChildDeath() override;
};

}  // namespace brimblet
