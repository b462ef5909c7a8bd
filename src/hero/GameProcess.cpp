/*
 * Holds the round's state, which goes from playing to dead, after a short pause to ready for
 * retry, and back to playing on a retry. Events change it through the public methods, while each
 * frame adds game time and watches one key.
 */
#include "hero/GameProcess.h"

#include "engine/platform/Calendar.h"
#include "engine/platform/Input.h"
#include "hero/BigBridge.h"
#include "hero/Hero.h"
#include "hero/camera/CameraFollow.h"
#include "progress/Archive.h"
#include "services/SDKLinker.h"
#include "ui/GameSceneCoverUI.h"

namespace brimblet {
namespace {

constexpr float kDeathPause = 0.3f;

void ToggleTutorial() {
    BigBridge::Event::SetTutorialMode(!CameraFollow::Ins->IsTutorialMode());
}

}  // namespace

void GameProcess::GetNewLevel(int level) {
    mHeroLevel = level;
    mDeathCountInSingleLevel = 0;
}

void GameProcess::GetNewCheckPoint(int level, Vec3 position) {
    mCheckPointLevel = level;
    mLastCheckPointPosition = position;
}

void GameProcess::OnHeroDeath() {
    mMainState = kHeroDead;
    ++mDeathCountInSingleLevel;
    After(kDeathPause, &GameProcess::OnHeroDeathAnimPlayOver);
}

void GameProcess::OnHeroDeathAnimPlayOver() {
    // A death raised twice schedules this twice; the later call must not undo a retry made in between.
    if (mMainState == kHeroDead) mMainState = kReadyForRetry;
}

void GameProcess::Retry() {
    mMainState = kPlaying;
    // Levels above the checkpoint are given up: a hero on level 7 with its checkpoint on 5 is back
    // on 5. The death count stays, so a level finished after a retry is not deathless.
    mHeroLevel = mCheckPointLevel;
}

void GameProcess::OnWake() {
    Ins = this;
    mHeroLevel = mCheckPointLevel = Archive::CheckPointLevel();
}

void GameProcess::OnStart() {
    if (Hero::Ins) Hero::Ins->ChangeSkin(Archive::HeroSkin());
    ReportLevelsClimbed();
}

void GameProcess::OnFrame() {
    Time += Clock::Delta();
    if (Input::KeyWentDown(Key::M) && GameSceneCoverUI::Ins)
        GameSceneCoverUI::Ins->Play(Callback<>(ToggleTutorial));
}

void GameProcess::ReportLevelsClimbed() const {
    const DateTime now = Calendar::Now();
    if (Archive::LastLevelTrackTime().DayOfYear() == now.DayOfYear()) return;
    // With a stored start of 9 and the hero on 12 this reports 3, and 12 becomes the next
    // baseline.
    SDKLinker::AnalyticsLinker::ComplateLevelInOneDay(mHeroLevel - Archive::StartLevelYesterday());
    Archive::SetStartLevelYesterday(mHeroLevel);
    Archive::SetLastLevelTrackTime(now);
}

}  // namespace brimblet
