/*
 * Runs the boxes that sell a checkpoint: they refresh their look on countdowns, and a delivery
 * opens the parent checkpoint and counts the purchase. That count, kept in `Archive`, picks the
 * next price for all of them.
 */
#include "objects/checkpoint/CheckPointTrigger.h"

#include <algorithm>
#include <string>

#include "engine/render/TextMesh.h"
#include "hero/BigBridge.h"
#include "objects/checkpoint/CheckPoint.h"
#include "progress/Archive.h"
#include "progress/Counting.h"
#include "services/SDKLinker.h"

namespace brimblet {

void CheckPointBox::OnFrame() {
    mDip.Pose(*meshTransform);
    if (!isCoinType) {
        if (adCheckInterval.IfCountdownOverThenFlush()) ShowUnusable(!CanSell());
    } else if (ShowsPrice() && coinTextUpdateCountdown.IfCountdownOverThenFlush()) {
        coinCheckpointText->SetText(std::to_string(Price()));
        ShowUnusable(!CanSell());
    }
}

int CheckPointBox::PriceToday(std::span<const int> prices) {
    // In the climb's list of 13, count 3 gives 10 coins and count 20 is held at the last, 100. An
    // empty list would wrap `size() - 1`, so there must be a price.
    return prices[std::min(static_cast<std::size_t>(Archive::CheckPointTriggerCount()), prices.size() - 1)];
}

void CheckPointBox::CountPurchase(int coins) {
    if (coins == SDKLinker::AnalyticsLinker::kPaidByVideo) return;
    Archive::SetCheckPointTriggerCount(CountUp(Archive::CheckPointTriggerCount()));
}

void CheckPointTrigger::TriggerByHero() {
    BigBridge::Audio::ButtonClick();
    // A checkpoint already reached or passed still clicks, but sells nothing.
    if (BigBridge::Value::CheckPointLevel() >= parentCheckpoint->Level()) return;
    mDip.Begin();
    Sell();
}

void CheckPointTrigger::Deliver(int coins) {
    parentCheckpoint->SetCheckPointToThis();
    CountPurchase(coins);
    SDKLinker::AnalyticsLinker::CheckpointUnlock(coins);
}

bool CheckPointTrigger::ShowsPrice() const {
    return Archive::CheckPointLevel() < parentCheckpoint->Level();
}

}  // namespace brimblet
