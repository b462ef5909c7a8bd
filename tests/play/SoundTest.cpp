/*
 * Records the game's output and checks that a jump is heard with sound on and not with it off.
 * Music is turned off first, and silence awaited, so that nothing else can pass for the jump.
 */
#include "progress/Archive.h"
#include "support/PlayTest.h"
#include "support/Recording.h"

namespace brimblet::test {
namespace {

class SoundTest : public PlayTest {
protected:
    Recording recording;
};

TEST_F(SoundTest, AJumpIsHeardUnlessSoundIsOff) {
    Boot();
    Archive::SetMusic(false);
    StartInEmptyShaft();
    ASSERT_TRUE(recording.FallsSilent());
    ASSERT_TRUE(recording.StaysSilent());

    Jump();
    EXPECT_TRUE(recording.HearsSound());
    StepSeconds(2.0f);
    ASSERT_TRUE(recording.FallsSilent());

    Archive::SetSound(false);
    const float ground = HeroAt().y;
    Jump();
    // Shows that the hero did jump, so the silence has to come from the setting.
    EXPECT_GT(HeroAt().y, ground);
    EXPECT_TRUE(recording.StaysSilent());
}

}  // namespace
}  // namespace brimblet::test
