#pragma once

#include <cstddef>
#include <vector>

#include "utility/Pool.h"

namespace brimblet {

/// The scene's projectiles: a ring of units for each type.
class BulletPool : public QyvBehaviour {
public:
    // The types, which index `mSourceUnit`.
    static constexpr int kSaw = 0;
    static constexpr int kBomb = 1;
    static constexpr int kPlain = 2;

    static inline Handle<BulletPool> Ins;

    std::vector<Template> mSourceUnit;
    /// Units of each type.
    int mPoolSize = Pool::kDefaultSize;

    /// Launches the type's next unit, flying or not: {x, y, z, velocity x, velocity y, type}.
    virtual void Leaping(PoolMessage values) {
        mRings.Request(Object(), mSourceUnit, mPoolSize, values, kTypeSlot);
    }

    void Launch(int type, Vec3 from, Vec2 velocity) {
        Leaping({from.x, from.y, from.z, velocity.x, velocity.y, static_cast<float>(type)});
    }

private:
    static constexpr std::size_t kTypeSlot = 5;

    void OnWake() override { Ins = this; }

    PoolRings mRings;
};

}  // namespace brimblet
