#pragma once

#include <array>
#include <optional>

#include "engine/physics/Physics.h"
#include "objects/monsters/Monster.h"

namespace brimblet {

/// A monster that patrols a floor, to the right at first, and turns at its edges and at whatever stops it.
class Walker : public Monster {
public:
    /// The two probe points, just inside the floor to the left and right of the feet.
    std::array<Handle<Transform>, 2> checkPoint;

    /// Units a second; negative while it walks to the left.
    float CurrentVelocity() const { return currentVelocity; }

protected:
    static constexpr float kSlowest = 0.5f;

    /// What each probe meets on its way to the other.
    struct Footing {
        RayHit first;
        RayHit second;
    };

    /// It does not turn twice within `turnPause` seconds.
    explicit Walker(float turnPause = 0.2f) : turnBackCountdown(turnPause) {}

    /// Asked once, when it starts.
    virtual float ChooseSpeed() const = 0;
    /// Turns at an edge, dies of a long fall, and kills a hero that its probes meet from the side.
    virtual void CheckEdge();

    /// Empty unless both probes meet something on `layers`.
    std::optional<Footing> Probe(LayerMask layers) const;
    void TurnAtEdge(const Footing& footing);

private:
    void OnStart() override;
    void ChildUpdate() override;

    void CheckWall();
    void Turn();
    void KeepPace() const;

    float currentVelocity = 0.0f;
    /// Between the probe points.
    float distance = 0.0f;
    float lastCheckYPos = 0.0f;
    Countdown turnBackCountdown;
};

/// The plain walker. The higher the player has been, the faster it may be.
class Monster_WalkAround : public Walker {
private:
    float ChooseSpeed() const override;
};

/// A walker that drops a lit bomb when it dies.
class Monster_Boom : public Walker {
private:
    float ChooseSpeed() const override;
    void ChildDeath() override;
};

}  // namespace brimblet
