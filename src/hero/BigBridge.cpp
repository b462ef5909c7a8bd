/*
 * Passes game events, queries and sounds on to the singletons that act on them, so that callers
 * need to know none of those. An event is a plain sequence of calls whose order often matters,
 * since a later call may read what an earlier one changed. Lethal hits are filtered here through
 * the super mode, shield and invulnerability flags before the hero, the round state and the
 * achievements hear of a death.
 */
#include "hero/BigBridge.h"

#include <array>

#include "engine/scene/World.h"
#include "hero/BGM.h"
#include "hero/GameProcess.h"
#include "hero/Hero.h"
#include "hero/camera/CameraFollow.h"
#include "hero/camera/CameraShake.h"
#include "hero/level/TopLine.h"
#include "hero/style/ColorStyleSwitcher.h"
#include "lan/NetGameProcess.h"
#include "levels/map/RandomMap.h"
#include "levels/tutorial/TutorialScene.h"
#include "levels/tutorial/TutorialTopLine.h"
#include "levels/tutorial/TutorialUI.h"
#include "objects/checkpoint/CheckPoint.h"
#include "objects/pools/AudioPools.h"
#include "progress/Achievement.h"
#include "progress/Archive.h"
#include "progress/Counting.h"
#include "progress/QuestManager.h"
#include "services/SDKLinker.h"
#include "utility/SceneNames.h"

namespace brimblet::BigBridge {
namespace {

// N is deduced from the array when there is a message; the default of 0 lets a sound without one
// be played with no argument.
template <class SoundPool, std::size_t N = 0>
void PlayFrom(const std::array<float, N>& message = {}) {
    if (SoundPool::Ins) SoundPool::Ins->Leaping(message);
}

}  // namespace

void Event::SetTutorialMode(bool value) {
    if (World::SceneName() != scenes::Game) return;
    if (BGM::Ins) BGM::Ins->SetTutorialMode(value);
    Hero::Ins->SetTutorial(value);
    // The hero has already left tutorial mode, so the retry picks the round's checkpoint, which
    // replaces the position that SetTutorial has just restored. In a race the retry returns early
    // and the restored position stands.
    if (!value) OnRetry();
    if (CameraFollow::Ins) CameraFollow::Ins->SetTutorialMode(value);
    if (TutorialScene::Ins) {
        TutorialScene::Ins->Object().SetActive(value);
        TutorialScene::Ins->InitTutorial().SetTutorialLevel(0);
    }
    if (TutorialUI::Ins) TutorialUI::Ins->SetActive(value);
    TutorialTopLine::ResetCheckpoint();
}

void Event::OnRetry() {
    if (NetGameProcess::singleton) return;
    GameProcess::Ins->Retry();
    Hero::Ins->ResetStateToAlive(Hero::Ins->IsInTutorial() ? TutorialTopLine::CheckpointPosition
                                                           : Value::LastCheckPointPosition());
    TopLine::ResetAll();
}

// The archive keeps the shield as well as the flag, and Hero::OnStart raises the flag again from
// there.
void Event::GetDoubleLife() {
    isDoubleLife = true;
    Archive::SetIsDoubleLife(true);
    Hero::Ins->OnGetDoubleLife();
}

void Event::ConsumeDoubleLife() {
    isDoubleLife = false;
    Archive::SetIsDoubleLife(false);
    isDoubleLifeSwitchBadass = true;
    DoubleLifeSwitchBadassCountdown.FlushLastTime();
    OnCameraShake(Hero::kHitShakeWidth, Hero::kHitShakeTime);
}

void Event::OnCameraShake(float width, float time) {
    if (CameraShake::Ins) CameraShake::Ins->Shake(width, time);
}

void Event::SuperModeStart() {
    // Raised first: from here on OnHeroDeath returns at once, so a hit in super mode does not cost
    // the shield either.
    isSuperMode = true;
    superModeCountdown.FlushLastTime();
    if (BGM::Ins) BGM::Ins->SetSuperMode(true);
    Hero::Ins->OnHeroGetSuperMode();
    if (ColorStyleSwitcher::Ins) ColorStyleSwitcher::Ins->SwitchToRandomExtraStyle();
}

void Event::OnHeroDeath(std::string_view reason) {
    if (isSuperMode) return;
    if (isDoubleLife) {
        Hero::Ins->ConsumeDoubleLife();
        ConsumeDoubleLife();
    }
    // Must follow the shield check. ConsumeDoubleLife has just raised this flag, and that is what
    // lets the hero survive the very hit that took the shield. Further hits also end here for as
    // long as the flag stands.
    if (isDoubleLifeSwitchBadass) return;

    Achievement::OnHeroDeath();
    Hero::Ins->Death(reason);
    GameProcess::Ins->OnHeroDeath();
    if (ColorStyleSwitcher::Ins) ColorStyleSwitcher::Ins->RandomExtraStyleReset();
}

void Event::OnHeroGetNewLevel(int level) {
    // Read before GetNewLevel, which sets the count back to zero; the quest at the end needs the
    // old value.
    const int deaths = GameProcess::Ins->DeathCountInSingleLevel();
    GameProcess::Ins->GetNewLevel(level);
    Achievement::OnThroughLevel();
    CheckPoint::SetCheckPointToLevel(level);
    // Only a new record counts here: with a highest level of 7, entering 7 again skips the block
    // and entering 8 runs it. The quest for a level without a death stands outside, so it can also
    // be met below the record.
    if (Archive::HighestLevel() < level) {
        QuestManager::OnComplateLevel();
        Archive::SetHighestLevel(level);
        SDKLinker::SocialLinker::ReportScore(Archive::HighestLevel());
        Achievement::OnGetNewLevel();
        SDKLinker::AnalyticsLinker::GetLevel(level);
    }
    if (deaths == 0) QuestManager::OnComplateLevelWithNoDeath();
}

void Event::OnHeroGetNewCheckPoint(int level, Vec3 position) {
    GameProcess::Ins->GetNewCheckPoint(level, position);
}

void Event::OnHeroGetCoin(int count) {
    Archive::SetCoin(CountUp(Archive::Coin(), count));
}

void Event::PlayerTouchLeft() {
    Hero::Ins->TouchLeft();
}

void Event::PlayerTouchRight() {
    Hero::Ins->TouchRight();
}

void Event::OnPlayerTouchLeft() {
    Hero::Ins->OnTouchLeft();
}

void Event::OnPlayerTouchRight() {
    Hero::Ins->OnTouchRight();
}

void Event::OnPlayerTouchJumpAttack() {
    Hero::Ins->OnTouchJumpAttack();
}

void Event::OnAppLaunch() {
    RandomMap::Init();
}

float Value::RoundTime() {
    return GameProcess::Ins->Time;
}

Vec3 Value::HeroPosition() {
    return Hero::Ins ? Hero::Ins->Object().Position() : Vec3{0.0f};
}

Vec3 Value::LastCheckPointPosition() {
    return GameProcess::Ins->LastCheckPointPosition();
}

int Value::RoundMainState() {
    return GameProcess::Ins->MainState();
}

int Value::HeroLevel() {
    return GameProcess::Ins->HeroLevel();
}

int Value::CheckPointLevel() {
    return GameProcess::Ins->CheckPointLevel();
}

bool State::ReadyForRetry() {
    return GameProcess::Ins->ReadyForRetry();
}

void Audio::MonsterDeath(float volume) {
    PlayFrom<MonsterDeathAudioPool>(std::array{volume});
}

void Audio::CoinGet() {
    PlayFrom<CoinGetAudioPool>();
}

void Audio::StoneClick(float volume) {
    PlayFrom<StoneClickAudioPool>(std::array{volume});
}

void Audio::BulletClick(float volume) {
    PlayFrom<BulletClickAudioPool>(std::array{volume});
}

void Audio::ButtonClick() {
    PlayFrom<ButtonClickAudioPool>();
}

// Compares heights only, and both bounds are exclusive: with the hero at y = 10 and a limit of 5,
// a position at 14.9 passes and one at 15 does not.
bool Tool::CheckIsInScreen(Vec3 position, float limit) {
    const float heroY = Value::HeroPosition().y;
    return heroY - limit < position.y && position.y < heroY + limit;
}

// The window is lopsided: with the hero at y = 20 it runs from 12 to 29.
bool Tool::CheckIsInScreen(Vec3 position) {
    constexpr float kAbove = 9.0f;
    const float heroY = Value::HeroPosition().y;
    return heroY - CAM_BOTTOM_OFFSET_HERO < position.y && position.y < heroY + kAbove;
}

}  // namespace brimblet::BigBridge
