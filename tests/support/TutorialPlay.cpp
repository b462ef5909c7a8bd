/*
 * Steers the hero through the tutorial by pressing the three buttons and watching where he gets
 * to. There is one function per stage, and `PlayToStage` runs them in order from the stage the
 * scene reports. They depend on each other, as each starts where the one before left the hero. The
 * distances and heights are those of the course, so a change to its layout has to be followed
 * here.
 */
#include "support/TutorialPlay.h"

#include <array>
#include <utility>

#include "content/objects/CheckPointRoom.h"
#include "levels/tutorial/TutorialObjects.h"
#include "levels/tutorial/TutorialScene.h"
#include "utility/SceneNames.h"

namespace brimblet::test {
namespace {

/// A jump's way up.
constexpr float kRise = 0.33f;

}  // namespace

void TutorialPlay::StartTutorial() {
    // Boots only when no scene is loaded, so a test can boot first and change the record.
    if (World::SceneName().empty()) Boot();
    World::LoadSceneNow(scenes::Game);
    StepSeconds(1.0f);
}

int TutorialPlay::Stage() {
    return TutorialScene::Ins->CurrentLevel();
}

// The stage number is the index of its lesson: from stage 2 to 4 this runs `JumpTwice` and
// `KickToPillar`. A failed ASSERT only leaves this function, so callers need
// ASSERT_NO_FATAL_FAILURE to stop as well.
void TutorialPlay::PlayToStage(int stage) {
    constexpr std::array kLessons{CollectCoins, JumpFromStep,   JumpTwice, KickToPillar,
                                  Stomp,        OpenCheckPoint, BuyShield, DodgeSpikes};
    for (int lesson = Stage(); lesson < stage; ++lesson) {
        kLessons.at(static_cast<std::size_t>(lesson))();
        Settle();
        ASSERT_FALSE(TheHero().IsDeath()) << "in stage " << lesson << " at " << At().x << ", " << At().y;
        ASSERT_EQ(Stage(), lesson + 1) << "at " << At().x << ", " << At().y;
    }
}

void TutorialPlay::FinishTutorial() {
    ASSERT_NO_FATAL_FAILURE(PlayToStage(TutorialScene::kLastStage));
    ASSERT_TRUE(StepUntil([] { return !TheHero().IsInTutorial(); }, 3.0f));
    StepSeconds(1.0f);
}

Vec2 TutorialPlay::At() {
    // Only x is made relative; heights stay those of the world.
    return HeroAt() - Vec2{TutorialScene::kCentreX, 0.0f};
}

// The side is chosen once, at the start, and the finger lifts in the frame that finds the hero
// past `x`. Follow it with `Settle` when the next step has to begin at rest.
void TutorialPlay::RunTo(float x) {
    const bool left = x < At().x;
    const Pad pad = left ? Pad::Left : Pad::Right;
    Down(pad);
    EXPECT_TRUE(StepUntil([=] { return (At().x < x) == left; }, 3.0f)) << "on the way to " << x;
    Up(pad);
}

void TutorialPlay::ClimbTo(Pad side, float y) {
    Down(side);
    EXPECT_TRUE(StepUntil([=] { return At().y > y; }, 4.0f)) << "on the way up to " << y;
    Up(side);
}

void TutorialPlay::Settle() {
    int still = 0;
    Vec2 last = At();
    EXPECT_TRUE(StepUntil([&] {
        // Six frames in a row must each move him less than 0.001; one larger move starts the count
        // again.
        still = Distance(std::exchange(last, At()), At()) < 0.001f ? still + 1 : 0;
        return still > 5;
    }));
}

void TutorialPlay::CollectCoins() {
    RunTo(-2.0f);
    RunTo(0.0f);
    Settle();
    RunTo(2.0f);
    StepSeconds(0.6f);
}

void TutorialPlay::JumpFromStep() {
    RunTo(1.9f);
    Settle();
    Jump();
}

void TutorialPlay::JumpTwice() {
    RunTo(0.0f);
    Jump();
    // The second press comes as the first jump reaches its top.
    StepSeconds(kRise);
    Jump();
}

void TutorialPlay::KickToPillar() {
    ClimbTo(Pad::Left, 6.5f);
    // The finger is down before the jump, so the kick already steers away from the wall. `ClimbTo`
    // presses the same button and then lifts it.
    Down(Pad::Right);
    Jump();
    ClimbTo(Pad::Right, 9.2f);
    RunTo(0.0f);
    Settle();
    Jump();
}

void TutorialPlay::Stomp() {
    const Monster& monster = Find<Monster_Tutorial>();
    RunTo(0.3f);
    const auto monsterX = [&monster] { return monster.Object().Position().x - TutorialScene::kCentreX; };
    EXPECT_TRUE(StepUntil([&] { return monsterX() < 1.5f; }));
    Jump();
    StepSeconds(kRise / 2);
    // The monster's place is read once, at this moment; the hero does not follow it further.
    RunTo(monsterX());
    EXPECT_TRUE(StepUntil([&monster] { return monster.IsDeath(); }, 1.0f));
    Settle();
    ClimbTo(Pad::Right, 13.4f);
}

void TutorialPlay::OpenCheckPoint() {
    RunTo(0.0f);
    Settle();
    for (int bounce = 0; bounce < 2; ++bounce) {
        Jump();
        Settle();
    }
    RunTo(-content::kPriceBoxX);
    Settle();
    Jump();
    Settle();
    ClimbTo(Pad::Right, 18.9f);
}

void TutorialPlay::BuyShield() {
    RunTo(-content::kPriceBoxX);
    Jump();
    StepSeconds(kRise);
    ClimbTo(Pad::Left, 22.9f);
}

void TutorialPlay::DodgeSpikes() {
    ClimbTo(Pad::Right, 25.3f);
    Down(Pad::Left);
    Jump();
    RunTo(-0.8f);
    Settle();
    Down(Pad::Left);
    Jump();
    ClimbTo(Pad::Left, 29.9f);
}

}  // namespace brimblet::test
