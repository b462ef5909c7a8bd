/*
 * Checks how the configuration of a channel reaches the platform's side and changes what the game
 * does. A recording host stands in for that side: it lists the calls it gets, can be made to fail,
 * and answers dialogs. Tests set a configuration or channel first, then call the manager, and read
 * the effect from the recorded calls, the archive or the preferences.
 */
#include "engine/platform/Device.h"
#include "services/ServicesTest.h"
#include "services/agents/DefaultAgent.h"
#include "services/config/ChannelManager.h"
#include "services/config/SdkTagUtil.h"
#include "utility/fsUtil.h"

namespace brimblet::test {
namespace {

using namespace testing;
using ChannelTest = ServicesTest;

TEST_F(ChannelTest, TheBuildShipsAConfigurationWithoutAdvertisements) {
    EXPECT_TRUE(SdkTagUtil::HasTag(emSdkTag::NoAd));
    EXPECT_THAT(Paths::ReadAsset("wug.bytes"), Not(HasSubstr("channelName")));
}

TEST_F(ChannelTest, TheConfigurationIsPushedEachTimeButTheAgentIsMadeOnce) {
    SdkConfig config{" name", "7 ", {{" a", "1 "}, {"b", "2"}}, "pack", "stat", "", {}, "help"};
    // The spaces around the name, number and pairs are there to be trimmed; the calls expected
    // below have none.
    config.Trim();
    Configure(config);
    SdkManager::CreateAgent();
    EXPECT_THAT(host.calls, ElementsAre("syncConfig(name,7,pack,stat)", "syncConfigPair(a,1)",
                                        "syncConfigPair(b,2)", "syncServiceInfo(help)"));
    EXPECT_THAT(host.classes, Each("com.brenwicksdk.sdkbridge.config.SdkConfig"));

    // The failure must be logged and not thrown. The configuration is still pushed a second time,
    // which makes two calls to syncConfig in all.
    host.FailOnce("syncConfigPair");
    SdkManager::CreateAgent();
    EXPECT_EQ(host.CountCalls("syncConfig"), 2);
    EXPECT_THAT(log.errors, ElementsAre("Sync SdkConfig Error!"));

    World::RegisterScene("Next", [] {});
    World::LoadSceneNow("Next");
    // After a change of scene there must be exactly one agent, and it must be the one the manager
    // holds.
    EXPECT_THAT(World::FindAll<SdkAgent::AgentBase>(), ElementsAre(SdkManager::Instance().agent.Get()));
}

TEST_F(ChannelTest, TheShieldPriceResetsDailyOnlyWhereThereAreNoVideos) {
    // Sets the count to 3, reloads as a new launch would, and returns what the reset leaves: 3
    // means that it was kept, 0 that it was reset.
    const auto priceStepAfterLaunch = [this] {
        Archive::SetDoubleLifeBuyCount(3);
        Reload();
        SdkManager::ResetShieldCost();
        return Archive::DoubleLifeBuyCount();
    };
    Configure({});
    EXPECT_EQ(priceStepAfterLaunch(), 3);
    // Without the tag the day is not even recorded, so the launch below is the first one known.
    EXPECT_FALSE(Preferences::Has("last_play_day"));

    Configure({.tag = emSdkTag::NoAd});
    // With no day stored, the first launch resets. The second falls on the same day and keeps the
    // 3, and the move to the next day resets once more.
    EXPECT_EQ(priceStepAfterLaunch(), 0);
    EXPECT_EQ(priceStepAfterLaunch(), 3);
    Calendar::Set(kTomorrow);
    EXPECT_EQ(priceStepAfterLaunch(), 0);
    EXPECT_EQ(Preferences::GetString("last_play_day"), "2030-06-16");
}

TEST_F(ChannelTest, OnlySomeChannelsHaveAnExitDialog) {
    StartAgent<SdkAgent::DefaultAgent>();
    ChannelManager::Instance().SetChannel(emChannel::Ravik);
    EXPECT_FALSE(SdkManager::Instance().showExitConfirmDialog());
    ChannelManager::Instance().SetChannel(emChannel::Tavel);
    EXPECT_TRUE(SdkManager::Instance().showExitConfirmDialog());
    // A single dialog call is recorded, so asking on the first channel did not reach the host at
    // all.
    EXPECT_THAT(host.calls, ElementsAre("initSdk()", "showExitConfirmDialog()"));
    // The game quits only on the player's answer, which the host passes back through this
    // callback.
    host.answerExitDialog(true);
    EXPECT_TRUE(Device::QuitRequested());
}

TEST_F(ChannelTest, TheToolingsConfigurationsAreReadBackByChannel) {
    const AllSdkConfigs all{{{emChannel::Tavel, {.channelId = "4", .tag = emSdkTag::NoAd}}}};
    // The channel is the key of the map, so it has to survive the way through JSON too; otherwise
    // `at` throws.
    const SdkConfig read =
        fsUtil::ParseJson<AllSdkConfigs>(fsUtil::ToJson(all)).dicChannel2Config.at(emChannel::Tavel);
    EXPECT_EQ(read.channelId, "4");
    EXPECT_EQ(read.tag, emSdkTag::NoAd);
}

TEST_F(ChannelTest, TheTagListIsCreatedAndReadBack) {
    const auto file = folder / "Config/SdkTags.json";
    SdkTagUtil written;
    // Loading a file that does not exist yet creates it.
    written.Load(file);
    EXPECT_TRUE(std::filesystem::exists(file));
    written.Tags = {"NoAd"};
    written.Save(file);
    // Read into another object than the one that saved, so the tags can only match by way of the
    // file.
    SdkTagUtil::Instance().Load(file);
    EXPECT_EQ(SdkTagUtil::Instance().Tags, written.Tags);
}

}  // namespace
}  // namespace brimblet::test
