/*
 * Tests the smaller service hooks in both directions: from a game call to the host call or log
 * line that it causes, and from a host reply back to the stored callback. The box object stands
 * for the requester, and endings gathers one flag for each video ending that reaches it. Tests
 * that need an agent configure first, then start it, and step frames to let replies arrive.
 */
#include "engine/render/Texture.h"
#include "engine/widgets/Text.h"
#include "services/GooglePlayLoginAndLogout.h"
#include "services/SDKLinker.h"
#include "services/SdkCallback.h"
#include "services/ServicesTest.h"
#include "services/agents/VantrelAgent.h"
#include "services/share/NativeReviewRequest.h"
#include "services/share/OstrelExtendAndroid.h"

namespace brimblet::test {
namespace {

using namespace testing;
using namespace SDKLinker;

class HooksTest : public ServicesTest {
protected:
    bool PlayVideo() {
        // The result tells whether a video was started at all; how it ended arrives later, through
        // the callback tied to the box.
        return ADLinker::PlayRewardedVideo({*box, [this](bool complete) { endings.push_back(complete); }});
    }

    Handle<SceneObject> box = World::Create("Box");
    std::vector<bool> endings;
};

TEST_F(HooksTest, NoVideoStartsWithoutAnAgentOrOnAChannelWithoutAdvertisements) {
    EXPECT_FALSE(PlayVideo());
    // The first refusal came from having no agent; from here there is one, and the tag alone must
    // stop the video. Neither attempt may stop time or reach showAd.
    Configure({.tag = emSdkTag::NoAd});
    StartAgent<VantrelAgent>();
    EXPECT_FALSE(PlayVideo());
    EXPECT_EQ(Clock::TimeScale(), 1.0f);
    EXPECT_EQ(host.CountCalls("showAd"), 0);
}

TEST_F(HooksTest, AVideoStopsGameTimeUntilItEnds) {
    Configure({.statisticsId = "stat"});
    StartAgent<VantrelAgent>();
    // The reply is due after 10 frames, so time still stands at Step(10) and runs again one frame
    // later.
    host.ReplyOnce("showAd", "onAdComplete", "VIDEO", 10);
    ASSERT_TRUE(PlayVideo());
    EXPECT_THAT(host.calls, ElementsAre("initSdk()", "initStatistics(stat,)", "showAd(VIDEO,)"));
    Step(10);
    EXPECT_EQ(Clock::TimeScale(), 0.0f);
    Step();
    EXPECT_EQ(Clock::TimeScale(), 1.0f);

    // The video is over and time is stopped again, this time by the player. The late close still
    // adds its false to endings, but it must leave the time scale alone.
    Clock::SetTimeScale(0.0f);
    Host::Reply("onAdClose", "VIDEO");
    Step();
    EXPECT_THAT(endings, ElementsAre(true, false));
    EXPECT_EQ(Clock::TimeScale(), 0.0f) << "a late closing must not end the player's pause";
}

TEST_F(HooksTest, TheDesktopNeverRewardsAndTimeRestartsEvenIfTheRequesterIsGone) {
    Configure({});
    StartAgent<VantrelAgent>();
    // No reply is scripted here, and the video ends within one frame without a reward, which gives
    // the single false in endings.
    ASSERT_TRUE(PlayVideo());
    Step();

    // A delay of 3 frames leaves room to destroy the box first. The completion then adds nothing
    // to endings, yet time has to run again.
    host.ReplyOnce("showAd", "onAdComplete", "VIDEO", 3);
    ASSERT_TRUE(PlayVideo());
    box->Destroy();
    Step(5);
    EXPECT_THAT(endings, ElementsAre(false));
    EXPECT_EQ(Clock::TimeScale(), 1.0f);
}

TEST_F(HooksTest, TheDefaultAgentForwardsCallsAndRelaysReplies) {
    StartAgent<SdkAgent::DefaultAgent>();
    SdkManager& manager = SdkManager::Instance();
    std::string user;
    SdkCallback::onLogin = {*box, [&](const std::string& args) { user = args; }};
    host.ReplyOnce("login", "onLogin", "guest");
    manager.login("x");
    // 1 << 40 is 1099511627776; cut to 32 bits it would arrive as 0, so this shows that the value
    // keeps its full width.
    manager.logEvent("c", "a", "l", 1LL << 40);
    // A reply that nobody handles must not disturb the login reply that is waiting in the same
    // frame.
    Host::Reply("onNothingKnown");
    Step();
    EXPECT_THAT(host.calls, ElementsAre("initSdk()", "login(x)", "logEvent(c,a,l,1099511627776)"));
    EXPECT_EQ(user, "guest");

    // Queued values are handed out in order: the first call gets true, and the second gets a text
    // that is no truth value and must throw.
    host.ReturnOnce("canShowAd", true);
    host.ReturnOnce("canShowAd", std::string("garbled"));
    EXPECT_TRUE(manager.canShowAd("VIDEO", ""));
    EXPECT_THROW(manager.canShowAd("VIDEO", ""), HostError);
}

TEST_F(HooksTest, PurchasesAreLoggedByHowTheyWerePaid) {
    // A price of 0 is still a payment in coins, while -1 stands for a purchase paid by watching a
    // video.
    AnalyticsLinker::CheckpointUnlock(0);
    AnalyticsLinker::DoubleLifeBuy(-1);
    EXPECT_THAT(log.infos,
                ElementsAre("LogEvent : Process, Checkpoint unlock, Checkpoint unlock with 0 coins",
                            "LogEvent : Process, Double life buy, Double life buy with reward video"));
}

TEST_F(HooksTest, TheSignInButtonRemovesItselfOnTheDesktop) {
    box->Add<GooglePlayLoginAndLogout>().buttonText = box->Add<Text>();
    Step();
    EXPECT_FALSE(box);
}

TEST_F(HooksTest, SmallFavoursReachTheirOwnHostClass) {
    const auto& favours = OstrelExtendAndroid::singleton();
    host.ReturnOnce("GetKeyHash", std::string("c0ffee"));
    EXPECT_EQ(favours.GetKeyHash(), "c0ffee");
    favours.ShowToast("hello");
    favours.RedirectUrl("link");
    // This leaves no trace in the host calls: the list below ends with RedirectUrl.
    NativeReviewRequest::RequestReview();
    EXPECT_THAT(host.calls, ElementsAre("GetKeyHash()", "ShowToast(hello)", "RedirectUrl(link)"));
    EXPECT_THAT(host.classes, Each("com.brenwick.ostrelextend.OstrelExtendActivity"));
}

TEST_F(HooksTest, EachShareOpensOneChooserAndLeavesTheLastPicture) {
    // Before Init a share logs an error and does nothing else; the count of two host calls further
    // down includes none from here.
    ShareLinker::ShareTexture(Texture(Pixels::Filled(1, 1)));
    EXPECT_THAT(log.errors, ElementsAre("error : ShareSDK doesnt link."));

    SDKLinker::Init();
    // The two widths tell the pictures apart: 9 in the file proves that the second share has
    // overwritten the first.
    for (const int width : {4, 9}) {
        ShareLinker::ShareTexture(Texture(Pixels::Filled(width, 2)));
        Step(3);
    }
    const std::string file = folder / "Screenshot.png";
    EXPECT_EQ(Pixels::LoadPng(file).width, 9);
    EXPECT_THAT(host.calls, AllOf(SizeIs(2), Each("startActivity(android.intent.action.SEND,file://" + file +
                                                  ",image/png,,)")));

    std::filesystem::path opened;
    // From here on the scripted host is no longer the installed one, so the checks on its calls
    // have to come before this line.
    Host::Install(std::make_shared<DesktopHost>(nullptr, [&](const auto& path) { opened = path; }));
    ShareLinker::ShareTexture(Texture(Pixels::Filled(1, 1)));
    Step();
    EXPECT_EQ(opened, file);
}

}  // namespace
}  // namespace brimblet::test
