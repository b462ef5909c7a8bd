#pragma once

#include "objects/DangerObject.h"
#include "utility/IPoolUnit.h"

namespace brimblet {

/// A projectile: parked in its pool, flying, or dead and showing its last effects. What it touches dies by
/// its tag; this class decides when the projectile itself does. A plain one does not move by itself.
class Bullet : public DangerObject, public IPoolUnit {
public:
    bool IsDeath() const { return mIsDeath; }
    /// As given to `Init`.
    Vec2 Speed() const { return mSpeed; }

    void onCreate(PoolMessage /*values*/) override { mPooled = true; }
    /// Launches it afresh, whatever its state: {x, y, z, velocity x, velocity y}.
    void Leaping(PoolMessage values) override;
    /// Parks it. One that belongs to no pool is destroyed, since nothing could launch it again.
    void Down(PoolMessage values) override;
    /// Begins a flight from where it is.
    virtual void Init(Vec2 speed);

    /// Does nothing to a dead projectile.
    void Death();
    void Invoke_Down() { Down({}); }

protected:
    virtual void ChildDeath() {}
    /// Whether touching `other` ends the flight.
    virtual bool IsStoppedBy(const SceneObject& other) const;
    /// Seconds from its death to its retirement.
    virtual float Afterlife() const { return 2.0f; }

    void PlayClick() const;

private:
    void OnTriggerBegin(const Contact& contact) override;
    void OnCollisionBegin(const Contact& contact) override { OnTriggerBegin(contact); }

    void SetFlying(bool flying);

    bool mIsDeath = false;
    bool mPooled = false;
    Vec2 mSpeed{0.0f};
    /// Lets it get clear of the block that its gun sits on.
    Countdown DeathCountdown{0.05f};
};

}  // namespace brimblet
