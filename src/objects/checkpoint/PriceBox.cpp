/*
 * Charges for whatever a derived box sells. Sell takes one of two routes: coins are checked,
 * deducted and answered with Deliver in the same call, while a video leads to Deliver only from
 * its callback. Both routes share the derived class's lock, which the start of a video sets and a
 * delivery clears.
 */
#include "objects/checkpoint/PriceBox.h"

#include "progress/Archive.h"
#include "services/SDKLinker.h"
#include "ui/hud/CoinShrink.h"
#include "utility/ObjectShrink.h"

namespace brimblet {

void PriceBox::Sell() {
    if (TakesCoins()) {
        SellForCoins();
    } else {
        SellForVideo();
    }
}

void PriceBox::SellForCoins() {
    constexpr float kLockSeconds = 3.0f;
    // With kUnlocked at -10, even a clock at 0 gives a difference of 10 and passes.
    if (Clock::UnscaledNow() - Lock() < kLockSeconds) return;
    if (!CanAfford()) {
        RefuseCoins();
        return;
    }
    // Read once, since Deliver can change the price, as DoubleLifeButton does.
    const int price = Price();
    Archive::SetCoin(Archive::Coin() - price);
    Lock() = kUnlocked;
    Deliver(price);
}

void PriceBox::SellForVideo() {
    if (OffersVideo() &&
        SDKLinker::ADLinker::PlayRewardedVideo({*this, &PriceBox::OnRewardedVideoCallBack})) {
        Lock() = Clock::UnscaledNow();
    } else {
        ADUnuseShrink->Play();
    }
}

void PriceBox::OnRewardedVideoCallBack(bool isComplete) {
    // A video broken off leaves the lock to run out by itself.
    if (!isComplete) return;
    Lock() = kUnlocked;
    Deliver(SDKLinker::AnalyticsLinker::kPaidByVideo);
}

void PriceBox::RefuseCoins() {
    CoinUnuseShrink->Play();
    if (CoinShrink::Ins) CoinShrink::Ins->Play();
}

bool PriceBox::CanAfford() const {
    return Archive::Coin() >= Price();
}

bool PriceBox::IsVideoReady() const {
    return OffersVideo() && SDKLinker::ADLinker::CheckIsRewardedVideoReady();
}

void PriceBox::ShowUnusable(bool unusable) const {
    if (ADPriceFlagUnused->ActiveSelf() != unusable) ADPriceFlagUnused->SetActive(unusable);
}

}  // namespace brimblet
