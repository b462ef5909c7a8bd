#pragma once

#include "engine/scene/Template.h"
#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A turret that swings its up axis toward the hero and fires along it every second.
class AutoGun : public QyvBehaviour {
public:
    /// Its root carries a `Bullet`. Each shot is a new object, not one of the pool's.
    Template bulletPrefab;
    Handle<Transform> muzzle;

private:
    void OnFrame() override;

    Vec2 Facing() const;
    void TurnTowardHero() const;

    Countdown mCountdown{1.0f};
};

}  // namespace brimblet
