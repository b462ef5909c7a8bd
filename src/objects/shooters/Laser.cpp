/*
 * Stretches the gun's single shot into a beam that burns over many frames. `Fire` only lights the
 * line; from then on `OnFrame` casts the ray, kills what it hits and adjusts the sound until the
 * burning share of the cycle is over. The line's enabled flag is the burning state itself, so
 * there is no second flag to keep in step. `GoDark` ends the line, particles, sound and DOL entry
 * together.
 */
#include "objects/shooters/Laser.h"

#include <cmath>

#include "engine/audio/SoundSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "hero/BigBridge.h"
#include "objects/monsters/Monster.h"
#include "objects/projectiles/Bullet.h"
#include "progress/Archive.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

namespace brimblet {
namespace {

// With a cycle of 2 seconds the beam burns for about the first 0.6.
constexpr float kBurningShare = 0.3f;
constexpr int kBeamEnd = 1;
/// Coins, nails, fields and pick-ups let the beam through.
constexpr LayerMask kStopsBeam = layers::kSolid | MaskOf(layers::Hero, layers::NetHero, layers::Monster,
                                                         layers::Ghost, layers::Shot, layers::Bomb);

void Scorch(const SceneObject& target) {
    if (target.HasTag(tags::Hero)) {
        BigBridge::Event::OnHeroDeath("laser");
    } else if (target.HasTag(tags::Boom) || target.HasTag(tags::Bullet)) {
        // The beam can rest on the same projectile for several frames; `Death` ignores the
        // repeats.
        if (auto* bullet = target.Get<Bullet>()) bullet->Death();
    } else if (target.HasTag(tags::Monster)) {
        if (auto* monster = target.Get<Monster>()) monster->Death(false);
    }
}

float FlickeringWidth() {
    constexpr float kThinnest = 0.08f;
    constexpr float kStep = 0.04f;
    constexpr int kWidths = 3;
    // The upper bound is exclusive, which gives widths of 0.08, 0.12 or 0.16.
    return kThinnest + kStep * static_cast<float>(Random::Int(0, kWidths));
}

/// True when `point` lies further along `direction` than `mark` does, on either axis.
bool IsPast(Vec2 point, Vec2 mark, Vec2 direction, float tolerance) {
    // An axis along which the beam hardly runs is skipped, or a tiny x part in a vertical beam
    // would decide the result.
    const auto past = [&](int axis) {
        return std::abs(direction[axis]) > tolerance && (point[axis] - mark[axis]) * direction[axis] > 0.0f;
    };
    return past(0) || past(1);
}

}  // namespace

bool Laser::IsBurning() const {
    return LaserLine->Enabled();
}

Vec3 Laser::FocusPosition() const {
    constexpr float kTolerance = 0.05f;
    const Vec2 hero(BigBridge::Value::HeroPosition());
    const Vec2 direction = Direction();
    const Vec3 start = muzzle->Position();
    const Vec3 end = LaserLine->GetPosition(kBeamEnd);
    // The direction is reversed here, so being past the start means being behind the muzzle.
    if (IsPast(hero, Vec2(start), -direction, kTolerance)) return start;
    if (IsPast(hero, Vec2(end), direction, kTolerance)) return end;
    // For a beam from (0, 0) to (5, 0), a hero at (3, 2) gives (3, 0), while one at (7, 2) has
    // already returned the end. This holds for beams along an axis.
    return std::abs(direction.x) < kTolerance ? Vec3{start.x, hero.y, 0.0f} : Vec3{hero.x, start.y, 0.0f};
}

void Laser::OnStart() {
    LaserLine->SetEnabled(false);
    // `FocusPosition` can read the beam's end before the first burn, so the points need a place by
    // then.
    for (Vec3& point : LaserLine->points) point = Object().Position();
}

void Laser::Fire() {
    LaserLine->SetEnabled(true);
    LaserParticle->Play();
}

void Laser::OnFrame() {
    Gun::OnFrame();
    if (!IsBurning()) return;
    // `Gun::OnFrame` returns early when off screen, which alone would leave the beam lit.
    if (!BigBridge::Tool::CheckIsInScreen(Object().Position())) {
        GoDark();
        return;
    }
    AdjustSound();
    // The DOL entry doubles as the mark that the sound has started, so it starts once per burn;
    // `GoDark` clears it.
    if (!IsInDOL()) {
        SignToDOL();
        LaserAudio->Play();
    }
    Burn();
    if (Phase() > kBurningShare) GoDark();
}

void Laser::AdjustSound() const {
    constexpr float kEarshot = 6.0f;
    constexpr float kLoudest = 0.2f;
    // At a distance of 3 the nearness is 0.5 and the volume 0.1 at normal time scale; from 6 on it
    // is silent.
    const float nearness = Clamp01(1.0f - Magnitude(PositionToHero()) / kEarshot);
    LaserAudio->SetVolume(Clock::TimeScale() * nearness * kLoudest);
    LaserAudio->SetEnabled(Archive::Sound());
}

void Laser::Burn() {
    constexpr float kSparksZ = -0.1f;
    const Ray ray{.origin = Vec2(muzzle->Position()),
                  .direction = Direction(),
                  .layers = kStopsBeam,
                  .seesTriggers = true};
    // The buffer has room for one hit, so at most one target is scorched per frame. Without a hit
    // the beam's end stays where it last was.
    if (RayHit hit; !Physics::CastRay(ray, {&hit, 1}).empty()) {
        LaserLine->SetPosition(kBeamEnd, {hit.point, 0.0f});
        LaserParticle->Object().GetTransform().SetPosition({hit.point, kSparksZ});
        Scorch(*hit.object);
    }
    LaserLine->width = FlickeringWidth();
}

void Laser::GoDark() {
    LaserLine->SetEnabled(false);
    LaserParticle->Stop();
    LaserAudio->Stop();
    UnsignFromDOL();
}

}  // namespace brimblet
