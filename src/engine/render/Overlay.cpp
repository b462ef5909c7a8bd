/*
 * Turns flat drawing in overlay pixels into quads for a `Painter`, and keeps the list of
 * everything that wants to draw an overlay. Quads and sprites end in `AddQuad`, which moves them
 * into the painter's eye-relative space, while particles are rescaled and handed to
 * `ParticleRenderer`. `mDensity` enters where real pixels matter: in the density asked of a brush
 * and in the scissor. Sources enter the shared list when constructed and leave it when destroyed,
 * which keeps the list in order of age.
 */
#include "engine/render/Overlay.h"

#include "engine/render/ParticleRenderer.h"
#include "engine/render/paint/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Never destroyed: the world may outlive it otherwise.
std::vector<OverlaySource*>& Sources() {
    // Made on first use, so a source that is constructed during static initialisation already
    // finds the list.
    static auto* sources = new std::vector<OverlaySource*>;
    return *sources;
}

// Overlay corners lie at z = 0 in the world, but the painter takes positions relative to the eye,
// so the eye is subtracted here and callers pass plain pixels.
void AddQuad(Painter& painter, const device::Brush& brush, const Overlay::Corners& corners, Rect uv,
             Color tint) {
    const Vec3 eye = painter.GetView().eye;
    const auto lift = [eye](Vec2 corner) { return Vec3(corner, 0.0f) - eye; };
    painter.Quad(brush, {lift(corners[0]), lift(corners[1]), lift(corners[2]), lift(corners[3])}, uv, tint);
}

/// Where the three slices along one side begin and end, as shares of its length.
std::array<float, 4> Slices(float lowMargin, float highMargin, float length) {
    // Margins of 10 and 20 on a length of 100 give 0, 0.1, 0.8 and 1. The length must not be 0.
    return {0.0f, lowMargin / length, 1.0f - highMargin / length, 1.0f};
}

}  // namespace

OverlaySource::OverlaySource() {
    Sources().push_back(this);
}

OverlaySource::~OverlaySource() {
    std::erase(Sources(), this);
}

// This is the live list, not a copy: creating or destroying a source while looping over it
// invalidates the loop.
const std::vector<OverlaySource*>& OverlaySource::All() {
    return Sources();
}

void Overlay::DrawQuad(const Corners& corners, const Texture* texture, Rect uv, Color tint,
                       const Material* material) {
    if (tint.a <= 0.0f) return;
    float density = 1.0f;
    if (texture != nullptr) {
        // Real pixels per texel, by the more stretched axis. A 64 texel wide texture shown whole
        // over 128 pixels is stretched by 2; at an overlay density of 1.5 that makes 3. The
        // absolute value allows for a `uv` of negative size, which mirrors the picture.
        const Vec2 shown{Distance(corners[0], corners[1]), Distance(corners[0], corners[3])};
        const Vec2 stretch = shown / (texture->Size() * uv.Size());
        density = mDensity * std::max(std::abs(stretch.x), std::abs(stretch.y));
    }
    AddQuad(mPainter, mPainter.PictureBrush(texture, density, material), corners, uv, tint);
}

void Overlay::DrawRect(Rect rect, const Texture* texture, Rect uv, Color tint, const Material* material) {
    const Vec2 max = rect.Max();
    DrawQuad({rect.Min(), {max.x, rect.y}, max, {rect.x, max.y}}, texture, uv, tint, material);
}

void Overlay::DrawSprite(const Corners& corners, const Sprite& sprite, Color tint, float borderScale,
                         const Material* material) {
    const Rect uv = sprite.Uv();
    const Vec4 border = sprite.border;
    if (border == Vec4(0.0f)) return DrawQuad(corners, sprite.texture.get(), uv, tint, material);

    // The top right corner is not read from here on: it is taken to complete the parallelogram of
    // the other three.
    const Vec2 right = corners[1] - corners[0];
    const Vec2 up = corners[3] - corners[0];
    const Vec2 shown{Magnitude(right), Magnitude(up)};
    // Also keeps the divisions by `shown` below from dividing by 0.
    if (tint.a <= 0.0f || shown.x <= 0.0f || shown.y <= 0.0f) return;
    // Shrinks the border evenly until both pairs of margins fit. Margins of 10 and 10 on a side of
    // 10 pixels give 0.5. A pair that adds up to 0 divides to infinity and so never decides the
    // minimum.
    const float scale =
        std::min({borderScale, shown.x / (border.x + border.z), shown.y / (border.y + border.w)});
    const auto xs = Slices(border.x * scale, border.z * scale, shown.x);
    const auto ys = Slices(border.y * scale, border.w * scale, shown.y);
    // The same margins, unscaled, as shares of the sprite's own size: `xs` and `ys` place a slice
    // on the screen, `us` and `vs` in the picture.
    const auto us = Slices(border.x, border.z, sprite.Size().x);
    const auto vs = Slices(border.y, border.w, sprite.Size().y);
    const device::Brush brush = mPainter.PictureBrush(sprite.texture.get(), scale * mDensity, material);
    const auto at = [&](std::size_t x, std::size_t y) { return corners[0] + right * xs[x] + up * ys[y]; };
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            // A margin of 0 leaves its slice empty, and so does a border that fills the whole side
            // for the middle one.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            const Rect slice{uv.x + uv.width * us[x], uv.y + uv.height * vs[y],
                             uv.width * (us[x + 1] - us[x]), uv.height * (vs[y + 1] - vs[y])};
            AddQuad(mPainter, brush, {at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)}, slice, tint);
        }
    }
}

void Overlay::DrawParticles(const ParticleRenderer& particles, Vec2 origin, float scale) {
    const ParticleSystem* system = particles.System();
    if (system == nullptr) return;
    // World-space particles carry world positions, so the object's is taken off; the others are
    // relative to the object already. With the object at x = 5, a particle at 6, a scale of 100
    // and an origin of 300, the particle lands at 400.
    const Vec3 anchor = system->settings.worldSpace ? particles.Object().Position() : Vec3(0.0f);
    for (ParticleSystem::Particle particle : system->Particles()) {
        particle.position = Vec3(origin + Vec2(particle.position - anchor) * scale, 0.0f);
        // The loop works on copies, so the simulation is not touched. Velocity is scaled too
        // because a spark's length is derived from it.
        particle.velocity *= scale;
        particle.size *= scale;
        particles.DrawParticle(mPainter, particle);
    }
}

void Overlay::SetScissor(std::optional<Rect> rect) {
    // A default brush carries the scissor that applies when none is set.
    if (!rect) return mPainter.SetScissor(device::Brush().scissor);
    // The painter's scissor is in real pixels: at a density of 2, an x of 10 becomes 20. A
    // negative width or height becomes 0.
    mPainter.SetScissor({rect->x * mDensity, rect->y * mDensity, std::max(rect->width, 0.0f) * mDensity,
                         std::max(rect->height, 0.0f) * mDensity});
}

}  // namespace engine
