#pragma once

#include "objects/checkpoint/HitableBox.h"
#include "objects/checkpoint/MeshHop.h"

namespace brimblet {

class ObjectShrink;

/// A box that sells something when it is bumped, either for coins or for a rewarded video.
class PriceBox : public HitableBox {
public:
    /// A value of a class's `TriggerLock` that holds nothing back.
    static constexpr float kUnlocked = -10.0f;

    Handle<Transform> meshTransform;
    /// The pop of a refusal; a box needs only that of its own kind.
    Handle<ObjectShrink> CoinUnuseShrink;
    Handle<ObjectShrink> ADUnuseShrink;
    /// Shown while the coins are too few, or no video is ready.
    Handle<SceneObject> ADPriceFlagUnused;

    /// A video has ended, and game time runs again.
    void OnRewardedVideoCallBack(bool isComplete);

protected:
    /// `meshRestY` is the mesh's height over the box's object.
    explicit PriceBox(float meshRestY) : mDip(meshRestY, -kDipDepth) {}

    /// Takes the coins or starts the video, or else refuses.
    void Sell();
    bool CanSell() const { return TakesCoins() ? CanAfford() : IsVideoReady(); }
    void ShowUnusable(bool unusable) const;

    virtual bool TakesCoins() const = 0;
    virtual int Price() const = 0;
    /// The unscaled time at which a box of this class last started a video. For three seconds after, the
    /// class's coin boxes do nothing: the hero who comes back from the video may well fall on one.
    virtual float& Lock() const = 0;
    /// Hands over the goods, for `coins` or for `AnalyticsLinker::kPaidByVideo`.
    virtual void Deliver(int coins) = 0;
    virtual bool OffersVideo() const { return true; }
    virtual void RefuseCoins();

    MeshHop mDip;

private:
    static constexpr float kDipDepth = 0.6f;

    bool CanAfford() const;
    bool IsVideoReady() const;
    void SellForCoins();
    void SellForVideo();
};

}  // namespace brimblet
