#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// This peer's state of a race. Its presence is what switches race rules on.
class NetGameProcess : public QyvBehaviour {
public:
    static inline Handle<NetGameProcess> singleton;

    /// Where a player stands who has reached no level yet.
    static constexpr Vec3 kFirstPortal{0.0f, 1.0f, 0.0f};

    /// The block that the host builds next.
    int buildLevel = 1;
    /// The level that this peer's hero entered last.
    int heroCurrentLevel = 1;
    /// The level to which this peer's hero was last brought without climbing.
    int lastDragLevel = 0;
    /// On the host: the highest portal that any player has reported, also one who has left since.
    Vec3 highestPortal = kFirstPortal;

    /// This peer's hero rose into `level`.
    void HeroGetLevel(int level);

private:
    void OnWake() override { singleton = this; }
};

}  // namespace brimblet
