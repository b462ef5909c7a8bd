/*
 * Loads a scene with just the music and the sound pools, runs it frame by frame and checks when,
 * how loud and at what pitch things play. Timing is read from the frame clock and the sources'
 * state, while silence and sound are judged by a Recording of the output. The settings in Archive
 * are written before the scene is loaded, and a later change of the music setting is also passed
 * on to BGM.
 */
#include <vector>

#include <gmock/gmock.h>

#include "content/Sounds.h"
#include "engine/scene/World.h"
#include "hero/BGM.h"
#include "objects/pools/AudioPools.h"
#include "progress/Archive.h"
#include "support/Recording.h"

namespace brimblet {
namespace {

using content::Sound;

void LoadSoundScene(bool music, bool sound) {
    Archive::SetMusic(music);
    Archive::SetSound(sound);
    World::RegisterScene("Sounds", [] {
        content::AddMusic();
        content::AddSoundPools();
    });
    World::LoadSceneNow("Sounds");
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) World::RunFrame();
}

/// How long the music goes on playing, or resting.
double SecondsUntilMusicChanges() {
    const SoundSource& source = *BGM::Ins->mAudioSource();
    const bool playing = source.IsPlaying();
    // The limit of 600 seconds ends the loop if the music never changes state, and the caller's
    // comparison then fails instead of hanging.
    const double start = Clock::PreciseNow();
    while (source.IsPlaying() == playing && Clock::PreciseNow() - start < 600.0) World::RunFrame();
    return Clock::PreciseNow() - start;
}

TEST(Sounds, EveryClipCanBeRead) {
    // Relies on Music being the last enumerator; a sound added after it would not be tested.
    for (int sound = 0; sound <= static_cast<int>(Sound::Music); ++sound) {
        EXPECT_GT(content::ClipOf(static_cast<Sound>(sound)).Length(), 0.0) << sound;
    }
}

TEST(Music, RestsAfterEachPlayingAndHurriesInSuperMode) {
    constexpr double kSlack = 0.05;
    const double length = content::ClipOf(Sound::Music).Length();
    LoadSoundScene(true, true);
    RunFrames(600);
    Clock::SetTimeScale(0.0f);
    // These frames pass at time scale zero and must use up none of the clip: only the ten seconds
    // from the first 600 frames are missing from the remainder below.
    RunFrames(600);
    Clock::SetTimeScale(1.0f);
    RunFrames(1);
    EXPECT_NEAR(SecondsUntilMusicChanges(), length - 10.0, kSlack);
    EXPECT_NEAR(SecondsUntilMusicChanges(), 5.0, kSlack);

    BGM::Ins->SetSuperMode(true);
    // Super mode plays at 1.2 times the speed, so a clip of 60 seconds would last 50, and the rest
    // after it shrinks from five seconds to one.
    EXPECT_NEAR(SecondsUntilMusicChanges(), length / 1.2, kSlack);
    EXPECT_NEAR(SecondsUntilMusicChanges(), 1.0, kSlack);
}

TEST(Music, IsSilencedByPausingAndByTheTutorial) {
    Recording recording;
    LoadSoundScene(true, true);
    ASSERT_TRUE(recording.HearsSound());

    Clock::SetTimeScale(0.0f);
    // The pause is noticed while a frame runs, so one has to pass before listening.
    RunFrames(1);
    EXPECT_TRUE(recording.FallsSilent());
    Clock::SetTimeScale(1.0f);
    RunFrames(1);
    EXPECT_TRUE(recording.HearsSound());

    BGM::Ins->SetTutorialMode(true);
    RunFrames(600);
    EXPECT_TRUE(recording.FallsSilent());
    BGM::Ins->SetTutorialMode(false);
    EXPECT_TRUE(recording.HearsSound());
}

TEST(Sounds, EachSettingSilencesItsOwnKind) {
    Recording recording;
    LoadSoundScene(false, true);
    RunFrames(600);
    EXPECT_TRUE(recording.StaysSilent());
    ButtonClickAudioPool::Ins->Leaping({});
    EXPECT_TRUE(recording.HearsSound());
    EXPECT_TRUE(recording.FallsSilent());

    Archive::SetSound(false);
    // Covers a single source as well as the pools, which must all obey the setting.
    content::AddSound(World::Create("Gift"), Sound::GiftBurst).Play();
    MonsterDeathAudioPool::Ins->Leaping({1.0f});
    CoinGetAudioPool::Ins->Leaping({});
    RunFrames(1);
    EXPECT_TRUE(recording.StaysSilent());

    Archive::SetMusic(true);
    BGM::Ins->OnMusicChange(true);
    EXPECT_TRUE(recording.HearsSound());
    Archive::SetMusic(false);
    BGM::Ins->OnMusicChange(false);
    EXPECT_TRUE(recording.FallsSilent());
}

TEST(SoundPools, AnEmptyRequestKeepsTheUnitsLastVolume) {
    LoadSoundScene(false, true);
    // With a single unit the second request has to reuse the one that was given the volume 0.25.
    StoneClickAudioPool::Ins->mPoolSize = 1;
    StoneClickAudioPool::Ins->Leaping({0.25f});
    RunFrames(60);
    StoneClickAudioPool::Ins->Leaping({});
    const auto& source = *StoneClickAudioPool::Ins->Object().GetInChildren<SoundSource>();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.25f);
}

TEST(SoundPools, ABurstOfCoinsIsARisingRunAndALateCoinStartsOver) {
    LoadSoundScene(false, true);
    CoinGetAudioPool& pool = *CoinGetAudioPool::Ins;
    // The pool has room for all 13 coins, so no unit is reused and each keeps the pitch it was
    // given.
    pool.mPoolSize = 20;
    for (int coin = 0; coin < 12; ++coin) pool.Leaping({});
    RunFrames(10);
    // Twelve requests came at once, yet only two units exist after ten frames: the burst is spread
    // out over time.
    EXPECT_EQ(pool.Object().Children().size(), 2U);
    RunFrames(140);
    pool.Leaping({});
    RunFrames(1);

    std::vector<float> pitches;
    for (const SceneObject* unit : pool.Object().Children())
        pitches.push_back(unit->Get<SoundSource>()->Pitch());
    // The pitch climbs by 0.02 a coin from 0.95, reaches 1.15 at the eleventh and stays there for
    // the twelfth. The thirteenth came after the pause and begins at 0.95 again.
    EXPECT_THAT(pitches, testing::Pointwise(testing::FloatNear(1e-4f),
                                            {0.95f, 0.97f, 0.99f, 1.01f, 1.03f, 1.05f, 1.07f, 1.09f, 1.11f,
                                             1.13f, 1.15f, 1.15f, 0.95f}));
}

}  // namespace
}  // namespace brimblet
