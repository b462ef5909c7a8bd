#pragma once

#include <string_view>

#include "utility/Countdown.h"
#include "utility/Engine.h"

/// The hub through which the subsystems meet. It keeps no subscribers: each event names its listeners and
/// calls them in a fixed order. Events and values need the scene's hero and round state; a camera, music,
/// style switcher, tutorial or sound pool that the scene lacks is skipped.
namespace brimblet::BigBridge {

inline constexpr float AUDIO_RADIUS = 10.0f;
/// The gravity of the hero's own movement.
inline constexpr float G = -18.0f;
inline constexpr float HIDE_DEPTH = 1.0f;
inline constexpr float CAM_BOTTOM_OFFSET_HERO = 8.0f;
inline constexpr float SINGLE_LEVEL_HEIGHT = 22.0f;
inline constexpr float SINGLE_LEVEL_SCENE_HEIGHT = 16.0f;

namespace Event {

// The shield and super mode belong to the process: a scene load does not reset them.

/// The hero holds a shield.
inline bool isDoubleLife = false;
/// The hero is invulnerable, having just lost a shield.
inline bool isDoubleLifeSwitchBadass = false;
inline Countdown DoubleLifeSwitchBadassCountdown{3.0f};
inline bool isSuperMode = false;
inline Countdown superModeCountdown{10.0f};

/// Does nothing outside the scene "Game". Leaving the tutorial revives the hero at its checkpoint.
void SetTutorialMode(bool value);
/// Revives the hero at its checkpoint. Does nothing in a race.
void OnRetry();
void GetDoubleLife();
void ConsumeDoubleLife();
void OnCameraShake(float width, float time);
void SuperModeStart();
/// Something lethal has reached the hero. Super mode, a shield and invulnerability are weighed here.
void OnHeroDeath(std::string_view reason);
void OnHeroGetNewLevel(int level);
void OnHeroGetNewCheckPoint(int level, Vec3 position);
void OnHeroGetCoin(int count);

/// Every frame in which the button is held.
void PlayerTouchLeft();
void PlayerTouchRight();
/// The frame in which the button goes down.
void OnPlayerTouchLeft();
void OnPlayerTouchRight();
void OnPlayerTouchJumpAttack();

void OnAppLaunch();

}  // namespace Event

namespace Value {

float RoundTime();
/// (0, 0, 0) without a local hero.
Vec3 HeroPosition();
Vec3 LastCheckPointPosition();
int RoundMainState();
int HeroLevel();
int CheckPointLevel();

}  // namespace Value

namespace State {

bool ReadyForRetry();

}  // namespace State

namespace Audio {

void MonsterDeath(float volume);
void CoinGet();
void StoneClick(float volume);
void BulletClick(float volume);
void ButtonClick();

}  // namespace Audio

namespace Tool {

/// True when `position` is less than `limit` above or below the hero.
bool CheckIsInScreen(Vec3 position, float limit);
/// True when `position` is less than 8 below and less than 9 above the hero.
bool CheckIsInScreen(Vec3 position);

}  // namespace Tool

}  // namespace brimblet::BigBridge
