/*
 * Logs the player out in the middle of a hosted race, a joined race and a paused game, and checks
 * that the menu comes back usable. Each test brings up its own situation and hands over to one
 * shared helper, which logs out and enters a scene again.
 */
#include "lan/RaceTest.h"
#include "objects/monsters/Monster.h"
#include "progress/Archive.h"

namespace brimblet::test {
namespace {

/// The host application may log the player out at any moment.
class LogoutTest : public RaceTest {
protected:
    /// Logs out, and then enters `scene` again by the menu's `button`.
    void ExpectAWorkingMenu(std::string_view button, std::string_view scene) {
        brimblet::Host::Reply("onLogout");
        StepSeconds(2.0f);
        // A failed ASSERT returns from this helper only, and the calling test runs on.
        ASSERT_EQ(World::SceneName(), scenes::Menu);
        EXPECT_EQ(Clock::TimeScale(), 1.0f);
        EXPECT_THAT(DangerObject::DOL, testing::IsEmpty());

        Press(Key::Escape);
        EXPECT_TRUE(host.answerExitDialog) << "the back key still belongs to the scene that was left";
        TapButton(button);
        ASSERT_TRUE(StepUntilScene(scene));
        StepSeconds(2.0f);
    }
};

TEST_F(LogoutTest, LeavesAHostedRaceAndFreesItsPort) {
    Host();
    ExpectAWorkingMenu("MenuSceneCover.StartNetScene", scenes::Lobby);
    // Hosting again needs the port that the first race held.
    Host();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(LogoutTest, LeavesAJoinedRace) {
    JoinScriptedHost();
    ASSERT_EQ(World::SceneName(), scenes::Race);
    ExpectAWorkingMenu("MenuSceneCover.StartNetScene", scenes::Lobby);
}

TEST_F(LogoutTest, EndsAPause) {
    Archive::SetHasTutorial(true);
    World::LoadSceneNow(scenes::Game);
    StepSeconds(2.0f);
    TapButton("Pause Button");
    ASSERT_TRUE(StepUntil([] { return Clock::TimeScale() == 0.0f; }));
    ExpectAWorkingMenu("MenuSceneCover.StartGameScene", scenes::Game);
}

}  // namespace
}  // namespace brimblet::test
