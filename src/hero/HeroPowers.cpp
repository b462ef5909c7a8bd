// The hero's shield, super mode and portal.
#include <cmath>

#include "engine/core/Resources.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Template.h"
#include "hero/BGM.h"
#include "hero/BigBridge.h"
#include "hero/DoubleLife.h"
#include "hero/Hero.h"
#include "hero/camera/CameraRenderImage.h"
#include "lan/NetHeroRPC.h"

namespace brimblet {
namespace {

namespace Event = BigBridge::Event;

// Blink hides the face for the first 0.1 of each period and shows it for the second 0.1.
constexpr float kFaceBlinkPeriod = 0.2f;

// These three are shares of super mode's time.
constexpr float kAuraBlinksBelow = 0.2f;
// With 0.10 of the time left the remainder is 0.01, under half the period, so the aura shows; with
// 0.08 left it is 0.02 and the aura hides.
constexpr float kAuraBlinkPeriod = 0.03f;
constexpr float kEffectFadesBelow = 0.125f;

constexpr float kEffectEasing = 0.2f;
constexpr float kEffectStrength = 0.2f;

constexpr float kPortalGrowthExponent = 0.4f;
/// The share of the portal's time that is left when it takes the hero.
constexpr float kPortalTakesBelow = 0.6f;

}  // namespace

void Hero::OnGetDoubleLife() {
    if (heroRPC) heroRPC->CallCmdGetShiled();
}

void Hero::ShowShield() {
    if (!doubleLifeObject) doubleLifeObject = Attach("DoubleLife");
}

// Returns whether there was a shield to burst. Dropping the handle lets a later ShowShield attach
// a new one.
bool Hero::BurstShield() {
    if (!doubleLifeObject) return false;
    doubleLifeObject->Get<DoubleLife>()->ConsumeDoubleLife();
    doubleLifeObject = nullptr;
    return true;
}

void Hero::ConsumeDoubleLife() {
    BurstShield();
    if (heroRPC) heroRPC->CallCmdShiledConsume();
}

void Hero::ShieldStep() {
    if (Event::isDoubleLife) ShowShield();
    if (Event::isDoubleLifeSwitchBadass) {
        Event::isDoubleLifeSwitchBadass = Blink(Event::DoubleLifeSwitchBadassCountdown);
    }
    if (Device::IsDebugBuild() && Input::KeyWentDown(Key::E)) Event::GetDoubleLife();
}

void Hero::RemoteBlinkStep() {
    if (heroRPC && heroRPC->isDoubleLifeSwitchBadass) {
        heroRPC->isDoubleLifeSwitchBadass = Blink(heroRPC->doubleLifeSwitchBadassCountdown);
    }
}

// Returns true while the blinking must go on; callers store that in their flag. Unless the hero is
// dead, the last call finds the countdown over and shows the face, so it cannot stay hidden.
bool Hero::Blink(const Countdown& invulnerability) {
    // A copy blinks a little later than its player's hero, which may have died by then.
    if (mIsDeath) return false;
    const bool over = invulnerability.IsCountdownOver();
    ShowFace(over || std::fmod(Clock::Now(), kFaceBlinkPeriod) > kFaceBlinkPeriod / 2);
    return !over;
}

void Hero::OnHeroGetSuperMode() {
    if (heroRPC) heroRPC->CallCmdSuperModeStart();
}

void Hero::ShowSuperMode(bool shown) {
    if (shown && !superModeObject) superModeObject = Attach("SuperModePrefab");
    if (superModeObject) superModeObject->SetActive(shown);
}

void Hero::SuperModeStep() {
    if (!Event::isSuperMode) return;
    const float left = Event::superModeCountdown.TimeLeftRatio();
    if (Event::superModeCountdown.IsCountdownOver()) {
        Event::isSuperMode = false;
        if (BGM::Ins) BGM::Ins->SetSuperMode(false);
        ShowSuperMode(false);
        if (heroRPC) heroRPC->CallCmdSuperModeEnd();
    } else {
        ShowSuperMode(left >= kAuraBlinksBelow || std::fmod(left, kAuraBlinkPeriod) < kAuraBlinkPeriod / 2);
    }
    // Each step closes a fifth of the gap to the target, which is 1 until an eighth of the time is
    // left and then falls to 0. From 1 toward a target of 0.5, the ratio goes to 0.9.
    currentSuperRatio += (Clamp01(left / kEffectFadesBelow) - currentSuperRatio) * kEffectEasing;
    if (CameraRenderImage::Ins)
        CameraRenderImage::Ins->SetSuperModeRatio(kEffectStrength * currentSuperRatio);
}

void Hero::PortalTo(Vec3 target) {
    portalPosition = target;
    portalCountdown.FlushLastTime();
    if (!heroPortalObject) {
        heroPortalObject = Attach("heroPortal");
        // Zero size keeps a new portal from showing at full size before PortalStep first scales
        // it.
        heroPortalObject->GetTransform().SetLocalScale(Vec3{0.0f});
    }
    heroPortalObject->SetActive(true);
}

void Hero::PortalStep() {
    if (!heroPortalObject || !heroPortalObject->ActiveSelf()) return;
    if (portalCountdown.IsCountdownOver()) {
        heroPortalObject->SetActive(false);
        return;
    }
    const float left = Clamp01(portalCountdown.TimeLeftRatio());
    // The portal grows until half its time is left and then shrinks: with 0.75 left, 1 - |1 - 1.5|
    // is 0.5, and 0.5 to the power 0.4 gives a size of about 0.76.
    const float size = std::pow(1.0f - std::abs(1.0f - 2.0f * left), kPortalGrowthExponent);
    heroPortalObject->GetTransform().SetLocalScale(Vec3{size});

    if (!portalPosition || left >= kPortalTakesBelow) return;
    const Vec3 target = *portalPosition;
    // Cleared before the move, so each PortalTo takes the hero at most once while the portal plays
    // on.
    portalPosition.reset();
    // This move only lifts: a hero at the target's height or above it stays where it is.
    if (BigBridge::Value::HeroPosition().y < target.y) mTransform().SetPosition(target);
    if (Ins && Ins->IsDeath()) Ins->ResetStateToAlive(target);
}

SceneObject& Hero::Attach(std::string_view path) {
    return Spawn(*Resources<Template>::Load(path), {.parent = &Object()});
}

}  // namespace brimblet
