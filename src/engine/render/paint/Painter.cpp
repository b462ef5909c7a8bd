/*
 * Turns strokes, quads and full-target fills into vertices of one batch. Begin empties that batch
 * and sets the view, look and flat mode that later calls read, so each picture has to start with
 * it. The brush functions pick shader, stage, texture and scissor, and the drawing functions
 * append strips under such a brush. Strokes arrive in pixels, already projected, while quads still
 * pass through the view.
 */
#include "engine/render/paint/Painter.h"

namespace engine {

using device::Brush;
using device::Stage;
using device::Vertex;

namespace {

/// The variants of the standard shader take all they need from their vertices.
bool HasOwnShader(const Material* material) {
    return material != nullptr && material->GetShader()->file != Shader::Standard()->file;
}

}  // namespace

// The result is sin / (1 + cos) of the bend, which is the tangent of half its angle, positive for
// a turn to the left. A bend of 45 degrees gives about 0.41; one of 90 has a cosine of 0, below
// the limit, and its ends stay round.
std::optional<float> Ends::Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    constexpr float kSharpestBend = 0.6f;
    const Vec2 in = corner - before;
    const Vec2 out = after - corner;
    const float lengths = std::sqrt(Dot(in, in) * Dot(out, out));
    // Coinciding points make both sides 0, and the <= then leaves before a division by 0.
    if (Dot(in, out) <= kSharpestBend * lengths) return std::nullopt;
    return Cross(in, out) / (lengths + Dot(in, out));
}

Painter& Painter::Shared() {
    static Painter painter;
    return painter;
}

void Painter::Begin(const View& view, const Look& look, bool flat) {
    mBatch.Clear();
    mView = view;
    mLook = look;
    mFlat = flat;
    mScissor = Brush().scissor;
    mBackdrop = nullptr;
}

Brush Painter::BrushOf(Stage stage, const Shader& shader) const {
    return {.stage = mFlat ? Stage::Overlay : stage, .shader = &shader, .scissor = mScissor};
}

Brush Painter::SurfaceBrush(Stage stage, const Material* material) const {
    Brush brush = BrushOf(stage, material != nullptr ? *material->GetShader() : *Shader::Standard());
    if (HasOwnShader(material)) {
        brush.material = material;
        if (material->GetTexture()) brush.texture = material->GetTexture()->DeviceName(1.0f);
    }
    return brush;
}

Brush Painter::PictureBrush(const Texture* texture, float density, const Material* material) const {
    static const Texture kWhite(Pixels::Filled(1, 1, Color::White()));
    const bool custom = HasOwnShader(material);
    // With a shader of its own, a material still gets a texture when none is given: one white
    // pixel.
    if (texture == nullptr && !custom) return SurfaceBrush(Stage::Blended);
    Brush brush = BrushOf(Stage::Blended, custom ? *material->GetShader() : *mPictureShader);
    brush.material = custom ? material : nullptr;
    brush.texture = (texture != nullptr ? *texture : kWhite).DeviceName(density);
    return brush;
}

void Painter::Stroke(const Spot& from, const Spot& to, const Pen& pen, const Ends& ends) {
    const float reach = pen.soft ? pen.radius : pen.radius + 0.5f;
    const Vec2 half = mView.size * 0.5f;
    const Vec2 a = from.pixel;
    const Vec2 b = to.pixel;
    if (pen.color.a <= 0.0f || pen.radius <= 0.0f) return;
    if (std::min(a.y, b.y) - reach > half.y || std::max(a.y, b.y) + reach < -half.y) return;
    if (std::min(a.x, b.x) - reach > half.x || std::max(a.x, b.x) + reach < -half.x) return;

    const float length = Distance(a, b);
    // A stroke without length has no direction, so it takes the x axis, and round ends still make
    // a dot of it.
    const Vec2 along = length > 1e-3f ? (b - a) / length : Vec2(1.0f, 0.0f);
    device::PackedColor profile;
    profile.r = pen.soft ? 0xFF : 0;
    profile.g = static_cast<std::uint8_t>(Clamp01(pen.rim > 0.0f ? 1.0f - pen.rim : 0.0f) * 255.0f);

    Vertex* vertex = mBatch.AddStrip(BrushOf(pen.stage, *mStrokeShader), 2).data();
    const auto addEnd = [&](float start, float outward, std::optional<float> cut, float depth, float alpha) {
        const device::PackedColor color(pen.color, alpha);
        for (const float y : {-reach, reach}) {
            // Two strokes at a bend get the same mitre. At 0.41 and y = 2, one ends at length -
            // 0.82 and the next begins at 0.82, so they share one cut.
            const float x = start + outward * (cut ? -*cut * y : reach);
            const Vec4 clip{(a.x + along.x * x - along.y * y) / half.x,
                            (a.y + along.y * x + along.x * y) / half.y, depth, 1.0f};
            *vertex++ = {clip, {x, y, length, pen.radius}, color, profile};
        }
    };
    addEnd(0.0f, -1.0f, ends.from, from.depth, pen.fromAlpha);
    addEnd(length, 1.0f, ends.to, to.depth, pen.toAlpha);
}

void Painter::Edge(std::span<const Spot> contour, std::size_t index, const Pen& pen) {
    const std::size_t count = contour.size();
    const Spot& from = contour[index];
    const Spot& to = contour[(index + 1) % count];
    // The neighbouring edge derives the same mitre from the same three points, so the two meet.
    // Adding count before taking 1 away keeps the unsigned index from wrapping at 0.
    Stroke(from, to, pen,
           {Ends::Mitre(contour[(index + count - 1) % count].pixel, from.pixel, to.pixel),
            Ends::Mitre(from.pixel, to.pixel, contour[(index + 2) % count].pixel)});
}

void Painter::Quad(const Brush& brush, const std::array<Vec3, 4>& corners, Rect uv, Color color) {
    const device::PackedColor packed(color);
    // A strip zigzags, so the last two corners trade places: 0, 1, 3, 2.
    const std::span<Vertex> vertices = mBatch.AddStrip(brush, 2);
    vertices[0] = {mView.Clip(corners[0]), {uv.Min(), 0.0f, 0.0f}, packed};
    vertices[1] = {mView.Clip(corners[1]), {uv.Max().x, uv.y, 0.0f, 0.0f}, packed};
    vertices[2] = {mView.Clip(corners[3]), {uv.x, uv.Max().y, 0.0f, 0.0f}, packed};
    vertices[3] = {mView.Clip(corners[2]), {uv.Max(), 0.0f, 0.0f}, packed};
}

void Painter::Picture(const Pose& pose, Rect rect, float z, const Texture& texture, Rect uv, Color tint) {
    const Vec2 max = rect.Max();
    const std::array corners{pose({rect.Min(), z}), pose({max.x, rect.y, z}), pose({max, z}),
                             pose({rect.x, max.y, z})};
    // The height in screen pixels, which is then divided by the texture units it spans. A height
    // of 2 at scale 1 and 100 pixels per unit gives 200; over half of a texture 50 high, the
    // density is 200 / 25 = 8. The first corner's distance stands for the whole picture.
    const float shown = std::abs(rect.height) * pose.Scale() * mView.PixelsPerUnit(corners[0].z);
    Quad(PictureBrush(&texture, shown / (texture.Size().y * uv.height)), corners, uv, tint);
}

void Painter::Cover(const Brush& brush, Color color, float depth) {
    Vertex* vertex = mBatch.AddStrip(brush, 2).data();
    for (const Vec2 uv : {Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f)}) {
        *vertex++ = {{uv * 2.0f - 1.0f, depth, 1.0f}, {uv, 0.0f, 0.0f}, color};
    }
}

}  // namespace engine
