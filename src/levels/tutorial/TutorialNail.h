#pragma once

#include <array>

#include "levels/tutorial/TutorialPiece.h"

namespace brimblet {

/// Spikes that stay out until they are told to slide back. Their collider moves with `m_NailBody`.
class TutorialNail final : public TutorialPiece {
public:
    Handle<Transform> m_NailBody;
    /// Where the spikes are when in, and when out.
    std::array<Handle<Transform>, 2> m_AnchorPoint;

    bool IsShow() const { return mIsShow; }
    TutorialNail& SetShow(bool value);
    void Restart() override;

private:
    void OnFrame() override;

    void Place(float ratio);

    bool mIsShow = true;
    float currentRatio = 1.0f;
};

}  // namespace brimblet
