/*
 * Draws each live particle of a `ParticleSystem` as a sprite, a turned quad or a stroke, according
 * to its age. For cameras, `MayShow` decides whether there is anything to draw, and `Draw` brings
 * each particle into the world and culls it. `DrawParticle` then works out size and colour and
 * picks the form. `Overlay` calls `DrawParticle` directly with particles that it has scaled to
 * pixels.
 */
#include "engine/render/ParticleRenderer.h"

#include "engine/render/paint/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A spark is as long as the way it goes in this many seconds.
constexpr float kSparkExposure = 0.035f;
constexpr float kRingRim = 0.16f;

/// Two slim diamonds, crossed.
void PaintSparkle(Painter& painter, const Pose& pose, Color color) {
    // The pose's axes are as long as the particle's size, so a reach of 0.5 puts the tips half a
    // size from the centre.
    constexpr float kWaist = 0.17f;
    const device::Brush brush = painter.SurfaceBrush(device::Stage::Blended);
    for (const Vec2 reach : {Vec2(0.5f, kWaist), Vec2(kWaist, 0.5f)}) {
        const Vec3 x = pose.x * reach.x;
        const Vec3 y = pose.y * reach.y;
        painter.Quad(brush, {pose.origin - y, pose.origin + x, pose.origin + y, pose.origin - x}, {}, color);
    }
}

}  // namespace

const ParticleSystem* ParticleRenderer::System() const {
    // Looked up on first use and then kept; while the object has no system, each call looks again.
    if (!mSystem) mSystem = Object().Get<ParticleSystem>();
    return mSystem.Get();
}

// `Draw` uses `System()` without a null test, so it relies on this having returned true.
bool ParticleRenderer::MayShow(const Painter& /*painter*/) {
    return !inInterface && System() != nullptr && !System()->Particles().empty();
}

void ParticleRenderer::Draw(Painter& painter) {
    const View& view = painter.GetView();
    const Pose pose = view.PoseOf(Object().GetTransform().LocalToWorld());
    for (ParticleSystem::Particle particle : System()->Particles()) {
        if (!System()->settings.worldSpace) {
            // The pose gives a position relative to the eye. Adding the eye makes it a world
            // position, like that of a world-space particle, which is what `DrawParticle` expects.
            particle.position = pose(particle.position) + view.eye;
            particle.size *= pose.Scale();
        }
        particle.position.z += depthOffset;
        // The largest size in the particle's life: an `endSize` of 3 gives three times the
        // starting size, one of 0.5 just the starting size.
        const float reach = particle.size * std::max(System()->settings.endSize, 1.0f);
        if (view.Sees(particle.position, Vec3(reach))) DrawParticle(painter, particle);
    }
}

void ParticleRenderer::DrawParticle(Painter& painter, const ParticleSystem::Particle& particle) const {
    const ParticleSettings& settings = System()->settings;
    const float life = particle.age / particle.lifetime;
    // What grows does so at once, like a blast; what shrinks holds its size at first.
    const float change = settings.endSize > 1.0f ? 1.0f - (1.0f - life) * (1.0f - life) : life * life;
    // Halfway through life, an `endSize` of 3 has a change of 0.75 and a factor of 2.5; an
    // `endSize` of 0 has a change of 0.25 and a factor of 0.75.
    const float size = particle.size * (1.0f + (settings.endSize - 1.0f) * change);
    Color color = Tinted(particle.color, MaterialOrPlain().GetColor());
    color.a *= 1.0f + (settings.endAlpha - 1.0f) * life;

    const View& view = painter.GetView();
    const Vec3 centre = particle.position - view.eye;
    // These forms show the particle's angle; those further down ignore it.
    if (sprite || shape == ParticleShape::Square || shape == ParticleShape::Sparkle) {
        const Vec3 x =
            Vec3(std::cos(Radians(particle.angle)), std::sin(Radians(particle.angle)), 0.0f) * size;
        // The second axis is the first turned a quarter to the left, so the picture stays square.
        const Pose pose{x, {-x.y, x.x, 0.0f}, {0.0f, 0.0f, 1.0f}, centre};
        if (sprite)
            return painter.Picture(pose, {-0.5f, -0.5f, 1.0f, 1.0f}, 0.0f, *sprite->texture, sprite->Uv(),
                                   color);
        if (shape == ParticleShape::Sparkle) return PaintSparkle(painter, pose, color);
        // A square is a stroke as long as it is wide: size 0.2 gives a length of 0.2 and a radius
        // of 0.1 units, converted to pixels at the particle's depth.
        const Pen pen{.radius = 0.5f * size * view.PixelsPerUnit(centre.z), .color = color};
        return painter.Stroke(view.Project(centre - x * 0.5f), view.Project(centre + x * 0.5f), pen,
                              {0.0f, 0.0f});
    }
    // Without a tail both ends of the stroke coincide, which leaves a round dot. A spark at 10
    // units a second trails 0.35 units behind its centre.
    const Vec3 tail =
        shape == ParticleShape::Spark ? Vec3(particle.velocity * kSparkExposure, 0.0f) : Vec3(0.0f);
    painter.Stroke(view.Project(centre - tail), view.Project(centre),
                   {.radius = 0.5f * size * view.PixelsPerUnit(centre.z),
                    .color = color,
                    .soft = shape == ParticleShape::Glow,
                    .rim = shape == ParticleShape::Ring ? kRingRim : 0.0f});
}

ParticleSystem& AddParticles(SceneObject& object, ParticleSettings settings, MaterialPtr material,
                             ParticleShape shape) {
    auto& system = object.Add<ParticleSystem>(std::move(settings));
    // Nothing links the two here: the renderer finds the system through the object when it first
    // needs it.
    object.Add<ParticleRenderer>(std::move(material)).shape = shape;
    return system;
}

}  // namespace engine
