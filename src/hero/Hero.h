#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace engine {
class Collider;
class NetIdentity;
class ParticleSystem;
class SoundSource;
}  // namespace engine

namespace brimblet {

class HeroPropeller;
class NetHeroRPC;
class NetSync;

/// The climbing character's life: death and revival, shield, super mode, portal and skin. `HeroPropeller`
/// moves it. In a race every player's hero has a network identity, and the others' only show their look.
class Hero : public QyvBehaviour {
public:
    /// The local player's hero.
    static inline Handle<Hero> Ins;

    /// The camera shake of a death or a lost shield.
    static constexpr float kHitShakeWidth = 0.05f;
    static constexpr float kHitShakeTime = 0.5f;

    Handle<HeroPropeller> heroPropeller;
    Handle<ParticleSystem> mDeathParticle;
    /// Hidden while dead, blinking while invulnerable.
    Handle<SceneObject> FaceMeshObject;
    Handle<SoundSource> DeathAudio;

    bool IsDeath() const { return mIsDeath; }
    /// Sets the flag alone, without any effect.
    void SetIsDeath(bool dead) { mIsDeath = dead; }
    bool IsInTutorial() const { return mIsInTutorial; }

    void TouchLeft();
    void TouchRight();
    void OnTouchLeft();
    void OnTouchRight();
    void OnTouchJumpAttack();
    void JumpOnMonsterHead();
    /// Scores in a race.
    void OnKillMonster();

    /// Does nothing to a dead hero. Hazards raise `BigBridge::Event::OnHeroDeath` instead.
    void Death(std::string_view reason);
    void ResetStateToAlive(Vec3 position);
    /// Stops and hides the hero as a dead one, or undoes that: no burst, marker, sound or message.
    void ApplyDeathState(bool dead);
    /// The burst and the "RIP" marker, which it returns and which goes with the segment of the round's level.
    SceneObject* PlayDeathEffects();

    /// Entering parks the hero in the tutorial area; leaving puts it back.
    Hero& SetTutorial(bool value);
    /// Returns the hero that wears the skin: a new one in single play, this one in a race.
    Hero& ChangeSkin(int index);
    /// The resource path of the look that a race hero copies.
    static std::string RaceSkinPath(int index);
    /// Opens a portal that, 0.4 s later, lifts a hero that is below `target` and revives a dead one there.
    void PortalTo(Vec3 target);

    void OnGetDoubleLife();
    void ConsumeDoubleLife();
    void OnHeroGetSuperMode();

    // The looks alone, which a race also shows on other players' heroes.
    void ShowShield();
    /// False if there was none to burst.
    bool BurstShield();
    void ShowSuperMode(bool shown);

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerBegin(const Contact& contact) override;
    void OnTriggerEnd(const Contact& contact) override;
    void OnCollisionBegin(const Contact& contact) override;

    bool IsLocal() const;
    bool inAntiGravity() const { return static_cast<bool>(other); }
    void PortalStep();
    void RaceSkinStep();
    void CrushStep();
    void AntiGravityStep();
    void SuperModeStep();
    void ShieldStep();
    void RemoteBlinkStep();
    /// Returns false, with the face shown again, once `invulnerability` is over. The dead stay hidden.
    bool Blink(const Countdown& invulnerability);
    void ShowFace(bool shown);
    /// Makes the template at that resource path a child of the hero.
    SceneObject& Attach(std::string_view path);
    Hero& ReplaceWithSkin(int index);
    void CopyRaceSkin(int index);

    Handle<NetIdentity> netid;
    Handle<NetHeroRPC> heroRPC;
    Handle<NetSync> netSync;
    int lastNetHeroSkin = -1;

    bool mIsDeath = false;
    bool mIsInTutorial = false;
    /// Where the hero was before the tutorial.
    Vec3 lastPosition{0.0f};
    /// The collider of the anti-gravity field that the hero is in.
    Handle<Collider> other;

    Handle<SceneObject> heroPortalObject;
    Countdown portalCountdown{1.0f};
    std::optional<Vec3> portalPosition;

    Handle<SceneObject> doubleLifeObject;
    Handle<SceneObject> superModeObject;
    float currentSuperRatio = 0.0f;
};

}  // namespace brimblet
