/*
 * Puts monsters into the play scene with a hero, steps the simulation and checks how they kill,
 * die, pay coins, patrol and chase. `DropOnto` steers the falling hero so that a stomp lands where
 * the test wants it, and `Reset` clears the scene so that one test can run many cases. The monster
 * counts and the danger list are static and shared by all monsters, so several tests check that
 * they stay right through repeated deaths, rebirths and a change of scene.
 */
#include <algorithm>
#include <array>

#include "HazardTest.h"
#include "content/objects/Movers.h"
#include "engine/physics/Body.h"
#include "hero/BigBridge.h"
#include "objects/blocks/FreedomPush.h"
#include "objects/monsters/MonsterEye.h"
#include "objects/monsters/Walker.h"
#include "objects/projectiles/Bullet.h"
#include "progress/Archive.h"
#include "progress/QuestManager.h"

namespace brimblet::test {
namespace {

class MonsterTest : public HazardTest {
protected:
    static constexpr std::array kKinds{kWalker, kBomber, kGhost, kRusher, kBigGhost};

    /// Removes the monsters and their bombs, and stands a living hero in the middle.
    static void Reset() {
        for (Monster* monster : World::FindAll<Monster>()) monster->Del();
        for (Bullet* bomb : World::FindAll<Bullet>()) {
            // The timed calls go first, or one still pending could act on a bomb that has already
            // been put down.
            bomb->CancelTimedCalls();
            bomb->Invoke_Down();
        }
        if (TheHero().IsDeath()) Retry();
        Place({0.0f, kStanding});
        StepSeconds(1.0f);
    }

    /// Keeps the hero right above `monster` until just before it lands, so that it lands `aside` of it.
    static bool DropOnto(const Monster& monster, float aside) {
        // The steering sits in the predicate, so it is done again at each check of the condition.
        // Within 0.7 of the monster's height the hero falls freely. The result is true for either
        // death, so a caller that wants a stomp has to check the hero as well.
        return StepUntil([&] {
            const Vec2 target = monster.Object().Position();
            if (HeroAt().y > target.y + 0.7f)
                TheHero().mTransform().SetPosition({target.x + aside, HeroAt().y, 0.0f});
            return monster.IsDeath() || TheHero().IsDeath();
        });
    }
};

TEST_F(MonsterTest, EachKindKillsFromTheSideUnderItsOwnName) {
    for (const Kind kind : kKinds) {
        const std::string name = PutMonster(kind, {-1.0f, kStanding + 0.1f}).Object().Name();
        // A monster's touch is reported under its object name, unlike a bomb, which reports "nail
        // | saws".
        EXPECT_EQ(DeathWithin(4.0f), name);
        Reset();
    }
}

TEST_F(MonsterTest, EachKindCanBeStompedFromAnyHeightAndBouncesTheHero) {
    for (const Kind kind : kKinds) {
        for (const float height : {1.0f, 7.0f, 30.0f}) {
            for (const float aside : {0.0f, -0.25f, 0.33f}) {
                // The test makes 45 drops, 5 kinds by 3 heights by 3 offsets, and the trace tells
                // which of them failed.
                SCOPED_TRACE(testing::Message()
                             << "kind " << kind << " from " << height << " aside " << aside);
                const Monster& monster = PutMonster(kind, {-1.0f, kStanding + 0.1f});
                Place({-1.0f, kStanding + height});
                ASSERT_TRUE(DropOnto(monster, aside));
                ASSERT_FALSE(TheHero().IsDeath());
                // The bounce is measured from the height at contact: within 0.2 seconds the hero
                // has to rise more than 0.4 above it.
                const float hitAt = HeroAt().y;
                EXPECT_GT(Apex(0.2f), hitAt + 0.4f);
                Reset();
            }
        }
    }
}

TEST_F(MonsterTest, OnlyTheCoinsOfTheHerosOwnKillsFlyToIt) {
    Archive::SetHasTutorial(false);  // no lucky bursts
    // The rows stand on both sides of a step: level 49 pays 3 and level 50 pays 4. Level 100 pays
    // 5, and 300 still pays 5.
    const struct {
        Kind kind;
        int checkPointLevel;
        int coins;
    } kills[] = {{kWalker, 49, 3}, {kBomber, 50, 4}, {kGhost, 100, 5}, {kRusher, 300, 5}};
    for (const auto& [kind, checkPointLevel, coins] : kills) {
        Archive::SetCheckPointLevel(checkPointLevel);
        const int before = Archive::Coin();
        const Monster& monster = PutMonster(kind, {-1.0f, kStanding + 0.1f});
        Place({-1.0f, kStanding + 1.0f});
        ASSERT_TRUE(DropOnto(monster, 0.0f));
        // The run matters for the bomber, whose bomb kills a hero that stays where it stomped. The
        // wait after it gives the coins time to arrive before they are counted.
        HoldFor(Pad::Right, 0.8f);
        StepSeconds(3.0f);
        EXPECT_EQ(Archive::Coin() - before, coins) << "kind " << kind;
    }

    const int before = Archive::Coin();
    Place({2.7f, kStanding});
    // This ghost dies by a direct call and not under the hero, so the coins must stay as they
    // were.
    PutMonster(kGhost, {-2.5f, 1.0f}).Death(false);
    StepSeconds(3.0f);
    EXPECT_EQ(Archive::Coin(), before);
}

TEST_F(MonsterTest, SuperModeKillsByAnyTouchWithoutABounce) {
    BigBridge::Event::SuperModeStart();
    // A handle and not a reference, because the test goes on to ask whether the monster still
    // exists.
    const Handle<Monster> walker = PutMonster(kWalker, {-1.0f, kStanding});
    ASSERT_TRUE(StepUntil([&] { return walker->IsDeath(); }, 3.0f));
    EXPECT_LT(Apex(0.3f), kStanding + 0.1f);
    EXPECT_FALSE(TheHero().IsDeath());

    // With the 0.3 seconds already spent on `Apex`, the two checks fall about 3.8 and 4.2 seconds
    // after the death, so the body has to vanish between them.
    StepSeconds(3.5f);
    EXPECT_TRUE(walker);
    StepSeconds(0.4f);
    EXPECT_FALSE(walker);
}

TEST_F(MonsterTest, WalkersPatrolAWholeLedgeOfSeveralBlocksAndTurnAtWalls) {
    Archive::SetHighestLevel(70);
    // Each ledge is three blocks, from the left wall to x 0.
    for (int ledge = 0; ledge < 8; ++ledge) {
        const float top = 2.0f + static_cast<float>(ledge);
        for (const float x : {-3.0f, -2.0f, -1.0f}) AddBlock({x, top - 0.5f}, {x + 1.0f, top});
        PutMonster(ledge == 0 ? kBomber : kWalker, {-0.25f, top + 0.25f});
    }
    const auto walkers = World::FindAll<Walker>();
    std::vector<float> paces(walkers.size(), 1.0f);
    std::vector<int> turns(walkers.size());
    for (int frame = 0; frame < 20 * 60; ++frame) {
        Step();
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            ASSERT_FALSE(walkers[i]->IsDeath());
            const float x = walkers[i]->Object().Position().x;
            ASSERT_LT(x, 0.0f);
            if (std::exchange(paces[i], walkers[i]->CurrentVelocity()) * paces[i] > 0.0f) continue;
            ++turns[i];
            // A turn is right in two places: by the wall at x -3, or by the ledge's end at x 0. A
            // turn at a seam between blocks, at x -2 or -1, fails here.
            ASSERT_TRUE(x < -2.75f || x > -0.15f) << "turned at " << x;
        }
    }
    // Without this a walker that stood still would pass the checks above.
    EXPECT_GE(*std::min_element(turns.begin(), turns.end()), 4);
}

TEST_F(MonsterTest, AWalkerSurvivesAShortFallButNotALongOne) {
    Place({-2.5f, kStanding});
    const Monster& low = PutMonster(kWalker, {0.0f, kFloor + 2.3f});
    const Monster& high = PutMonster(kWalker, {1.5f, kFloor + 4.0f});
    // At 0.8 seconds the high one is still alive in the air, which shows that the landing kills it
    // and not the fall itself.
    StepSeconds(0.8f);
    EXPECT_FALSE(high.IsDeath()) << "it is still in the air";
    StepSeconds(0.4f);
    EXPECT_TRUE(high.IsDeath());
    EXPECT_FALSE(low.IsDeath());
}

TEST_F(MonsterTest, ABombersBombKillsAHeroThatStaysAndSparesOneThatRuns) {
    // The running case comes first: its hero survives and can be used again, while the second pass
    // ends with its death.
    for (const bool runs : {true, false}) {
        const Monster& bomber = PutMonster(kBomber, {-1.0f, kStanding});
        Place({-1.0f, kStanding + 1.0f});
        ASSERT_TRUE(DropOnto(bomber, 0.0f));
        if (runs) HoldFor(Pad::Right, 0.8f);
        // `DeathWithin` gives an empty string for a hero that lives through the whole time.
        EXPECT_EQ(DeathWithin(2.0f), runs ? "" : "nail | saws");
    }
}

TEST_F(MonsterTest, ChasersWaitUntilTheHeroIsNearAndARusherRestsBetweenDashes) {
    const Monster& ghost = PutMonster(kGhost, {0.0f, kStanding + 6.05f});
    Monster& rusher = PutMonster(kRusher, {1.0f, kStanding + 5.0f});
    const Body& body = *rusher.mRigidbody2D();
    StepSeconds(1.0f);
    EXPECT_EQ(Magnitude(ghost.mRigidbody2D()->Velocity()), 0.0f);
    EXPECT_EQ(Magnitude(body.Velocity()), 0.0f);

    // A roof keeps the rusher off the hero; the ghost comes through it.
    AddBlock({-3.0f, 2.0f}, {3.0f, 2.5f});
    rusher.mTransform().SetPosition({0.0f, 4.5f, 0.0f});
    const auto dashes = [&] { return Magnitude(body.Velocity()) > 1.0f; };
    // The rusher is now straight above the hero, so its dash points down at a speed of 5.
    Step(2);
    EXPECT_NEAR(body.Velocity().y, -5.0f, 0.1f);
    StepSeconds(0.8f);
    // The dash began about 0.8 seconds ago, so this covers the rest up to about 3.8 seconds. The
    // next dash has to come within 0.4 seconds after that, which puts the cycle near 4 seconds.
    // The rusher is put back first, so that it starts from the same distance again.
    EXPECT_FALSE(StepUntil(dashes, 3.0f));
    rusher.mTransform().SetPosition({0.0f, 4.5f, 0.0f});
    EXPECT_TRUE(StepUntil(dashes, 0.4f));

    // The jump shortens the gap to the ghost. The name of the killer then shows that the ghost,
    // and not the rusher, got through the roof.
    Jump();
    EXPECT_EQ(DeathWithin(6.0f), "Monster_AirGhost");
}

TEST_F(MonsterTest, AFloorIsClearedOnceByItsLastCountedMonster) {
    constexpr int kLevel = 77;
    constexpr int kClearFloorsQuest = 9;
    Quest& quest = QuestManager::questArray.at(0);
    quest.Init(kClearFloorsQuest);
    Monster& first = PutMonster(kBigGhost, {-2.0f, 7.0f}).CountOnLevel(kLevel);
    Monster& last = PutMonster(kBigGhost, {2.0f, 7.0f}).CountOnLevel(kLevel);
    // Takes the last monster found to be the one spawned last, which is how the small ghosts are
    // reached.
    const auto newest = [] { return World::FindAll<Monster>().back(); };
    Step();

    first.Death(false);
    // The repeated death must change nothing. The count goes from 2 to 1 for the dead ghost and
    // back to 2 for the small one it leaves; counting the death twice would spoil that.
    first.Death(false);
    EXPECT_EQ(Monster::monsterCount.at(kLevel), 2) << "its small ghost takes its place";
    newest()->Death(false);
    EXPECT_EQ(quest.CurrentCount(), 0);

    last.Death(false);
    EXPECT_EQ(quest.CurrentCount(), 1);
    // The floor was cleared by the last big ghost, so the small one it leaves must not advance the
    // quest again when it dies.
    ASSERT_FALSE(newest()->IsDeath());
    newest()->Death(false);
    EXPECT_EQ(quest.CurrentCount(), 1);

    // Gives the change of scene a counted, living monster to clear from both static containers.
    PutMonster(kWalker, {2.0f, kStanding}).CountOnLevel(kLevel);
    World::LoadSceneNow(scenes::Menu);
    EXPECT_TRUE(Monster::monsterCount.empty());
    EXPECT_TRUE(DangerObject::DOL.empty());
}

TEST_F(MonsterTest, OneThatDiesFarFromTheHeroGoesAtOnce) {
    const Handle<Monster> ghost = PutMonster(kGhost, {0.0f, kStanding + 9.1f});
    Step();
    ghost->Death(false);
    // One step is enough here, while a body near the hero stays for seconds.
    Step();
    EXPECT_FALSE(ghost);
}

TEST_F(MonsterTest, ARebornMonsterIsBackInShapeAndOnTheDangerListOnce) {
    Monster& walker = PutMonster(kWalker, {-2.0f, kStanding});
    Place({-2.0f, kStanding + 1.0f});
    ASSERT_TRUE(DropOnto(walker, 0.0f));
    // The stomp squashes the body to half its height, which the rebirth has to undo.
    EXPECT_EQ(walker.bodyTransform->LocalScale().y, 0.5f);
    Place({0.0f, kStanding});
    StepSeconds(3.0f);

    walker.RebornForTutorial();
    // The second call is deliberate: it would show up as a second entry in the danger list.
    walker.RebornForTutorial();
    EXPECT_EQ(walker.bodyTransform->LocalScale().y, 1.0f);
    EXPECT_EQ(std::count(DangerObject::DOL.begin(), DangerObject::DOL.end(), &walker), 1);
    StepSeconds(0.5f);
    EXPECT_NEAR(walker.Object().Position().y, kStanding, 0.1f);
}

TEST_F(MonsterTest, TheNearestDangerIsSortedOutFiveTimesASecond) {
    // With no danger about, the hero's own position is the answer.
    EXPECT_EQ(DangerObject::NearestPosition(), TheHero().Object().Position());
    Monster& far = PutMonster(kGhost, {0.0f, 8.0f});
    Step();
    EXPECT_EQ(DangerObject::NearestPosition(), far.Object().Position());

    Monster& near = PutMonster(kGhost, {0.0f, 7.0f});
    Step();
    // The nearer ghost is not noticed yet, as the order is renewed every 0.2 seconds; the wait of
    // 0.25 is sure to include a renewal.
    EXPECT_EQ(DangerObject::NearestPosition(), far.Object().Position());
    StepSeconds(0.25f);
    EXPECT_EQ(DangerObject::NearestPosition(), near.Object().Position());

    near.Del();
    // A removed monster must not wait for the next sorting: one step later the answer is already
    // the other ghost.
    Step();
    EXPECT_EQ(DangerObject::NearestPosition(), far.Object().Position());
}

TEST_F(MonsterTest, EyesFollowAHeroThatIsNearAndDriftBackWhenItLeaves) {
    // The pillar is 0.5 wide and holds the walker above the hero, so its eyes have to turn both
    // left and down.
    AddBlock({1.5f, kFloor}, {2.0f, 1.0f});
    const MonsterEye& eye = *PutMonster(kWalker, {1.75f, 1.25f}).Object().GetInChildren<MonsterEye>();
    StepSeconds(0.3f);
    EXPECT_LT(eye.eyesRoot->LocalPosition().x, -0.5f * eye.maxOffset);
    EXPECT_LT(eye.eyesRoot->LocalPosition().y, 0.0f);
    // The hero is now 4.25 to the left of the walker's starting place, too far for the eyes to
    // follow.
    Place({-2.5f, kStanding});
    StepSeconds(0.3f);
    EXPECT_EQ(eye.eyesRoot->LocalPosition(), Vec3(0.0f));
}

TEST_F(MonsterTest, AMovingPushBlockKillsWhatItHits) {
    AddBlock({-3.0f, 2.5f}, {3.0f, 3.0f});
    auto& block = Put<FreedomPush>(content::PushBlockTemplate(), {-2.0f, 3.75f});
    const Monster& walker = PutMonster(kWalker, {0.0f, 3.25f});
    ASSERT_TRUE(StepUntil([&] { return walker.IsDeath(); }));
    // The short distance at the moment of death ties it to the block.
    EXPECT_LT(Distance(block.Object().Position(), walker.Object().Position()), 1.5f);
}

}  // namespace
}  // namespace brimblet::test
