#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ParticleShape { Dot, Glow, Spark, Ring, Square, Sparkle };

/// Draws the particles of the object's `ParticleSystem`, tinted by the material's fill.
class ParticleRenderer final : public Drawable {
public:
    ParticleShape shape = ParticleShape::Dot;
    /// If set, it is drawn in place of the shape.
    SpritePtr sprite;
    /// Added to every particle's z. The default is just in front of the scenery.
    float depthOffset = -0.52f;
    /// No camera draws it: a canvas does, with `Overlay::DrawParticles`.
    bool inInterface = false;

    using Drawable::Drawable;

private:
    friend class Overlay;

    bool MayShow(const Painter& painter) override;
    void Draw(Painter& painter) override;
    const ParticleSystem* System() const;
    /// Draws a particle whose position and size are in the painter's world.
    void DrawParticle(Painter& painter, const ParticleSystem::Particle& particle) const;

    mutable Handle<ParticleSystem> mSystem;
};

/// Gives the object a system and a renderer.
ParticleSystem& AddParticles(SceneObject& object, ParticleSettings settings, MaterialPtr material = nullptr,
                             ParticleShape shape = ParticleShape::Dot);

}  // namespace engine
