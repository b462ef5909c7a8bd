/*
 * Plays the real program by simulated touches in two launches over one temporary folder, and
 * checks that the second launch shows what the first one chose. The starting preferences are
 * written and closed before the first process starts. `Shown` finds objects by path ending or
 * binding, and the tapping and reading helpers are built on it. The first process has to finish
 * with exit code 0 before the second one opens the same folder.
 */
#include <gmock/gmock.h>

#include "engine/platform/Preferences.h"
#include "engine/render/Pixels.h"
#include "support/DriveProcess.h"
#include "support/TempFolder.h"

namespace brimblet::test {
namespace {

/// One launch of the real program, played from the logo into the game by touches alone.
class Launch : public DriveProcess {
public:
    explicit Launch(const TempFolder& folder)
        : DriveProcess(folder.Path(), {"--seed", "1", "--date", "2030-06-15"}) {
        Run("step 600");
        Tap("MenuSceneCover.StartGameScene");
        Run("step 60");
    }

    void Tap(const std::string& ending) {
        // A miss gives null, and `at` throws on null, so a missing or inactive button ends the
        // test instead of being passed over.
        const nlohmann::json button = Shown("Button", ending);
        TapButton(button.at("path"));
        Run("step 50");
    }
    void Back() {
        // The single step between down and up lets the program run a frame with the key held.
        for (const char* command : {"key Escape down", "step 1", "key Escape up", "step 50"}) Run(command);
    }

    /// The first active object of that class whose path ends so, or that has that binding; null if none.
    nlohmann::json Shown(const std::string& type, const std::string& ending) {
        const nlohmann::json objects = Run("objects " + type).at("objects");
        for (const auto& object : objects) {
            // An object without a binding counts as having an empty one, so a non-empty ending can
            // match it by path alone.
            const bool named = object.at("path").get<std::string>().ends_with(ending) ||
                               object.value("onClick", "") == ending;
            if (named && object.at("active")) return object;
        }
        return {};
    }
    std::string TextAt(const std::string& ending) { return Shown("Text", ending).at("text"); }
    /// What the pause panel shows of the hero and the settings.
    std::vector<std::string> Choices() {
        // Music and sound are read from their "On" icons: `Shown` skips inactive objects, so a
        // hidden icon reads as "off".
        return {TextAt("Heroes/Name"), TextAt("LowPixelButton/Text"), TextAt("LanguageButton/Text"),
                Shown("Image", "MusicButton/Icon/On").is_null() ? "off" : "on",
                Shown("Image", "SoundButton/Icon/On").is_null() ? "off" : "on"};
    }
};

TEST(KeptChoices, RewardHeroStyleAndSettingsOutliveARestart) {
    const TempFolder folder;
    engine::Preferences::Open(folder.Path() / "prefs.db");
    engine::Preferences::SetInt("HasTutorial", 1);
    engine::Preferences::SetInt("HighestLevel", 25);
    engine::Preferences::SetString("QuestArray0", "10.0.False");
    // The same day that `Launch` passes as `--date`; change the two together.
    engine::Preferences::SetString("LastQuestFlushTime", "2030-06-15 00:00:00");
    engine::Preferences::Save();
    engine::Preferences::Close();

    std::vector<std::string> chosen;
    int coins = 0;
    {
        Launch game(folder);
        game.Tap("Quest 0/Share Button");
        game.Tap("ShareTextureUI.ShareTexture");
        game.Tap("Quest 0/Reward Button");
        game.Back();

        game.Tap("Pause Button");
        const std::vector<std::string> before = game.Choices();
        game.Tap("Buy Button");
        game.Run("tap 320 560");
        game.Run("step 130");
        // The name is read before the overlay is closed, to compare it with the hero on the panel
        // afterwards.
        const std::string won = game.TextAt("Overlay/Name");
        game.Tap("Overlay/Exit Button");
        EXPECT_EQ(game.TextAt("Heroes/Name"), won);

        for (const char* setting : {"MusicButton", "SoundButton", "LowPixelButton", "LanguageButton"})
            game.Tap(setting);
        chosen = game.Choices();
        // `Pointwise` with `Ne` wants all five entries changed. If one had kept its old value, the
        // comparison after the restart could pass on a default that was not saved at all.
        EXPECT_THAT(chosen, testing::Pointwise(testing::Ne(), before));
        for (const char* button : {"Style Tab", "Slot 1", "Use Button"}) game.Tap(button);
        EXPECT_EQ(game.Run("state").at("timeScale"), 1);
        coins = game.Run("state").at("coin");
        ASSERT_EQ(game.Finish(), 0);
    }
    const auto picture = engine::Pixels::LoadPng(folder.Path() / "Screenshot.png");
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(512, 307));

    Launch game(folder);
    // The sofa may have paid a few more by now.
    EXPECT_GE(game.Run("state").at("coin"), coins);
    EXPECT_FALSE(game.Shown("Image", "Quest 0/Reward Button/Claimed").is_null());
    game.Tap("Pause Button");
    EXPECT_EQ(game.Choices(), chosen);
    EXPECT_EQ(game.TextAt("Lists/giftBoxBar/Buy Button/Text"), "100");
    game.Tap("Style Tab");
    EXPECT_FALSE(game.Shown("Image", "Styles/Stage/Cell 1").is_null());
}

}  // namespace
}  // namespace brimblet::test
