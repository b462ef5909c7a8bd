#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Each particle draws its own value between the two.
struct Spread {
    float min = 0.0f;
    float max = min;
};

struct ParticleSettings {
    bool playOnWake = false;
    bool loop = false;
    /// How long `Play` emits for, unless it loops.
    float duration = 0.1f;
    /// Particles a second while it emits.
    float rate = 0.0f;
    /// Particles for each unit that the object moves while it emits.
    float ratePerUnit = 0.0f;
    /// Particles at once on `Play`, and at each loop.
    int burst = 0;
    int maxParticles = 128;

    Spread lifetime{0.5f};
    Spread speed{0.0f};
    /// The diameter.
    Spread size{0.1f};
    /// Degrees a second.
    Spread spin{0.0f};
    /// Degrees counter-clockwise from the object's x axis.
    Spread direction{0.0f, 360.0f};
    /// They start this far out along their direction...
    Spread radius{0.0f};
    /// ...from a point in a box of this size round the object.
    Vec2 area{0.0f};
    /// Acceleration.
    Vec2 gravity{0.0f};
    /// The share of its speed that a particle loses a second.
    float drag = 0.0f;

    /// Multiplies the material's fill.
    Color startColor;
    /// If not empty, each particle's colour is also multiplied by one of these.
    std::vector<Color> palette;
    /// The factors that size and alpha have reached at the end of a particle's life.
    float endSize = 0.0f;
    float endAlpha = 1.0f;

    /// False: the particles move, turn and scale with the object.
    bool worldSpace = true;
    /// Runs on the unscaled clock, so also while the game is stopped.
    bool unscaledTime = false;
};

/// Simulates particles for the object's `ParticleRenderer`. It costs nothing while it has none and emits
/// none, draws from a generator of its own, and is cleared when its object is deactivated.
class ParticleSystem final : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    ParticleSettings settings;

    explicit ParticleSystem(ParticleSettings initial = {}) : settings(std::move(initial)) {}
    ~ParticleSystem() override;

    // These four also act on the systems of the object's descendants.
    /// Starts emitting from the beginning; a looping system that already emits carries on.
    void Play();
    /// Stops emitting; the particles live out their lives.
    void Stop();
    void Clear();
    /// Advances by hand, without restarting.
    void Simulate(float seconds);

    /// That many particles at once, whether or not it plays.
    void Emit(int count);

    bool IsEmitting() const { return mEmitting; }
    /// True while it emits or has particles.
    bool IsPlaying() const { return mEmitting || !mParticles.empty(); }
    std::span<const Particle> Particles() const { return mParticles; }

private:
    void OnEnable() override;
    void OnDisable() override;

    template <class Action>
    void WithDescendants(Action action);
    void Begin();
    void Advance(float seconds);
    void EmitOverTime(float seconds);
    void Add(Vec3 origin);
    void Enlist();
    static void AdvanceAll();

    std::vector<Particle> mParticles;
    Vec3 mLastPosition{0.0f};
    float mTime = 0.0f;
    float mOwed = 0.0f;
    bool mEmitting = false;
    bool mListed = false;
};

}  // namespace engine
