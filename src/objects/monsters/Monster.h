#pragma once

#include <map>
#include <optional>

#include "objects/DangerObject.h"

namespace engine {
class Drawable;
}

namespace brimblet {

/// Base of every monster: turns contacts into stomps and deaths, and runs the death that all kinds share.
/// A monster that kills the hero gives its object's name as the reason.
class Monster : public DangerObject {
public:
    /// Live monsters by level. A level's entry goes with its last monster, and all go with the scene.
    static inline std::map<int, int> monsterCount;

    int myLevel = -1;
    float Height = 0.3f;
    Handle<Drawable> bodyMeshRenderer;
    /// Squashed by a stomp.
    Handle<Transform> bodyTransform;
    Handle<ParticleSystem> deathParticle;

    bool IsDeath() const { return mIsDeath; }
    Monster& SetLevel(int value);
    /// `SetLevel`, and one more in that level's count: what a builder does with each monster it places.
    Monster& CountOnLevel(int level);

    bool IsHeroOnMyHead() const;
    /// Does nothing to a dead monster. The coins of one killed by the hero fly to the hero.
    void Death(bool killByHero);
    void Del() { Object().Destroy(); }
    /// Alive again, at rest and in shape, where it first stood.
    void RebornForTutorial();

protected:
    void OnStart() override;
    /// Every frame while it is alive.
    virtual void ChildUpdate() {}
    virtual void ChildDeath() {}
    virtual void CollisionByHero(const Contact& contact);
    virtual void CollisionByBullet() { Death(false); }
    virtual void CollisionBySaws() { Death(false); }
    virtual void CollisionByPush(const Contact& collision);

    /// Where the kinds that chase are headed, if anywhere.
    virtual std::optional<Vec3> ChaseTarget() const;
    /// Tells whoever holds another copy of this monster that it has died.
    virtual void RelayDeath() {}
    /// True for one that is needed again after its death, and so is never removed.
    virtual bool IsRevivable() const { return false; }

private:
    void OnWake() override;
    void OnFrame() override;
    void OnCollisionBegin(const Contact& contact) override;
    void OnTriggerBegin(const Contact& contact) override { Touch(contact); }

    void Touch(const Contact& contact);
    bool IsStomp(float ownY, float heroY) const;
    void LeaveLevelCount() const;
    void BurstCoins(bool toHero) const;
    void SetSolid(bool solid) const;
    void SetSquashed(bool squashed);

    bool mIsDeath = false;
    bool mSquashed = false;
    /// Empty until it wakes.
    std::optional<Vec3> positionAtStart;
};

}  // namespace brimblet
