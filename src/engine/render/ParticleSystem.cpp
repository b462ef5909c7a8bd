/*
 * Simulates particles on the CPU, from emission until their lifetime runs out. `Play` and `Emit`
 * put a system on the `Busy` list, and `AdvanceAll` steps the listed systems at the end of each
 * frame, then drops those that neither emit nor hold particles. A step moves and removes the old
 * particles before `EmitOverTime` adds new ones through `Add`. Particle memory is borrowed from a
 * shared pool at the first `Add` and goes back when the system leaves the list or is destroyed.
 */
#include "engine/render/ParticleSystem.h"

#include <random>
#include <utility>

#include "engine/render/Material.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Particle = ParticleSystem::Particle;

/// An object that moves farther than this in a frame was put there, and leaves no trail.
constexpr float kLongestStep = 2.0f;

/// The systems that emit or have particles. Never destroyed: the world may outlive it otherwise.
std::vector<ParticleSystem*>& Busy() {
    static auto* busy = new std::vector<ParticleSystem*>;
    return *busy;
}

/// The memory of the systems that have fallen idle. Few of a tower's many systems ever play, so each borrows
/// its memory only while it does.
std::vector<std::vector<Particle>>& SpareStores() {
    static auto* stores = new std::vector<std::vector<Particle>>;
    return *stores;
}

// Takes a spare of exactly this capacity, so that a small system doesn't hold a large system's
// memory; otherwise it allocates.
std::vector<Particle> BorrowStore(std::size_t capacity) {
    auto& spares = SpareStores();
    const auto fitting = std::find_if(spares.begin(), spares.end(),
                                      [capacity](const auto& spare) { return spare.capacity() == capacity; });
    std::vector<Particle> store;
    if (fitting != spares.end()) {
        store = std::move(*fitting);
        spares.erase(fitting);
    }
    store.reserve(capacity);
    return store;
}

void ReturnStore(std::vector<Particle>& store) {
    store.clear();
    // The exchange leaves the system with a capacity of 0, the sign by which `Add` knows that it
    // must borrow again.
    if (store.capacity() > 0) SpareStores().push_back(std::exchange(store, {}));
}

/// From 0 up to 1. The game's generator is left alone, so that what is shown never changes a run.
float Chance() {
    constexpr unsigned kSteps = 1U << 16U;
    static std::minstd_rand generator;  // NOLINT(cert-msc*)
    // The largest result is 65535 / 65536, so a list index made from it stays below the list's
    // size.
    return static_cast<float>(generator() % kSteps) / kSteps;
}

float Pick(Spread spread) {
    return spread.min + (spread.max - spread.min) * Chance();
}

}  // namespace

ParticleSystem::~ParticleSystem() {
    // `AdvanceAll` would otherwise follow a dangling pointer.
    if (mListed) std::erase(Busy(), this);
    ReturnStore(mParticles);
}

template <class Action>
void ParticleSystem::WithDescendants(Action action) {
    action(*this);
    for (SceneObject* child : Object().Children()) {
        child->Walk([&action](SceneObject& object) {
            if (auto* system = object.Get<ParticleSystem>()) action(*system);
        });
    }
}

void ParticleSystem::Play() {
    WithDescendants([](ParticleSystem& each) { each.Begin(); });
}

void ParticleSystem::Stop() {
    // `AdvanceAll` keeps stepping the system while particles remain, so they fade out as usual.
    WithDescendants([](ParticleSystem& each) { each.mEmitting = false; });
}

void ParticleSystem::Clear() {
    // Leaves `mEmitting` alone: a system that emits goes on to make new particles.
    WithDescendants([](ParticleSystem& each) { each.mParticles.clear(); });
}

void ParticleSystem::Simulate(float seconds) {
    WithDescendants([seconds](ParticleSystem& each) { each.Advance(seconds); });
}

void ParticleSystem::Emit(int count) {
    if (!Object().IsActive()) return;
    // Done even for a count of 0: `Begin` relies on it to get a system without a burst onto the
    // list.
    Enlist();
    for (int i = 0; i < count; ++i) Add(Object().Position());
}

void ParticleSystem::OnEnable() {
    // `Begin`, not `Play`: this acts on this system alone, so its descendants go by their own
    // `playOnWake`.
    if (settings.playOnWake) Begin();
}

void ParticleSystem::OnDisable() {
    mEmitting = false;
    mParticles.clear();
}

void ParticleSystem::Begin() {
    if (!Object().IsActive() || (mEmitting && settings.loop)) return;
    mEmitting = true;
    mTime = 0.0f;
    mOwed = 0.0f;
    // Without this, the first step would lay a trail from wherever the object was when it last
    // emitted.
    mLastPosition = Object().Position();
    Emit(settings.burst);
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0.0f) return;
    // The floor of 0 keeps strong drag on a long step from reversing the motion: a drag of 20 over
    // 0.1 seconds would give -1.
    const float kept = std::max(1.0f - settings.drag * seconds, 0.0f);
    for (Particle& particle : mParticles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + settings.gravity * seconds;
        particle.position += Vec3(particle.velocity * seconds, 0.0f);
        particle.angle += particle.spin * seconds;
    }
    // Goes before emission, so the dead make room under `maxParticles` and new particles start at
    // age 0, without a step of their own yet.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (mEmitting) EmitOverTime(seconds);
}

void ParticleSystem::EmitOverTime(float seconds) {
    const Vec3 position = Object().Position();
    const Vec3 step =
        Distance(position, mLastPosition) < kLongestStep ? position - mLastPosition : Vec3(0.0f);
    mLastPosition = position;
    // A system that doesn't loop emits just for what is left of its duration, even if the step is
    // longer.
    const float emitting = settings.loop ? seconds : std::min(seconds, settings.duration - mTime);
    const float due = settings.rate * emitting + settings.ratePerUnit * Magnitude(step);
    // Fractions carry over between steps, so a low rate still emits: 0.4 a step makes the first
    // particle on the third.
    mOwed += due;
    while (mOwed >= 1.0f) {
        mOwed -= 1.0f;
        // Where the object was when this one fell due.
        Add(position - step * (mOwed / due));
    }
    mTime += seconds;
    if (mTime < settings.duration) return;
    mTime = 0.0f;
    mEmitting = settings.loop;
    if (mEmitting) Emit(settings.burst);
}

void ParticleSystem::Add(Vec3 origin) {
    const auto limit = static_cast<std::size_t>(settings.maxParticles);
    if (mParticles.size() >= limit) return;
    if (mParticles.capacity() == 0) mParticles = BorrowStore(limit);
    const float direction = Radians(Pick(settings.direction));
    Vec2 heading{std::cos(direction), std::sin(direction)};
    Vec2 offset = heading * Pick(settings.radius) + settings.area * Vec2{Chance() - 0.5f, Chance() - 0.5f};
    if (settings.worldSpace) {
        // World-space particles don't follow the object later, so its rotation is applied once,
        // here. `turn` is the object's x axis at unit length, which leaves its scale out. With an
        // axis of (0, 1), a heading of (1, 0) becomes (0, 1). An axis of length 0 turns nothing.
        const Vec2 right = Normalized(Vec2(Object().GetTransform().LocalToWorld()[0]));
        const Vec2 turn = right == Vec2(0.0f) ? Vec2(1.0f, 0.0f) : right;
        for (Vec2* each : {&heading, &offset}) *each = turn * each->x + Vec2(-turn.y, turn.x) * each->y;
    } else {
        // Local particles start from the object's own origin; the renderer applies its transform
        // when drawing.
        origin = Vec3(0.0f);
    }
    Color tint;
    if (!settings.palette.empty()) {
        tint = settings
                   .palette[static_cast<std::size_t>(Chance() * static_cast<float>(settings.palette.size()))];
    }
    const bool spins = settings.spin.min != 0.0f || settings.spin.max != 0.0f;
    // The initial angle is random just for particles that can spin; the others stay upright. The
    // lifetime has a floor because the renderer divides the age by it.
    mParticles.push_back({.position = origin + Vec3(offset, 0.0f),
                          .velocity = heading * Pick(settings.speed),
                          .color = Tinted(settings.startColor, tint),
                          .size = Pick(settings.size),
                          .angle = spins ? Pick({0.0f, 360.0f}) : 0.0f,
                          .spin = Pick(settings.spin),
                          .age = 0.0f,
                          .lifetime = std::max(Pick(settings.lifetime), Clock::kFrame)});
}

void ParticleSystem::Enlist() {
    // The static's initialiser runs once, so `AdvanceAll` is registered a single time, when the
    // first system is listed.
    [[maybe_unused]] static const bool kJoinedLoop =
        (World::AddSystem(World::Phase::EndOfFrame, AdvanceAll), true);
    if (!mListed) Busy().push_back(this);
    mListed = true;
}

void ParticleSystem::AdvanceAll() {
    // Emission inside `Advance` calls `Enlist`, but every system here has `mListed` set, so the
    // list doesn't grow under the loop.
    for (ParticleSystem* each : Busy()) {
        each->Advance(each->settings.unscaledTime ? Clock::UnscaledDelta() : Clock::Delta());
    }
    // The predicate also does the work of leaving: it updates `mListed` and gives the memory back.
    std::erase_if(Busy(), [](ParticleSystem* each) {
        each->mListed = each->IsPlaying();
        if (!each->mListed) ReturnStore(each->mParticles);
        return !each->mListed;
    });
}

}  // namespace engine
