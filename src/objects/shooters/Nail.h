#pragma once

#include <array>

#include "objects/DangerObject.h"

namespace brimblet {

/// Spikes that shoot out for the first half of each cycle of the round clock, while the hero is near. They
/// kill by their object's tag, and its colliders are on only while they are fully out.
class Nail : public DangerObject {
public:
    float Interval = 4.0f;
    /// The round time at which the first cycle begins. Negative: 0 or 2, drawn when it starts.
    float StartDelay = -1.0f;
    Handle<Transform> m_NailBody;
    /// Where the spikes are when in, and when out.
    std::array<Handle<Transform>, 2> m_AnchorPoint;

    Vec3 FocusPosition() const override { return m_NailBody->Position(); }

private:
    void OnStart() override;
    void OnFrame() override;

    void SetLethal(bool lethal);

    bool mLethal = false;
};

}  // namespace brimblet
