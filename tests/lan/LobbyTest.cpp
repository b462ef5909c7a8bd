/*
 * Works the lobby as a player would, by taps, drags and typing, and checks the nickname, the list
 * of hosts, joining, hosting and the layout. Hosts in the list come from a second discovery object
 * that broadcasts within the same world, or are spawned directly where only the list matters. The
 * results show in the scene, the button labels, the archive and the session state of the manager.
 */
#include "engine/core/Resources.h"
#include "engine/platform/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "lan/MyDiscovery.h"
#include "lan/RaceTest.h"
#include "lan/lobby/HostListButton.h"
#include "lan/lobby/LANPrepareUI.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"
#include "support/ScreenCheck.h"

namespace brimblet::test {
namespace {

class Lobby : public RaceTest {
protected:
    /// Announces a host that never answers, and waits for its entry.
    void Announce(const std::string& nickName) {
        auto& announcer = World::Create("Announcer").Add<MyDiscovery>();
        announcer.Init();
        announcer.StartBroadcast("Host:" + nickName);
        // Any entry ends the wait, so a second call in the same scene would not wait for its own.
        net.Await([] { return World::FindFirst<HostListButton>() != nullptr; });
    }

    // Returns a reference into the live label, so it must be used while the button still exists.
    static const std::string& LabelOf(std::string_view button) {
        return FindButton(button).Object().GetInChildren<Text>()->GetText();
    }
};

TEST_F(Lobby, ATypedNicknameIsSavedLimitedAndAnnounced) {
    Tap(Find<InputField>().GetRect().ScreenRect().Center());
    Type(" of the far too long name");
    // The typed text follows the name already in the field and is cut at 16 characters, the length
    // of "Nick name of the".
    EXPECT_EQ(Archive::NetNickName(), "Nick name of the");
    TapButton("LANPrepareUI.ClickCreateHost");
    EXPECT_EQ(World::SceneName(), scenes::Race);
    EXPECT_EQ(Manager().discovery().broadcastData(), "Host:Nick name of the");
}

TEST_F(Lobby, ALetterIsNoBackKeyWhileTheNicknameIsTyped) {
    Tap(Find<InputField>().GetRect().ScreenRect().Center());
    Press(Key::Z);
    EXPECT_EQ(World::SceneName(), scenes::Lobby);
    // Return ends the typing, after which the same key leads back to the menu.
    Press(Key::Return);
    Press(Key::Z);
    EXPECT_EQ(World::SceneName(), scenes::Menu);
}

TEST_F(Lobby, AnEntryNamesItsHostAsWrittenAndFollowsTheLanguage) {
    Announce("<color=red>A");
    // Switched after the entry has appeared, so the entry must renew its own label. Its markup is
    // off, which leaves the tag in the host's name as plain text.
    LocalText::Ins().SetLanguage("German");
    EXPECT_EQ(LabelOf("HostListButton.Click"), "Beitreten: <color=red>A");
    EXPECT_FALSE(Find<HostListButton>().Object().GetInChildren<Text>()->style.markup);
    EXPECT_EQ(LabelOf("LANPrepareUI.ClickCreateHost"), "Rennen erstellen");
    EXPECT_FALSE(LANPrepareUI::Ins->searching->IsActive());
}

TEST_F(Lobby, ASlowTapJoinsAndAPendingJoinRefusesHostingAndEndsWithTheLobby) {
    Announce("Ant");
    Input::Feed::Touch(0, FindButton("HostListButton.Click").GetRect().ScreenRect().Center());
    // The finger rests for two seconds without moving, and lifting it must still count as a tap.
    StepSeconds(2.0f);
    Input::Feed::Lift(0);
    Step();
    ASSERT_TRUE(Manager().InSession());
    EXPECT_FALSE(FindButton("HostListButton.Click").Interactable());
    for (const char* dots : {".", "..", "..."}) {
        // The dots must appear in this order, each within 0.7 seconds of the one before.
        EXPECT_TRUE(StepUntil([dots] { return LabelOf("HostListButton.Click") == dots; }, 0.7f)) << dots;
    }

    TapButton("LANPrepareUI.ClickCreateHost");
    EXPECT_FALSE(Manager().isHost());
    TapButton("LANPrepareUI.ClickBack");
    EXPECT_EQ(World::SceneName(), scenes::Menu);
    EXPECT_FALSE(Manager().InSession());
}

TEST_F(Lobby, TheListGrowsWithItsEntriesAndScrollsToTheLast) {
    Step();
    SceneObject& list = LANPrepareUI::Ins->hostList->Object();
    const RectTransform& rect = *list.Get<RectTransform>();
    EXPECT_EQ(rect.Height(), 400.0f);
    const auto entry = Resources<Template>::Load(HostListButton::kTemplatePath);
    for (int i = 0; i < 6; ++i)
        Spawn(*entry, {.parent = &list}).Get<HostListButton>()->Init("127.0.0.1", "Host:A");
    Step();
    // Six entries take up 600, or 100 each, whereas the empty list kept a height of 400.
    EXPECT_EQ(rect.Height(), 600.0f);

    const Vec2 bottom = list.Parent()->Get<RectTransform>()->ScreenRect().Center() - Vec2{0, 150};
    // Drags upwards by 300 in steps of 20, one per frame, so that it is taken as a drag and not as
    // a jump of the finger.
    for (int dragged = 0; dragged <= 300; dragged += 20) {
        Input::Feed::Touch(0, bottom + Vec2{0, dragged});
        Step();
    }
    Input::Feed::Lift(0);
    StepSeconds(0.8f);
    // The drag began and ended over the list, yet it must not have joined a host.
    EXPECT_FALSE(Manager().InSession());
    Tap(bottom);
    // A pressed entry is disabled, so this shows that the last one had come to lie under the
    // tapped point.
    EXPECT_FALSE(list.Children().back()->Get<Button>()->Interactable());
}

TEST_F(Lobby, ATakenPortLeavesTheButtonReadyForAnotherTry) {
    // Holds the race port so that the first try at hosting fails; letting go of it makes way for
    // the second.
    auto squatter = Transport::Listen(ports.race.Number(), 0);
    TapButton("LANPrepareUI.ClickCreateHost");
    EXPECT_EQ(World::SceneName(), scenes::Lobby);
    squatter.reset();
    TapButton("LANPrepareUI.ClickCreateHost");
    EXPECT_EQ(World::SceneName(), scenes::Race);
}

TEST_F(Lobby, FitsEveryScreenInEveryLanguage) {
    for (const bool withHost : {false, true}) {
        ExpectScreenIsSoundEverywhere([&] {
            // Loads the lobby afresh for each check, so that Announce() waits for an entry of this
            // scene and not for an older one.
            World::LoadSceneNow(scenes::Lobby);
            if (withHost) Announce("Wolfram Mümmel");
        });
    }
}

}  // namespace
}  // namespace brimblet::test
