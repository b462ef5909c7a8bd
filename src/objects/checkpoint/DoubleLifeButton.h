#pragma once

#include <array>

#include "engine/render/Material.h"
#include "objects/checkpoint/PriceBox.h"

namespace engine {
class TextMesh;
}

namespace brimblet {

/// A box that sells a shield to a hero who has none. Each one bought with coins makes the next dearer, and a
/// watched video makes it free again.
class DoubleLifeButton : public PriceBox {
public:
    /// The values of `type`.
    enum Payment { kCoins, kVideo };

    static inline float TriggerLock = kUnlocked;

    int type = kCoins;
    /// Coin boxes only.
    Handle<TextMesh> priceTextMesh;
    /// The look while it would not sell, and while it would.
    std::array<MaterialPtr, 2> buttonColor;
    Handle<MeshRenderer> buttonMeshRender;

    DoubleLifeButton() : PriceBox(0.0f) {}

    /// What a shield costs now.
    static int CoinPrice();

    void TriggerByHero() override;

private:
    void OnFrame() override;

    bool TakesCoins() const override { return type == kCoins; }
    int Price() const override { return CoinPrice(); }
    float& Lock() const override { return TriggerLock; }
    void Deliver(int coins) override;

    /// The count for which the price was last drawn.
    int lastDoubleLifeBuyCount = -1;
};

}  // namespace brimblet
