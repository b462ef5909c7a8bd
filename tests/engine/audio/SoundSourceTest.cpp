/*
 * Checks that a SoundSource keeps its playing state by counting frames, not by asking the sound
 * device, so that it ends on time even without one. Most tests step the world and look at
 * IsPlaying; the loop test also listens to the real output through a Recording.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/SoundSource.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/World.h"
#include "support/Recording.h"

namespace engine {
namespace {

SoundSource& OneSecondSource() {
    return World::Create("Source").Add<SoundSource>(SoundClip("sounds/laser.flac"));
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) World::RunFrame();
}

int FramesUntilOver(const SoundSource& source) {
    int frames = 0;
    // The cap keeps a source that never ends from hanging the test.
    for (; source.IsPlaying() && frames < 1000; ++frames) World::RunFrame();
    return frames;
}

TEST(SoundSource, LastsByTheFrameClockThroughPausesAndChangesOfPitch) {
    SoundSource& source = OneSecondSource();
    source.Play();
    EXPECT_EQ(FramesUntilOver(source), 60);

    source.Play();
    RunFrames(20);
    source.Pause();
    RunFrames(100);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    RunFrames(10);
    source.SetPitch(2.0f);
    // The 20 and 10 frames at normal pitch leave 30 of the 60, which pass in 15 at double pitch.
    EXPECT_EQ(FramesUntilOver(source), 15);
}

TEST(SoundSource, ResumingRevivesNothingFinishedStoppedOrDisabled) {
    SoundSource& source = OneSecondSource();
    source.Play();
    // One frame more than the clip lasts, so it has finished before Pause is called.
    RunFrames(61);
    source.Pause();
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Pause();
    source.Stop();
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Pause();
    source.SetEnabled(false);
    source.Play();
    source.SetEnabled(true);
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(SoundSource, AFileThatIsNoSoundNeverPlays) {
    // The path names a folder, and looping must not keep the empty clip alive.
    SoundSource& source = OneSecondSource().SetClip(SoundClip("sounds")).SetLoop(true);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(SoundSource, PlaysOnWithoutADevice) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    SoundSource& source = OneSecondSource();
    source.Play();
    EXPECT_EQ(FramesUntilOver(source), 60);
    Speaker::Close();
}

TEST(SoundSource, ALoopSoundsUntilItsObjectGoes) {
    Recording recording;
    SoundSource& source = OneSecondSource().SetLoop(true);
    source.Play();
    for (int tenth = 0; tenth < 15; ++tenth) ASSERT_TRUE(recording.HearsSound()) << tenth;
    // One and a half times the clip's 60 frames, so only looping can keep it playing.
    RunFrames(90);
    EXPECT_TRUE(source.IsPlaying());

    source.SetVolume(0.0f);
    EXPECT_TRUE(recording.FallsSilent());
    source.SetVolume(0.2f);
    EXPECT_TRUE(recording.HearsSound());
    source.Object().Destroy();
    RunFrames(1);
    EXPECT_TRUE(recording.FallsSilent());
}

}  // namespace
}  // namespace engine
