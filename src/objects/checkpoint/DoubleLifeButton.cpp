/*
 * Sells the hero a shield at a price worked out from a stored purchase count, or at a fixed price
 * in a race. A bump goes through the base class's Sell, which comes back to Deliver; that grants
 * the shield and updates the count, and OnFrame redraws the price when it sees the count change.
 */
#include "objects/checkpoint/DoubleLifeButton.h"

#include <algorithm>
#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "hero/BigBridge.h"
#include "progress/Archive.h"
#include "progress/Counting.h"
#include "services/SDKLinker.h"
#include "utility/SceneNames.h"

namespace brimblet {

int DoubleLifeButton::CoinPrice() {
    constexpr int kRacePrice = 100;
    constexpr int kPriceStep = 20;
    constexpr int kMostSteps = 5;
    if (World::SceneName() == scenes::Race) return kRacePrice;
    // A count of 0 is free, 3 costs 60, and from 5 upward the price stays at 100.
    return kPriceStep * std::clamp(Archive::DoubleLifeBuyCount(), 0, kMostSteps);
}

void DoubleLifeButton::TriggerByHero() {
    BigBridge::Audio::ButtonClick();
    mDip.Begin();
    if (!BigBridge::Event::isDoubleLife) Sell();
}

void DoubleLifeButton::Deliver(int coins) {
    BigBridge::Event::GetDoubleLife();
    if (coins == SDKLinker::AnalyticsLinker::kPaidByVideo) {
        Archive::SetDoubleLifeBuyCount(0);
    } else if (World::SceneName() != scenes::Race) {
        // A race has its fixed price, so a purchase there leaves the count alone.
        Archive::SetDoubleLifeBuyCount(CountUp(Archive::DoubleLifeBuyCount()));
    }
    SDKLinker::AnalyticsLinker::DoubleLifeBuy(coins);
}

void DoubleLifeButton::OnFrame() {
    mDip.Pose(*meshTransform);
    // The remembered count starts at -1, so a stored count of 0 is drawn too.
    if (TakesCoins() && lastDoubleLifeBuyCount != Archive::DoubleLifeBuyCount()) {
        lastDoubleLifeBuyCount = Archive::DoubleLifeBuyCount();
        priceTextMesh->SetText(std::to_string(Price()));
    }
    const bool canSell = CanSell();
    ShowUnusable(!canSell);
    buttonMeshRender->material = buttonColor[canSell && !BigBridge::Event::isDoubleLife ? 1 : 0];

    if (Device::IsDebugBuild() && Input::KeyWentDown(Key::D)) OnRewardedVideoCallBack(true);
}

}  // namespace brimblet
