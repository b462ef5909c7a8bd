/*
 * Drives the menu through its buttons and keys and reads the results from the labels, the Archive
 * and the recorded host calls. The tests cover the login that gates the start buttons, the
 * settings, the information page and the two ways of quitting. Most of them boot straight into the
 * menu scene, and the closing one repeats the layout check with the page and the quit dialog both
 * open.
 */
#include <set>

#include "engine/platform/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"
#include "services/config/ChannelManager.h"
#include "support/GameTest.h"
#include "support/ScreenCheck.h"
#include "ui/Toast.h"
#include "ui/UIStack.h"
#include "ui/menu/InformationPage.h"
#include "ui/menu/QuitDialog.h"

namespace brimblet::test {
namespace {

class Menu : public GameTest {
protected:
    static const std::string& LabelOf(std::string_view button) {
        return FindButton(button).Object().GetInChildren<Text>()->GetText();
    }
};

TEST_F(Menu, TheStartButtonsWaitForALoginThatIsRetriedEachSecond) {
    host.ReplyOnce("login", "onLoginFailed");
    Boot(scenes::Menu);
    StepSeconds(0.5f);
    TapButton("MenuSceneCover.StartGameScene");
    // The wait is long enough for the retry to succeed, so a remembered press would have started
    // the game by now.
    EXPECT_FALSE(StepUntilScene(scenes::Game, 2.0f)) << "an early press is not remembered";
    EXPECT_EQ(host.CountCalls("checkUpdate"), 2);
    EXPECT_EQ(host.CountCalls("logEnterGame"), 1);

    TapButton("MenuSceneCover.StartGameScene");
    // A second start button pressed right after the first must not change where the first one
    // leads.
    TapButton("MenuSceneCover.StartNetScene");
    ASSERT_TRUE(StepUntilScene(scenes::Game, 0.3f));

    World::LoadSceneNow(scenes::Menu);
    TapButton("MenuSceneCover.StartGameScene");
    EXPECT_TRUE(StepUntilScene(scenes::Game, 0.35f));
    // One failed login and one retry. Coming back to the menu must not log in again, which is also
    // why its button works without a wait.
    EXPECT_EQ(host.CountCalls("login"), 2);
}

TEST_F(Menu, ThirteenLanguagesComeRoundAndEveryLabelFollows) {
    Boot(scenes::Menu);
    const std::string first = Archive::Language();
    std::set<std::string> names;
    // Thirteen presses make one full round: the set proves that the names all differ, and the
    // language at the end is the first again.
    for (int press = 0; press < 13; ++press) {
        TapButton("LanguageButton.Click");
        names.insert(LabelOf("LanguageButton.Click"));
        EXPECT_NE(LabelOf("LanguageButton.Click"), "");
        EXPECT_EQ(LabelOf("MusicButton.InputClick"), LocalText::Ins().Music);
        EXPECT_EQ(LabelOf("LowPixelButton.InputClick"), LocalText::Format(LocalText::Ins().PixelLevel, 1));
        EXPECT_EQ(LabelOf("MenuSceneCover.StartNetScene"), LocalText::Ins().LANGame);
        ExpectScreenIsSound();
    }
    EXPECT_EQ(names.size(), 13U);
    EXPECT_EQ(Archive::Language(), first);
}

TEST_F(Menu, TheSettingsAreStoredAtOnceAndShown) {
    Boot(scenes::Menu);
    // The level starts at 1, so the fifth press wraps from 5 back to 1 and the sixth leaves it at
    // 2.
    for (const int level : {2, 3, 4, 5, 1, 2}) {
        TapButton("LowPixelButton.InputClick");
        EXPECT_EQ(LabelOf("LowPixelButton.InputClick"),
                  LocalText::Format(LocalText::Ins().PixelLevel, level));
    }
    TapButton("MusicButton.InputClick");
    EXPECT_TRUE(Archive::Sound());
    TapButton("SoundButton.InputClick");

    // Reading the archive back shows that the taps were stored and not only held in memory. The
    // stored pixel mode counts from zero, so level 2 is saved as 1.
    Archive::Load();
    EXPECT_EQ(Archive::LowPixelMode(), 1);
    EXPECT_FALSE(Archive::Music() || Archive::Sound());
    const SceneObject& music = FindButton("MusicButton.InputClick").Object();
    EXPECT_TRUE(music.FindChild("Icon/Off")->IsActive());
    EXPECT_FALSE(music.FindChild("Icon/On")->IsActive());
}

TEST_F(Menu, ALabelSinksUnderTheFingerUnlessItsButtonIsDisabled) {
    Boot(scenes::Menu);
    Button& button = FindButton("SoundButton.InputClick");
    const SceneObject& label = *button.Object().FindChild("Text");
    const float rest = label.Position().y;
    // The press is sent without a release, so the label is still down when the button is disabled
    // below.
    button.OnPress({});
    EXPECT_LT(label.Position().y, rest);
    button.SetInteractable(false);
    EXPECT_EQ(label.Position().y, rest);
    // Emitting the signal directly goes round the button's own check, so the label has to look at
    // the disabled state itself.
    button.pointerDown.Emit();
    EXPECT_EQ(label.Position().y, rest);
}

TEST_F(Menu, TheInformationPageKeepsItsBackgroundWhenReopenedWhileFading) {
    Boot(scenes::Menu);
    auto& page = Find<InformationPage>();
    // With the clock stopped, the fades can only finish if they run on unscaled time.
    Clock::SetTimeScale(0.0f);
    TapButton("InformationButton");
    page.InputClick(true);
    StepSeconds(0.3f);
    Press(Key::Escape);
    EXPECT_FALSE(page.informationPage->IsActive());
    EXPECT_TRUE(UIStack::Ins->IsEmpty());

    // Reopened while the background is still fading out. The end of that older fade must not hide
    // the background of the page now open, hence the full second before looking.
    page.InputClick(true);
    StepSeconds(1.0f);
    EXPECT_TRUE(page.background->IsLive());
    EXPECT_FLOAT_EQ(page.background->GetColor().a, 0.6f);

    TapButton("Page/CloseButton");
    StepSeconds(0.3f);
    EXPECT_FALSE(page.background->IsLive());
    EXPECT_TRUE(UIStack::Ins->IsEmpty());
}

TEST_F(Menu, TheBackKeyAsksBeforeQuittingAndAlsoAnswersNo) {
    Boot(scenes::Menu);
    const auto ask = [this] {
        Press(Key::Escape);
        // Stands in for the host's answer to the back key. The exchange empties the stored
        // callback, so each round of asking answers its own request and not an earlier one.
        QuitDialog::Ins->Show(Callback<bool>(std::exchange(host.answerExitDialog, {})));
    };
    ask();
    // A key closes the dialog as well as the Stay button does, and neither may request a quit.
    Press(Key::Z);
    EXPECT_FALSE(QuitDialog::Ins->root->IsActive());
    ask();
    TapButton("QuitDialog.Stay");
    Step(3);
    EXPECT_FALSE(Device::QuitRequested());
    ask();
    TapButton("QuitDialog.Quit");
    EXPECT_TRUE(StepUntil(Device::QuitRequested, 0.1f));
}

TEST_F(Menu, WithoutTheHostsDialogASecondBackPressQuits) {
    // On this channel the first press only shows the toast, and the second one quits without a
    // dialog.
    ChannelManager::Instance().SetChannel(emChannel::Ravik);
    Boot(scenes::Menu);
    Press(Key::Escape);
    EXPECT_EQ(Toast::Ins->toastText->GetText(), LocalText::Ins().ClickAgainExit);
    EXPECT_FALSE(Device::QuitRequested());
    Press(Key::Escape);
    EXPECT_TRUE(Device::QuitRequested());
}

TEST_F(Menu, EveryTextFitsInAllLanguagesAndScreenShapes) {
    Boot();
    ExpectScreenIsSoundEverywhere([] {
        World::LoadSceneNow(scenes::Menu);
        TapButton("InformationButton");
        // Only the layout matters here, so the dialog gets an empty callback.
        QuitDialog::Ins->Show({});
    });
}

}  // namespace
}  // namespace brimblet::test
