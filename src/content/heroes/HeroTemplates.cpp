#include "content/heroes/HeroTemplates.h"

#include "content/Sounds.h"
#include "content/heroes/HeroCatalog.h"
#include "content/heroes/HeroLook.h"
#include "content/look/Effects.h"
#include "content/look/Materials.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "hero/Hero.h"
#include "hero/HeroPropeller.h"
#include "hero/MeshJam.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

namespace brimblet::content {
namespace {

/// A circle, because a box would catch on every seam of a wall; just small enough for a gap of one cell.
constexpr float kRadius = 0.235f;
/// The check points lie just inside whatever the hero touches.
constexpr float kCheckDistance = 0.26f;
/// Any longer and the rays of one side would find the surfaces of the next, which reads as a crush.
constexpr float kCheckHalfLength = 0.18f;

CheckPoints AddCheckPoints(SceneObject& hero, const std::string& name, Vec2 outward) {
    const Vec2 middle = outward * kCheckDistance;
    const Vec2 along = Vec2{std::abs(outward.y), std::abs(outward.x)} * kCheckHalfLength;
    return {hero.AddChild(name + " 0", {middle - along, 0.0f}).GetTransform(),
            hero.AddChild(name + " 1", {middle + along, 0.0f}).GetTransform()};
}

HeroPropeller& AddPropeller(SceneObject& hero, SceneObject& mesh) {
    auto& propeller = hero.Add<HeroPropeller>();
    propeller.mFootCheckPoint = AddCheckPoints(hero, "Foot", {0, -1});
    propeller.mLeftHandCheckPoint = AddCheckPoints(hero, "Left Hand", {-1, 0});
    propeller.mRightHandCheckPoint = AddCheckPoints(hero, "Right Hand", {1, 0});
    propeller.mHeadCheckPoint = AddCheckPoints(hero, "Head", {0, 1});
    propeller.mBodyObject = mesh.GetTransform();
    propeller.meshJam = mesh.Add<MeshJam>();
    propeller.meshJam->meshSize = kHeroBodySize;

    SceneObject& feet = hero.AddChild("Air Jump Particle", {0.0f, -kRadius, 0.0f});
    propeller.airJumpParticle = AddPuff(feet, materials::Particle());
    propeller.jumpAudio = AddSound(feet, Sound::Jump);
    return propeller;
}

}  // namespace

void BuildHero(SceneObject& hero, int skin) {
    hero.SetTag(tags::Hero).SetLayer(layers::Hero);
    hero.Add<Body>(BodySettings{.gravityScale = 0.0f, .bullet = true, .frozen = {.rotation = true}});
    hero.Add<CircleCollider>(kRadius).SetFriction(0.0f);

    auto& life = hero.Add<Hero>();
    life.FaceMeshObject = AddHeroLook(hero, skin);
    life.heroPropeller = AddPropeller(hero, *life.FaceMeshObject);

    SceneObject& burst = hero.AddChild("Death Particle System");
    life.mDeathParticle = AddBurst(burst, nullptr);
    life.mDeathParticle->settings.startColor = HeroCatalog()[static_cast<std::size_t>(skin)].body;
    life.DeathAudio = AddSound(burst, Sound::Death);
}

Template HeroTemplate(int skin) {
    return {"Hero", [skin](SceneObject& hero) { BuildHero(hero, skin); }};
}

}  // namespace brimblet::content
