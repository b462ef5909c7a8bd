/*
 * Brings each panel into its most crowded state and checks that its layout holds. Most tests pass
 * a closure to ExpectScreenIsSoundEverywhere that builds the state from a fresh scene, so it must
 * not depend on what an earlier call left open. The last test fixes one screen size and walks
 * through the names itself.
 */
#include "engine/platform/Screen.h"
#include "hero/BigBridge.h"
#include "support/ScreenCheck.h"
#include "ui/PanelsTest.h"
#include "ui/share/Screenshoot.h"

namespace brimblet::test {
namespace {

using PanelScreens = PanelsTest;

TEST_F(PanelScreens, EveryQuestFitsBesideTheTopBarAndTheHintToRetry) {
    ExpectScreenIsSoundEverywhere([this] {
        SetQuests({"3.9.False", "6.20.False", "9.0.False"});
        // Six digits make the coin counter wide.
        Archive::SetCoin(999999);
        StartGame();
        OpenQuests();
        // The death brings up the retry hint, which appears only after a delay that Settle()
        // covers.
        BigBridge::Event::OnHeroDeath("test");
        Settle();
    });
}

TEST_F(PanelScreens, SharingFits) {
    ExpectScreenIsSoundEverywhere([this] {
        SetQuests({"10.0.False", "1.0.False", "4.0.False"});
        StartGame();
        OpenQuests();
        TapAndSettle("Quest 0/Share Button");
        // The composer is switched on by hand so that its own layout is checked along with the
        // preview.
        Screenshoot::Ins->Object().SetActive(true);
    });
}

TEST_F(PanelScreens, BothTabsOfThePausePanelFit) {
    for (const char* tab : {"Hero Tab", "Style Tab"}) {
        ExpectScreenIsSoundEverywhere([this, tab] {
            StartGame();
            Pause();
            TapButton(tab);
            // Only the style list is scrolled, to its last cell; the hero list stays where it
            // opened.
            if (ShownList().isScene) ShownList().SetFocus(Archive::kArtStyleCount - 1);
        });
    }
}

TEST_F(PanelScreens, TheGiftBoxAndTheChooserFit) {
    // Stage 0 is the chooser alone, 1 adds the closed gift box and 2 opens it.
    for (const int stage : {0, 1, 2}) {
        ExpectScreenIsSoundEverywhere([stage] {
            World::LoadSceneNow(scenes::Lobby);
            TapButton("NetPrepareHeroSkinButton.Click");
            if (stage > 0) GiftBoxScene::Ins->Show(1);
            StepSeconds(1.0f);
            if (stage > 1) OpenGiftBox();
        });
    }
}

TEST_F(PanelScreens, EveryHeroNameFitsBothItsPlacesOnTheNarrowestScreen) {
    Screen::SetSize(720, 1600);
    StartGame();
    for (Text* label :
         {GiftBoxScene::Ins->heroNameText.Get(), SkinTabRoot::Ins->Object().FindChild("Name")->Get<Text>()}) {
        for (int language = 1; language <= 13; ++language) {
            LocalText::Ins().SetLanguage(language);
            for (const std::string& name : LocalText::Ins().HeroName) {
                // Setting the text directly tries every name without having to win or focus its
                // hero.
                label->SetText(name);
                EXPECT_TRUE(label->Fits() && !label->HasMissingGlyphs()) << name;
            }
        }
    }
}

}  // namespace
}  // namespace brimblet::test
