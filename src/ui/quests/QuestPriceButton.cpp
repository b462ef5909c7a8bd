/*
 * Pays a quest's reward once and keeps its button in step with the quest's progress. A frame reads
 * the state from QuestManager's array and redraws from it, so a payment needs no redraw of its
 * own. ReceivePrice leaves a number of coin sounds behind, which later frames play one by one.
 */
#include "ui/quests/QuestPriceButton.h"

#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "hero/BigBridge.h"
#include "progress/Archive.h"
#include "progress/Counting.h"
#include "progress/QuestManager.h"
#include "services/SDKLinker.h"

namespace brimblet {

void QuestPriceButton::ReceivePrice() {
    constexpr int kCoinsPerSound = 15;
    constexpr int kMostSounds = 10;
    constexpr float kRatePerCoin = 0.5f;
    // A second click finds Claimed here, because the flag is set below, and pays nothing.
    if (QuestState() != State::Claimable) return;

    Quest& quest = QuestManager::questArray[questIndex];
    BigBridge::Audio::ButtonClick();
    Archive::SetCoin(CountUp(Archive::Coin(), quest.Price()));
    // A price of 100 gives 100 / 15 = 6 sounds, one below 15 gives none, and from 150 on it stays
    // at 10.
    coinGetAudioCount = std::min(quest.Price() / kCoinsPerSound, kMostSounds);
    getCoinParticle->settings.rate = static_cast<float>(quest.Price()) * kRatePerCoin;
    getCoinParticle->Play();
    quest.SetHasReceive(true);
    SDKLinker::AnalyticsLinker::QuestComplate(quest.Type());
    QuestManager::SaveQuest();
}

void QuestPriceButton::OnFrame() {
    // Not only when the state changes: a new day may replace one open quest by another.
    SetState(QuestState());
    if (coinGetAudioCount > 0 && coinGetAudioCountdown.IfCountdownOverThenFlush()) {
        --coinGetAudioCount;
        BigBridge::Audio::CoinGet();
    }
}

QuestPriceButton::State QuestPriceButton::QuestState() const {
    const Quest& quest = QuestManager::questArray.at(questIndex);
    if (quest.HasReceive()) return State::Claimed;
    return quest.IsComplate() ? State::Claimable : State::Open;
}

void QuestPriceButton::SetState(State state) {
    constexpr float kClaimedAlpha = 0.5f;
    mButton()->SetInteractable(state == State::Claimable);
    claimableMark->SetActive(state == State::Claimable);
    claimedMark->SetActive(state == State::Claimed);
    // Also restores full alpha, for a button whose claimed quest has been replaced by an open one.
    for (const auto& graphic : childGraphic)
        graphic->SetAlpha(state == State::Claimed ? kClaimedAlpha : 1.0f);
    priceText->SetText(std::to_string(QuestManager::questArray[questIndex].Price()));
}

}  // namespace brimblet
