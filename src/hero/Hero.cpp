/*
 * Carries out the hero's input, death, revival, tutorial moves and contacts. Input goes straight
 * to the propeller. Hazards do not kill directly: they raise the death event, which calls Death
 * only if nothing protects the hero. Death and revival share ApplyDeathState, so whatever one
 * switches off the other switches on again. Another player's hero in a race skips the hazard,
 * field and shield steps.
 */
#include "hero/Hero.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Resources.h"
#include "engine/net/NetIdentity.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "hero/BigBridge.h"
#include "hero/GameProcess.h"
#include "hero/HeroPropeller.h"
#include "hero/level/LevelRoot.h"
#include "lan/NetHeroRPC.h"
#include "lan/NetSync.h"
#include "levels/tutorial/TutorialScene.h"
#include "objects/checkpoint/HitableBox.h"
#include "objects/movers/AntiGravityField.h"
#include "progress/Archive.h"
#include "services/SDKLinker.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

namespace brimblet {
namespace {

/// The hero is crushed in a gap narrower than this.
constexpr float kNarrowestGap = 0.48f;
constexpr float kAntiGravityForce = 36.0f;
constexpr Vec2 kMarkerToss{0.0f, 5.0f};
constexpr Vec3 kTutorialStart{TutorialScene::kCentreX, 0.0f, 0.0f};
constexpr int kMonsterScore = 200;

// Called for trigger and collision contacts alike, so a hazard works with either kind of collider.
void DieOfHazard(const SceneObject& touched) {
    if (touched.HasTag(tags::Bullet)) {
        BigBridge::Event::OnHeroDeath("bullet");
    } else if (touched.HasTag(tags::Saws)) {
        BigBridge::Event::OnHeroDeath("nail | saws");
    }
}

}  // namespace

void Hero::TouchLeft() {
    heroPropeller->TouchLeft();
}

void Hero::TouchRight() {
    heroPropeller->TouchRight();
}

void Hero::OnTouchLeft() {
    heroPropeller->OnTouchLeft();
}

void Hero::OnTouchRight() {
    heroPropeller->OnTouchRight();
}

void Hero::OnTouchJumpAttack() {
    heroPropeller->OnTouchJump();
}

void Hero::JumpOnMonsterHead() {
    heroPropeller->JumpOnMonsterHead();
}

void Hero::OnKillMonster() {
    if (netSync) netSync->CallCmdGetScore(kMonsterScore);
}

void Hero::Death(std::string_view reason) {
    // ApplyDeathState sets this flag at once, so a second hazard in the same frame adds no further
    // sound, marker or report.
    if (mIsDeath) return;
    ApplyDeathState(true);
    if (DeathAudio && Archive::Sound()) DeathAudio->Play();
    BigBridge::Event::OnCameraShake(kHitShakeWidth, kHitShakeTime);
    PlayDeathEffects();
    SDKLinker::AnalyticsLinker::DeathReason(reason);
    if (heroRPC) heroRPC->CallDeath();
}

void Hero::ResetStateToAlive(Vec3 position) {
    ApplyDeathState(false);
    // The depth of the given position is dropped: the hero revives at z = 0.
    mTransform().SetPosition({position.x, position.y, 0.0f});
    if (heroRPC) heroRPC->CallResetStateToAlive();
}

void Hero::ApplyDeathState(bool dead) {
    mIsDeath = dead;
    dead ? heroPropeller->StopWork() : heroPropeller->Reset();
    if (auto* sprite = mSpriteRenderer()) sprite->SetEnabled(!dead);
    if (auto* mesh = mMeshRenderer()) mesh->SetEnabled(!dead);
    ShowFace(!dead);
    // Cleared on death and on revival alike, so no field lifts the hero until a new trigger
    // contact begins.
    other = nullptr;
}

SceneObject* Hero::PlayDeathEffects() {
    mDeathParticle->Play();
    const auto rip = Resources<Template>::Find("RIP");
    // Without the template the burst still plays, but there is no marker and the caller gets null.
    if (!rip) return nullptr;
    SceneObject& marker = Spawn(*rip, {Object().Position()});
    marker.Get<Body>()->SetVelocity(kMarkerToss);
    const auto root = LevelRoot::rootTransform.find(GameProcess::Ins->HeroLevel());
    // A level without a registered root leaves the marker without a parent.
    if (root != LevelRoot::rootTransform.end()) marker.SetParent(&root->second->Object());
    return &marker;
}

Hero& Hero::SetTutorial(bool value) {
    mIsInTutorial = value;
    // Saved before the next statement moves the hero away; leaving the tutorial reads it back.
    if (value) lastPosition = Object().Position();
    mTransform().SetPosition(value ? kTutorialStart : lastPosition);
    return *this;
}

void Hero::OnWake() {
    netid = Object().Get<NetIdentity>();
    // A hero without a network identity is certainly the local one. One with an identity waits for
    // OnStart, where IsLocal decides whether it may claim the handle.
    if (!netid) Ins = this;
}

void Hero::OnStart() {
    // Only ever raises the flag. An archive without a shield does not lower it here.
    if (Archive::IsDoubleLife()) BigBridge::Event::isDoubleLife = true;
    heroRPC = Object().Get<NetHeroRPC>();
    netSync = Object().Get<NetSync>();
    if (!IsLocal()) {
        Object().SetLayer(layers::NetHero).SetTag(tags::NetHero);
        return;
    }
    if (netSync) netSync->CallCmdChangeSkin(Archive::HeroSkin());
    Ins = this;
}

void Hero::OnFrame() {
    PortalStep();
    RaceSkinStep();
    // The steps below raise deaths or drive the propeller, which only the owning player's hero may
    // do.
    if (!IsLocal()) return RemoteBlinkStep();
    CrushStep();
    AntiGravityStep();
    SuperModeStep();
    ShieldStep();
}

void Hero::OnTriggerBegin(const Contact& contact) {
    if (!IsLocal()) return;
    DieOfHazard(contact.other);
    if (contact.other.HasTag(tags::AntiGravityField)) other = contact.otherCollider;
    if (contact.other.HasTag(tags::UITrigger) || contact.other.HasTag(tags::TutorialUITrigger)) {
        if (auto* box = contact.other.Get<HitableBox>()) box->TriggerByHero();
        // The bounce follows from the tag alone, even if the object has no HitableBox.
        heroPropeller->JumpOnMonsterHead();
    }
}

void Hero::OnTriggerEnd(const Contact& contact) {
    // Fields may overlap: after entering A and then B, the end of contact with A must not switch
    // off B, which is the one remembered.
    if (other == &contact.otherCollider) other = nullptr;
}

void Hero::OnCollisionBegin(const Contact& contact) {
    if (IsLocal()) DieOfHazard(contact.other);
}

bool Hero::IsLocal() const {
    return !netid || netid->IsLocalPlayer();
}

void Hero::CrushStep() {
    const HeroPropeller::Edges& edges = heroPropeller->rayCheckPosition;
    // Either axis is enough: a floor at 1.0 and a ceiling at 1.4 leave 0.4 and crush the hero,
    // while a gap of 0.5 does not.
    if (edges.ceiling - edges.floor < kNarrowestGap || edges.right - edges.left < kNarrowestGap) {
        BigBridge::Event::OnHeroDeath("extrusion");
    }
}

void Hero::AntiGravityStep() {
    if (!inAntiGravity()) return;
    heroPropeller->verticalForceOutside = kAntiGravityForce;
    if (auto* field = other->Object().Get<AntiGravityField>()) field->OnHeroStay();
}

void Hero::ShowFace(bool shown) {
    if (FaceMeshObject) FaceMeshObject->SetActive(shown);
}

}  // namespace brimblet
