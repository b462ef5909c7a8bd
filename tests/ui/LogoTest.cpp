/*
 * Boots the game and samples which logo is on screen at chosen moments, so the order and the
 * timing of the start sequence are checked together. Shown() joins the names of the logos visible
 * at one instant, so an overlap would give a longer string and a gap an empty one. The last test
 * calls no Boot() and drives a UIProcess on two bare objects instead.
 */
#include "engine/core/Resources.h"
#include "engine/widgets/Image.h"
#include "services/config/ChannelManager.h"
#include "support/GameTest.h"
#include "ui/menu/LogoSceneUI.h"
#include "ui/menu/UIProcess.h"

namespace brimblet::test {
namespace {

class Logos : public GameTest {
protected:
    static std::string Shown() {
        const auto& logos = Find<LogoSceneUI>();
        std::string shown;
        if (logos.dynamicLogo->IsLive()) shown += "splash";
        if (logos.brenwickLogo->IsActive()) {
            const bool partner =
                logos.brenwickLogo->Get<Image>()->GetSprite() == Resources<Sprite>::Load("Snorvel");
            shown += partner ? "partner" : "maker";
        }
        if (logos.projectQorvex->IsActive()) shown += "game";
        return shown;
    }
};

TEST_F(Logos, FollowEachOtherAndOnlyTheLastCanBeTappedAway) {
    Boot();
    // One pass lasts 1.5 s, so the samples fall at about 0.2, 1.7 and 3.2 s. The tap that opens
    // each pass must not shorten the sequence, or a later name would appear too early.
    for (const std::string_view expected : {"splash", "maker", "partner"}) {
        Tap({300, 300});
        StepSeconds(0.2f);
        EXPECT_EQ(Shown(), expected);
        StepSeconds(1.3f);
    }
    EXPECT_EQ(Shown(), "game");
    Tap({300, 300});
    EXPECT_EQ(World::SceneName(), scenes::Menu);
}

TEST_F(Logos, AChannelWithoutASplashStartsAtOnceAndTheTitleLeadsToTheMenu) {
    ChannelManager::Instance().SetChannel(emChannel::Pelto);
    Boot();
    Step(2);
    EXPECT_EQ(Shown(), "maker");
    EXPECT_TRUE(StepUntilScene(scenes::Menu));
}

TEST_F(Logos, ASubChannelThatHidesTheSplashStillWaitsForIt) {
    host.ReturnOnce("channelId", std::string("348"));
    Boot();
    StepSeconds(1.4f);
    EXPECT_EQ(Shown(), "");
    // Now 1.6 s in: the splash is hidden but its 1.5 s still pass before the maker's logo.
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "maker");
}

TEST_F(Logos, TheShortSequenceShowsEachLogoForASecond) {
    SceneObject& maker = World::Create("Maker").SetActive(false);
    SceneObject& game = World::Create("Game").SetActive(false);
    World::Assemble([&] {
        auto& sequence = World::Create("Sequence").Add<UIProcess>();
        sequence.BrenwickLogo = maker;
        sequence.GameLogo = game;
    });
    // Sampled at 0, 1.1 and 2.2 s, just past each one-second change.
    for (const auto& expected : {std::pair{true, false}, {false, true}, {false, false}}) {
        EXPECT_EQ(std::pair(maker.IsActive(), game.IsActive()), expected);
        StepSeconds(1.1f);
    }
}

}  // namespace
}  // namespace brimblet::test
