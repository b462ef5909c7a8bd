#pragma once

#include <vector>

#include "engine/widgets/Graphic.h"
#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The button that shows and pays one quest's reward.
class QuestPriceButton final : public QyvBehaviour {
public:
    int questIndex = 0;
    Handle<Text> priceText;
    /// Faded once the reward has been claimed.
    std::vector<Handle<Graphic>> childGraphic;
    /// Shown while the reward waits, and once it has been claimed.
    Handle<SceneObject> claimableMark;
    Handle<SceneObject> claimedMark;
    Handle<ParticleSystem> getCoinParticle;

    /// Does nothing unless the quest is complete and unclaimed.
    void ReceivePrice();

private:
    enum class State { Open, Claimable, Claimed };

    void OnStart() override { SetState(QuestState()); }
    void OnFrame() override;
    State QuestState() const;
    void SetState(State state);

    Countdown coinGetAudioCountdown{0.05f};
    int coinGetAudioCount = 0;
};

}  // namespace brimblet
