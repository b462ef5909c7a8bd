#include "hero/BigBridge.h"
#include "levels/tutorial/TutorialObjects.h"
#include "support/TutorialPlay.h"

namespace brimblet::test {
namespace {

using TutorialMonsterTest = TutorialPlay;

TEST_F(TutorialMonsterTest, OneThatDiesFarFromTheHeroStaysToBeRevived) {
    // Beyond the band around the hero, where any other monster vanishes the moment it dies.
    constexpr float kAboveBand = 10.0f;
    StartTutorial();
    const Handle<Monster_Tutorial> monster = Find<Monster_Tutorial>();
    const Vec3 start = monster->Object().Position();
    monster->mTransform().SetPosition({start.x, HeroAt().y + kAboveBand, start.z});
    ASSERT_FALSE(BigBridge::Tool::CheckIsInScreen(monster->Object().Position()));

    monster->Death(false);
    StepSeconds(5.0f);
    ASSERT_TRUE(monster);
    EXPECT_TRUE(monster->IsDeath());

    monster->RebornForTutorial();
    EXPECT_FALSE(monster->IsDeath());
    EXPECT_NEAR(monster->Object().Position().y, start.y, 0.1f);
}

}  // namespace
}  // namespace brimblet::test
