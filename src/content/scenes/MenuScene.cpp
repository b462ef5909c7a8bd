/*
 * Registers the menu scene and builds it from two canvases, one for the cover and one for the
 * scenery, title and buttons. The cover is the link between them: the play buttons call its
 * methods, and it keeps their texts.
 */
#include "content/scenes/MenuScene.h"

#include "content/Sounds.h"
#include "content/menu/Dialogs.h"
#include "content/menu/Scenery.h"
#include "content/menu/Title.h"
#include "content/ui/Kit.h"
#include "content/ui/Settings.h"
#include "content/ui/Shell.h"
#include "engine/scene/World.h"
#include "progress/Archive.h"
#include "ui/menu/InformationPage.h"
#include "ui/menu/MenuSceneCover.h"
#include "utility/SceneNames.h"

namespace brimblet::content {

using namespace ui;

namespace {

void AddButtons(SceneObject& canvas, MenuSceneCover& cover) {
    constexpr float kMargin = 22.0f;
    constexpr float kHeight = 462.0f;
    // The panel is 508 wide until the canvas is narrower than 540, where `PanelWidth()` takes
    // over.
    SceneObject& panel =
        Panel(canvas, "Buttons", Bottom({std::min(PanelWidth(), 508.0f), kHeight}, {0, kHeight / 2 + 28}), 52)
            .Object();

    const ButtonParts single =
        PillButton(panel, "SingleButton", Row(kMargin, 108, kMargin), theme::Accent, "play", 38);
    single.button.Bind<&MenuSceneCover::StartGameScene>(cover);
    cover.singlePlayerText = Localized(*single.label, "singlePlayer");

    // The offset of 120 is the 108 of the row above plus a gap of 12.
    const ButtonParts race =
        PillButton(panel, "LANButton", Row(kMargin + 120, 92, kMargin), theme::Paper, "people", 32);
    race.button.Bind<&MenuSceneCover::StartNetScene>(cover);
    cover.lanGameText = Localized(*race.label, "lanGame");

    AddSettings(panel, BottomRow(kMargin, kSettingsHeight, kMargin));
}

void BuildMenu() {
    AddBackKey();
    AddButtonClickPool();
    AddMusic();
    // The cover comes before the buttons, because `AddButtons` binds to it and stores their labels
    // in it.
    auto& cover = NewCanvas("Cover", order::Cover).Add<MenuSceneCover>();
    AddCoverPage(cover);

    SceneObject& canvas = NewCanvas("Menu", order::Hud);
    AddScenery(canvas, Archive::HeroSkin());
    AddIdleTitle(canvas);
    AddButtons(canvas, cover);
    // The information page is created here too, as the object that the click is bound to.
    RoundButton(canvas, "InformationButton", Top({64, 64}, {PanelWidth() / 2 - 56, -56}), "info")
        .button.Bind<&InformationPage::InputClick>(AddInformationPage(), true);
    AddQuitDialog();
}

}  // namespace

void RegisterMenuScene() {
    World::RegisterScene(std::string(scenes::Menu), BuildMenu);
}

}  // namespace brimblet::content
