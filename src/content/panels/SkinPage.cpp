/*
 * Lays out the page on which heroes and art styles are chosen, and wires it to the panel and the
 * tabs it is given. Everything hangs under one root that starts hidden: the social buttons
 * directly, and the top bar, the column of tabs, lists and footer, and the gift box on a page of
 * their own. The two lists share one area and only the hero list starts visible. What the caller
 * still has to finish, such as binding the close button, comes back in a `SkinPage`.
 */
#include "content/panels/SkinPage.h"

#include "content/panels/CoinCounter.h"
#include "content/panels/GiftBox.h"
#include "content/panels/Parts.h"
#include "services/GooglePlayLoginAndLogout.h"
#include "ui/pause/PauseTabRoot.h"
#include "ui/pause/SkinPanel.h"
#include "ui/pause/SkinTabRoot.h"

namespace brimblet::content {

using namespace ui;

namespace {

constexpr float kGap = 10.0f;
constexpr float kBottomMargin = 16.0f;

void AddTabButtons(SceneObject& column, PauseTabRoot& tabs) {
    SceneObject& row = Node(column, "Tabs", Row(0, kTouchSize));
    // The labels are dark, so both colours are light.
    tabs.tabButtonColor = {Color::Hex(0x7C89B8), theme::Paper};
    // Each tab constant is used as a column and as an index into the tab arrays, so the two have
    // to stay 0 and 1.
    for (const int tab : {PauseTabRoot::kHeroTab, PauseTabRoot::kSceneTab}) {
        const bool heroes = tab == PauseTabRoot::kHeroTab;
        const ButtonParts parts = PillButton(row, heroes ? "Hero Tab" : "Style Tab", Column(tab, 2, kGap),
                                             theme::Paper, heroes ? "hero" : "palette", 28);
        // Entry 1 is the colour of the open tab and entry 0 that of the closed one. Heroes start
        // open, to match the style list being hidden in `AddSkinPage`.
        parts.image.SetColor(tabs.tabButtonColor[heroes ? 1 : 0]);
        parts.button.Bind<&PauseTabRoot::ClickSetRunningTab>(tabs, tab);
        tabs.tabButtonImage[tab] = parts.image;
        tabs.tabText[tab] = parts.label;
        if (!heroes) tabs.sceneRedPoint = RedPoint(parts.object, {-16, -12});
    }
}

void AddPanelGiftBar(SceneObject& lists, SkinPanel& panel) {
    const GiftBar bar = AddGiftBar(lists, BottomRow(0, kGiftBarHeight));
    panel.giftRoot = bar.object;
    panel.randomSkinText = bar.description;
    panel.giftPriceText = bar.buy.label;
    // `Bind` hands the button back, so it is bound and stored in one step.
    panel.giftBuyButton = bar.buy.button.Bind<&SkinPanel::BuySkin>(panel);
    panel.giftBuyButtonColor = {theme::Muted, theme::Gold};
}

/// The panel hides all three as it starts.
void AddSocialButtons(SceneObject& root, SkinPanel& panel) {
    SceneObject& row = Node(root, "BottomButtonLayout", BottomRow(kBottomMargin, kTouchSize, kBottomMargin));
    PillButton(row, "Leaderboard Button", Column(0, 3, kGap), theme::Raised, "trophy")
        .button.Bind<&SkinPanel::ShowLeaderBoard>(panel);
    PillButton(row, "Achievement Button", Column(1, 3, kGap), theme::Raised, "star")
        .button.Bind<&SkinPanel::ShowAchievementBoard>(panel);
    const ButtonParts login = PillButton(row, "Google Login & Logout", Column(2, 3, kGap), theme::Raised);
    login.button.Bind<&SkinPanel::LoginAndLogout>(panel);
    // The button has no fixed wording here; its label goes to the component instead.
    login.object.Add<GooglePlayLoginAndLogout>().buttonText = login.label;
}

}  // namespace

SkinPage AddSkinPage(SkinPanel& panel, PauseTabRoot& tabs, const ListClasses& classes, float footerHeight) {
    // `panel` sits on the object above this root, so hiding the root does not switch the panel
    // itself off.
    SceneObject& root = Blocker(panel.Object(), "Root", theme::Panel).Object().SetActive(false);
    panel.root = root;
    panel.pauseTabRoot = tabs;
    AddSocialButtons(root, panel);

    SceneObject& page = Node(root, "Page");
    SceneObject& topBar = AddTopBar(page);
    panel.pauseCoinShow = AddCoinPill(topBar).SetActive(false);
    Button& close = AddCornerButton(topBar, "Close Button", "close", theme::Raised).button;

    // Centres the column: a canvas 800 wide with a panel of 640 leaves 80 on each side.
    const float side = (CanvasSize().x - PanelWidth()) / 2;
    SceneObject& column = Node(page, "Column", Fill(side, kBottomMargin, side, kTopBarHeight));
    AddTabButtons(column, tabs);
    // Keeps the footer's height free below and the tabs' height above, each with a gap.
    SceneObject& lists = Node(column, "Lists", Fill(0, footerHeight + kGap, 0, kTouchSize + kGap));
    // Stops short of the bottom to leave a strip for the gift bar. The style list below fills that
    // strip too, so it and the bar would overlap if both were shown.
    panel.heroSkinTabRoot = AddHeroList(lists, Fill(0, kGiftBarHeight + kGap, 0, 0), classes);
    // The order has to follow the tab constants, heroes first. `heroSkinTabRoot` is read here, so
    // it must be set before this line.
    tabs.tabRoot = {panel.heroSkinTabRoot->Object(),
                    AddStyleList(lists, Fill(), classes).Object().SetActive(false)};
    AddPanelGiftBar(lists, panel);

    AddGiftBox(page);
    return {topBar, Node(column, "Footer", BottomRow(0, footerHeight)), close};
}

}  // namespace brimblet::content
