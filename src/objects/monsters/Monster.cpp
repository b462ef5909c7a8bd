/*
 * Decides what a contact does to a monster and carries out its death. Contacts are sorted by tag:
 * a hero's touch either kills the monster or is reported as the hero's death, and a pushed block
 * kills if it is fast enough. Death then settles the count, the coins and the body in a fixed
 * order before ChildDeath and RelayDeath. OnFrame calls ChildUpdate for the living and drifts the
 * dead. Monsters share monsterCount, whose entry for a level is erased when its count runs out.
 */
#include "objects/monsters/Monster.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "hero/BigBridge.h"
#include "hero/Hero.h"
#include "objects/blocks/FreedomPush.h"
#include "objects/coins/CoinRagePool.h"
#include "progress/Achievement.h"
#include "progress/Archive.h"
#include "progress/QuestManager.h"
#include "utility/OtherTool.h"
#include "utility/QyvMath.h"
#include "utility/Tags.h"
#include "utility/VectorTool.h"

namespace brimblet {
namespace {

constexpr float kHeroHalfHeight = 0.25f;
/// How far below the top of the head the hero's feet may be in a stomp.
constexpr float kStompTolerance = 0.3f;
constexpr float kSquash = 0.5f;
constexpr float kLethalPushSpeed = 1.0f;

constexpr Vec2 kCorpseHop{0.0f, 4.0f};
/// Toward the viewer, so that it falls in front of the blocks.
constexpr float kCorpseDrift = -3.0f;
constexpr float kCorpseSeconds = 4.0f;

int DrawCoinCount() {
    constexpr float kLuckAtBottom = 0.05f;
    constexpr float kLuckHighUp = 0.02f;
    constexpr float kHighUpLevel = 100.0f;
    constexpr int kUsualCoins = 3;
    constexpr int kLuckyCoins = 15;
    constexpr int kLevelsPerExtraCoin = 50;
    constexpr int kMostExtraCoins = 2;

    const float climbed = Clamp01(static_cast<float>(BigBridge::Value::HeroLevel()) / kHighUpLevel);
    // The chance falls from 5 percent at level 0 to 2 percent at level 100 and above; at level 50
    // it is 3.5.
    const bool lucky = OtherTool::RandomSuccess(QyvMath::Lerp(kLuckAtBottom, kLuckHighUp, climbed));
    // A checkpoint level of 120 gives 2 extra, so the burst has 5 coins, or 17 with luck.
    const int extra = std::min(Archive::CheckPointLevel() / kLevelsPerExtraCoin, kMostExtraCoins);
    return extra + (lucky && Archive::HasTutorial() ? kLuckyCoins : kUsualCoins);
}

void ForgetCountsWithEachScene() {
    static bool connected = false;
    // The counts are static and shared, so one connection serves however many monsters wake.
    if (!std::exchange(connected, true)) World::SceneEnding().Connect([] { Monster::monsterCount.clear(); });
}

}  // namespace

void Monster::OnWake() {
    positionAtStart = Object().Position();
    ForgetCountsWithEachScene();
}

void Monster::OnStart() {
    // A race's relay may have killed it before its first frame.
    if (!mIsDeath) SignToDOL();
}

void Monster::OnFrame() {
    if (mIsDeath) {
        // Over the 4 seconds that a corpse usually lasts, this adds up to 12 units.
        mTransform().SetPosition(VectorTool::OffsetZ(Object().Position(), kCorpseDrift * Clock::Delta()));
    } else {
        ChildUpdate();
    }
}

Monster& Monster::SetLevel(int value) {
    myLevel = value;
    return *this;
}

Monster& Monster::CountOnLevel(int level) {
    // SetLevel alone would leave the monster out of the count. A level's first monster creates the
    // entry, which starts at 0.
    ++monsterCount[level];
    return SetLevel(level);
}

std::optional<Vec3> Monster::ChaseTarget() const {
    return BigBridge::Value::HeroPosition();
}

void Monster::OnCollisionBegin(const Contact& contact) {
    if (contact.other.HasTag(tags::Push)) {
        CollisionByPush(contact);
    } else {
        Touch(contact);
    }
}

void Monster::Touch(const Contact& contact) {
    // An earlier contact of the same step may have killed it.
    if (mIsDeath) return;
    if (contact.other.HasTag(tags::Hero)) {
        CollisionByHero(contact);
    } else if (contact.other.HasTag(tags::Bullet)) {
        CollisionByBullet();
    } else if (contact.other.HasTag(tags::Saws)) {
        CollisionBySaws();
    }
}

bool Monster::IsStomp(float ownY, float heroY) const {
    // With a Height of 1 and the monster at 0, the feet must be above 0.2, so the hero's centre
    // must be above 0.45.
    return ownY + Height * 0.5f - kStompTolerance < heroY - kHeroHalfHeight;
}

bool Monster::IsHeroOnMyHead() const {
    return IsStomp(Object().Position().y, BigBridge::Value::HeroPosition().y);
}

void Monster::CollisionByHero(const Contact& contact) {
    const bool superMode = BigBridge::Event::isSuperMode;
    // Judged where they met: by the end of the step a fast hero has slid down the monster's side.
    if (!superMode && !IsStomp(contact.position.y, contact.otherPosition.y)) {
        BigBridge::Event::OnHeroDeath(Object().Name());
        return;
    }
    Achievement::OnKillMonster();
    if (!superMode) Hero::Ins->JumpOnMonsterHead();
    Hero::Ins->OnKillMonster();
    Death(true);
    QuestManager::OnKillMonster();
    SetSquashed(true);
}

void Monster::CollisionByPush(const Contact& collision) {
    // The tag alone is not enough: a block without FreedomPush does not kill, and neither does one
    // at rest.
    if (collision.other.Get<FreedomPush>() == nullptr) return;
    const Body* block = collision.otherCollider.AttachedBody();
    if (block != nullptr && Magnitude(block->Velocity()) > kLethalPushSpeed) Death(false);
}

void Monster::Death(bool killByHero) {
    // CollisionByPush does not check for an earlier death and relies on this. A second pass would
    // lower the count and pay coins again.
    if (mIsDeath) return;
    LeaveLevelCount();
    UnsignFromDOL();
    BurstCoins(killByHero);
    mIsDeath = true;
    // There is no return here, so a monster that dies off screen still goes through the steps
    // below, the relay included.
    if (!IsRevivable() && !BigBridge::Tool::CheckIsInScreen(Object().Position())) Del();
    SetSolid(false);
    if (Body* body = mRigidbody2D()) body->SetVelocity(kCorpseHop);
    if (const float volume = Loudness(); volume > 0.0f) BigBridge::Audio::MonsterDeath(volume);
    if (deathParticle) deathParticle->Play();
    // Comes after the hop, so that a subclass can replace the velocity, as Flyer does.
    ChildDeath();
    RelayDeath();
    const bool inTutorial = Hero::Ins && Hero::Ins->IsInTutorial();
    // A monster that can be revived, or that dies in the tutorial, gets no timed removal.
    if (!IsRevivable() && !inTutorial) After(kCorpseSeconds, &Monster::Del);
}

void Monster::LeaveLevelCount() const {
    const auto entry = monsterCount.find(myLevel);
    // From 2, the first death leaves 1 and returns; the second reaches 0 and goes on. A level
    // without an entry returns at once and reports nothing.
    if (entry == monsterCount.end() || --entry->second > 0) return;
    // The missing entry marks the level as cleared, and Monster_AirGhostBigger tests for it.
    monsterCount.erase(entry);
    QuestManager::OnKillAllMonsterOfLevel();
}

void Monster::BurstCoins(bool toHero) const {
    if (CoinRagePool::Ins) CoinRagePool::Ins->Burst(Object().Position(), DrawCoinCount(), toHero);
}

void Monster::RebornForTutorial() {
    // Takes back what Death did to the registration, the flag, the shape and the collider.
    SignToDOL();
    mIsDeath = false;
    if (bodyMeshRenderer) bodyMeshRenderer->SetEnabled(true);
    // Does nothing after a death that did not squash the body.
    SetSquashed(false);
    SetSolid(true);
    // It has been falling since it died, and would go through its floor at that speed.
    if (Body* body = mRigidbody2D()) body->SetKinematic(false).SetVelocity({0.0f, 0.0f});
    if (positionAtStart) mTransform().SetPosition(*positionAtStart);
}

void Monster::SetSolid(bool solid) const {
    if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(solid);
}

void Monster::SetSquashed(bool squashed) {
    // The exchange stores the new state and returns the old one, so the scale changes only when
    // the state does. Two squashes in a row would otherwise leave a quarter of the height, and a
    // single undo would restore only half.
    if (!bodyTransform || std::exchange(mSquashed, squashed) == squashed) return;
    const float factor = squashed ? kSquash : 1.0f / kSquash;
    bodyTransform->SetLocalScale(bodyTransform->LocalScale() * Vec3{1.0f, factor, 1.0f});
}

}  // namespace brimblet
