/*
 * Holds the shared recipes for particles and lines. The particle functions fill in settings and
 * pass them to AddParticles, and the line functions add a LineRenderer and set its fields; each
 * returns what it added for the caller to tune. Effects coloured by materials::Danger or
 * AntiGravity use the live style's shared material, so a change made to that material shows in all
 * of them.
 */
#include "content/look/Effects.h"

#include "content/look/Materials.h"

namespace brimblet::content {

// The scale stretches speed, size and starting radius, but not gravity, drag or lifetime. At scale
// 2 the shards leave at 4 to 14 units a second and fall as they would at scale 1. The limit of 44
// is two full bursts, so a second one can start before the first has faded.
ParticleSystem& AddBurst(SceneObject& object, MaterialPtr material, float scale) {
    return AddParticles(object,
                        {.burst = 22,
                         .maxParticles = 44,
                         .lifetime = {0.35f, 0.75f},
                         .speed = {2.0f * scale, 7.0f * scale},
                         .size = {0.07f * scale, 0.19f * scale},
                         .spin = {-500.0f, 500.0f},
                         .radius = {0.0f, 0.15f * scale},
                         .gravity = {0.0f, -7.0f},
                         .drag = 3.5f},
                        std::move(material), ParticleShape::Square);
}

// Three layers make up the blast: the ring and the pale core are children, and the fireball is on
// the object itself. Only the fireball is returned, so settings changed through the result leave
// the other two as they are.
ParticleSystem& AddExplosion(SceneObject& object, float radius) {
    constexpr float kGrowth = 4.0f;
    // The ring starts at a quarter of its final size, and endSize multiplies it back up. For
    // radius 1.5 it starts at 2 * 1.5 / 4 = 0.75 and ends at 3.0, the full diameter.
    AddParticles(object.AddChild("Shock Ring"),
                 {.burst = 1,
                  .maxParticles = 2,
                  .lifetime = {0.3f},
                  .size = {2.0f * radius / kGrowth},
                  .endSize = kGrowth,
                  .endAlpha = 0.0f},
                 materials::Danger(), ParticleShape::Ring);
    // Set 0.01 nearer to the camera, so that the hot core shows in front of the fireball.
    AddParticles(object.AddChild("Core", {0.0f, 0.0f, -0.01f}),
                 {.burst = 7,
                  .maxParticles = 14,
                  .lifetime = {0.15f, 0.32f},
                  .speed = {0.0f, 2.5f * radius},
                  .size = {0.4f * radius, 0.8f * radius},
                  .drag = 6.0f,
                  .palette = {Color::White(), Color::Hex(0xFFE9A0)}});
    return AddParticles(object,
                        {.burst = 18,
                         .maxParticles = 36,
                         .lifetime = {0.3f, 0.5f},
                         .speed = {2.0f * radius, 5.0f * radius},
                         .size = {0.35f * radius, 0.7f * radius},
                         .radius = {0.2f * radius},
                         .drag = 8.0f},
                        materials::Danger());
}

// Room for 27 particles means three puffs of 9 can overlap, as happens when one is played again
// quickly.
ParticleSystem& AddPuff(SceneObject& object, MaterialPtr material) {
    return AddParticles(object,
                        {.burst = 9,
                         .maxParticles = 27,
                         .lifetime = {0.25f, 0.45f},
                         .speed = {1.0f, 2.4f},
                         .size = {0.08f, 0.17f},
                         .radius = {0.1f},
                         .drag = 5.0f,
                         .endAlpha = 0.4f},
                        std::move(material));
}

ParticleSystem& AddSparkles(SceneObject& object, MaterialPtr material) {
    return AddParticles(object,
                        {.burst = 6,
                         .maxParticles = 18,
                         .lifetime = {0.28f, 0.45f},
                         .speed = {1.2f, 2.8f},
                         .size = {0.14f, 0.28f},
                         .radius = {0.08f},
                         .drag = 5.0f},
                        std::move(material), ParticleShape::Sparkle);
}

ParticleSystem& AddTrail(SceneObject& object, MaterialPtr material) {
    // Dots are laid by distance, not by time: 4.5 a unit is one about every 0.22 units, and none
    // while the object stands still. With a lifetime of 0.4, the limit of 48 is reached only at
    // about 27 units a second.
    ParticleSystem& trail = AddParticles(object,
                                         {.playOnWake = true,
                                          .loop = true,
                                          .ratePerUnit = 4.5f,
                                          .maxParticles = 48,
                                          .lifetime = {0.4f},
                                          .size = {0.12f},
                                          .endSize = 0.25f,
                                          .endAlpha = 0.1f},
                                         std::move(material));
    // Behind whatever leaves it.
    auto& renderer = *object.Get<ParticleRenderer>();
    // Set on the renderer that AddParticles has put on the same object, so this has to come after
    // that call.
    renderer.depthOffset = -0.1f;
    renderer.sortingOrder = -1;
    return trail;
}

ParticleSystem& AddSparks(SceneObject& object, MaterialPtr material) {
    // It loops but does not play on waking, so it stays quiet until told to play. At 60 a second
    // and at most 0.28 seconds each, about 17 sparks are alive at once, well under the limit of
    // 24.
    return AddParticles(object,
                        {.loop = true,
                         .rate = 60.0f,
                         .maxParticles = 24,
                         .lifetime = {0.12f, 0.28f},
                         .speed = {1.5f, 4.0f},
                         .size = {0.03f, 0.06f},
                         .gravity = {0.0f, -6.0f}},
                        std::move(material), ParticleShape::Spark);
}

ParticleSystem& AddConfetti(SceneObject& object) {
    // Two bursts of 60 fit whole within the limit of 160; a third on top of them would find only
    // 40 places left.
    return AddParticles(object,
                        {.burst = 60,
                         .maxParticles = 160,
                         .lifetime = {1.2f, 2.2f},
                         .speed = {3.0f, 11.0f},
                         .size = {0.1f, 0.2f},
                         .spin = {-400.0f, 400.0f},
                         .gravity = {0.0f, -5.0f},
                         .drag = 2.5f,
                         .palette = {Color::Hex(0xFFC928), Color::Hex(0x5FE0C4), Color::Hex(0x5B93FF),
                                     Color::Hex(0xB79CFF), Color::Hex(0xFFF7EA)},
                         .unscaledTime = true},
                        nullptr, ParticleShape::Square);
}

LineRenderer& AddLaserLine(SceneObject& object) {
    auto& line = object.Add<LineRenderer>(materials::Danger());
    line.useWorldSpace = true;
    line.width = 0.12f;
    line.depthOffset = -0.37f;
    // The coats go from widest to narrowest, so that the fill lies over the glow and the bright
    // core over the fill.
    line.coats = {{.paint = Paint(Role::Glow).Faded(1.7f), .width = 7.0f, .glow = true},
                  {.paint = Role::Fill, .width = 1.1f},
                  {.paint = Role::Accent, .width = 0.32f}};
    return line;
}

LineRenderer& AddTrackLine(SceneObject& object) {
    auto& line = object.Add<LineRenderer>();
    line.width = 0.04f;
    // Tracks are laid at z 0.5; this brings them to just behind what runs on them.
    line.depthOffset = -0.8f;
    line.sortingOrder = -1;
    line.coats = {{.paint = paints::Guide().Faded(0.8f), .dotSpacing = 0.13f, .endRing = 0.08f}};
    return line;
}

LineRenderer& AddLiftBeam(SceneObject& object) {
    auto& line = object.Add<LineRenderer>(materials::AntiGravity());
    line.width = 0.86f;
    // On an object at z 0 this puts the beam just behind the fronts of blocks, which are at -0.5.
    line.depthOffset = -0.47f;
    return line;
}

}  // namespace brimblet::content
