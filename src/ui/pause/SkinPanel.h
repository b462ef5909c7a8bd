#pragma once

#include <array>

#include "utility/QyvBehaviour.h"

namespace brimblet {

class PauseTabRoot;
class SkinTabRoot;

/// What the pause panel and the lobby's chooser share: the lists of hero skins and art styles, and the bar
/// that sells gift boxes. It stands above the root that it shows and hides.
class SkinPanel : public QyvBehaviour {
public:
    /// By the number of gift boxes bought so far; the last price holds for good.
    static constexpr std::array SkinPrice{50, 100, 160, 230, 310, 400, 500};

    Handle<SceneObject> root;
    Handle<PauseTabRoot> pauseTabRoot;
    Handle<SkinTabRoot> heroSkinTabRoot;
    /// The attention dot on the button that opens the panel.
    Handle<SceneObject> redPoint;
    Handle<SceneObject> pauseCoinShow;

    Handle<SceneObject> giftRoot;
    Handle<Text> randomSkinText;
    Handle<Text> giftPriceText;
    Handle<Button> giftBuyButton;
    /// While it is disabled, and while it is enabled.
    std::array<Color, 2> giftBuyButtonColor;

    /// Of the next gift box.
    static int GiftPrice();
    int SkinCount() const;
    int LockedSkinCount() const;

    /// Pays for a gift box, puts on the hero skin that it holds and reveals it.
    void BuySkin();
    virtual void ChangeFace(int index) = 0;
    /// Lights the dots that lead to a new art style.
    void UnlockContent();
    void ExitToMenu();

    // Their buttons are hidden: no channel offers these services.
    void ShowLeaderBoard();
    void ShowAchievementBoard();
    void LoginAndLogout();

protected:
    void OnWake() override;
    /// Shows the root, at the hero skin in use.
    void ShowPage();
    void HidePage();

private:
    void OnStart() override;
    void OnLateFrame() override;

    Handle<Image> mGiftBuyImage;
};

}  // namespace brimblet
