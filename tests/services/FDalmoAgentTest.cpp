/*
 * Tests how FDalmoAgent logs in, changes users and leaves the game, with a scripted host in the
 * place of the platform. A test queues the host's replies, calls the agent, steps frames so that
 * the replies arrive, and then checks the outcome text, the recorded host calls or the state of
 * the world. A login takes two host calls in turn, login and then auth, and either may fail.
 */
#include "engine/platform/Device.h"
#include "objects/monsters/Monster.h"
#include "services/ServicesTest.h"
#include "services/agents/FDalmoAgent.h"
#include "services/config/ChannelManager.h"

namespace brimblet::test {
namespace {

using namespace testing;

class FDalmoAgentTest : public ServicesTest {
protected:
    void LogIn() {
        // Both actions append to the text, so it has to be emptied before each attempt; an action
        // that ran twice would then show as "failedfailed".
        outcome.clear();
        // Both actions are tied to the menu object, which is what lets a test destroy the
        // requester while the login is still under way.
        agent.LoginAndAuth({*menu, [this] { outcome += "in"; }}, {*menu, [this] { outcome += "failed"; }});
    }

    FDalmoAgent& agent = StartAgent<FDalmoAgent>();
    Handle<SceneObject> menu = World::Create("Menu");
    std::string outcome;
};

TEST_F(FDalmoAgentTest, LogsInAuthorisesAndSendsTheRoleLogs) {
    // The reply is split at the semicolon: 42 comes back in logLoginFinish, and the name goes into
    // auth and logSelectServer with its quotes unchanged. The reply is held back 30 frames, so
    // after Step(30) the agent is not yet logged in.
    host.ReplyOnce("login", "onLoginSucceed", R"(42;A "B")", 30);
    LogIn();
    Step(30);
    EXPECT_FALSE(agent.IsLoggedIn());
    Step(2);
    EXPECT_EQ(outcome, "in");
    agent.TestLogStuff();
    EXPECT_THAT(host.calls, ElementsAre("login()", R"(auth(42,A "B",))", "logLoginFinish(42)",
                                        R"(logSelectServer(A "B"))", "channelId()", "logCreateRole()",
                                        "logEnterGame()", "logRoleLevel()"));
    EXPECT_THAT(host.classes, Each("com.brenwicksdk.qorvexdalmo.MainActivity"));

    // With "25" as the channel, the second run logs entering the game again but not the creation
    // of a role, so that count stays at 1.
    host.ReturnOnce("channelId", std::string("25"));
    agent.TestLogStuff();
    EXPECT_EQ(host.CountCalls("logCreateRole"), 1);
    EXPECT_EQ(host.CountCalls("logEnterGame"), 2);
}

TEST_F(FDalmoAgentTest, EveryKindOfFailureEndsInTheFailureActionOnce) {
    // A null reply marks a host call that throws, and its text serves just the failure message.
    // The auth rows rely on a login that succeeds unscripted. Success replies with broken JSON, a
    // wrong shape, an empty uid or a number as uid must all count as failures.
    const std::array<const char*, 3> cases[] = {{"login", "onLoginFailed", "down"},
                                                {"login", "onLoginCancel", ""},
                                                {"auth", "onAuthFailed", "no"},
                                                {"auth", "onAuthSuccess", "{\"msg\":"},
                                                {"auth", "onAuthSuccess", "[]"},
                                                {"auth", "onAuthSuccess", "{}"},
                                                {"auth", "onAuthSuccess", R"({"content":{"uid":""}})"},
                                                {"auth", "onAuthSuccess", R"({"content":{"uid":4}})"},
                                                {"login", nullptr, "throws"},
                                                {"auth", nullptr, "throws"}};
    for (const auto& [method, reply, text] : cases) {
        if (reply == nullptr) host.FailOnce(method);
        if (reply != nullptr) host.ReplyOnce(method, reply, text);
        LogIn();
        EXPECT_EQ(outcome, "") << "a reply never arrives inside the call";
        Step(5);
        EXPECT_EQ(outcome, "failed") << method << " " << text;
        EXPECT_FALSE(agent.IsLoggedIn());
    }
}

TEST_F(FDalmoAgentTest, ARequesterThatIsGoneIsNotCalled) {
    LogIn();
    // Destroyed before any frame has run, so both host replies find the requester gone; the login
    // itself still completes.
    menu->Destroy();
    Step(5);
    EXPECT_TRUE(agent.IsLoggedIn());
    EXPECT_EQ(outcome, "");
}

TEST_F(FDalmoAgentTest, AChangeOfUserDuringAPauseLeadsToARunningMenu) {
    World::RegisterScene("Menu", [] {});
    World::RegisterScene("Game", [] {});
    for (const bool switching : {true, false}) {
        World::LoadSceneNow("Game");
        // Stopped time and a leftover monster count are set up on purpose, so that the checks
        // below prove that the change of user resets them.
        Clock::SetTimeScale(0.0f);
        Monster::monsterCount[3] = 2;
        switching ? agent.SwitchUser() : agent.Logout();
        Step();
        EXPECT_EQ(World::SceneName(), "Menu");
        EXPECT_EQ(Clock::TimeScale(), 1.0f);
        EXPECT_THAT(Monster::monsterCount, IsEmpty());
        // Both ways lead to the menu, but switching ends with a user logged in and logging out
        // does not.
        EXPECT_EQ(agent.IsLoggedIn(), switching);
    }
}

TEST_F(FDalmoAgentTest, TheExitDialogQuitsOnlyWhenConfirmed) {
    ChannelManager::Instance().SetChannel(emChannel::FDalmo);
    for (const bool confirmed : {false, true}) {
        ASSERT_TRUE(SdkManager::Instance().showExitConfirmDialog());
        host.answerExitDialog(confirmed);
        Step();
        EXPECT_EQ(Device::QuitRequested(), confirmed);
    }
    // Confirming the dialog quits through Device without calling the host's exit; that call
    // follows the host's own onGameExit.
    EXPECT_EQ(host.CountCalls("exit"), 0);
    Host::Reply("onGameExit");
    Step();
    EXPECT_EQ(host.CountCalls("exit"), 1);
}

}  // namespace
}  // namespace brimblet::test
