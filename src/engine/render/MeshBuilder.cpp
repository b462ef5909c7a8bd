/*
 * Collects marks into one mesh through chained calls. Outlines end up as prisms and lines as
 * strokes, so most of the calls are short forms of `SolidShape` or `Dab`. Both apply the placement
 * in force when they are called, and both refer to colours by their index in the mesh's list of
 * paints. Some calls then adjust the element they have just appended, which relies on the basic
 * call appending at the end without fail.
 */
#include "engine/render/MeshBuilder.h"

#include <utility>

namespace engine {
namespace {

/// In front of the scenery's faces and behind its fronts.
constexpr float kGlowZ = -0.46f;
/// No style's fog reaches farther; it only serves to decide whether scenery is in view.
constexpr float kDeepestFog = 12.0f;

}  // namespace

// Replaces the earlier placement rather than adding to it, and leaves marks already made where
// they are.
MeshBuilder& MeshBuilder::Place(Vec2 offset, float angle, Vec2 scale) {
    mOffset = offset;
    mAngle = angle;
    mScale = scale;
    return *this;
}

MeshBuilder& MeshBuilder::Solid(const Outline& contour, const SolidStyle& style) {
    return SolidShape({contour}, style);
}

MeshBuilder& MeshBuilder::SolidShape(const Shape& shape, const SolidStyle& style) {
    Shape placed;
    for (const Outline& each : shape) placed.push_back(outline::Placed(each, mOffset, mAngle, mScale));
    // Tidying has to come after placing and before triangulating, since `Triangulate` tells outer
    // outlines from holes by their direction.
    placed = outline::Tidied(std::move(placed));
    std::vector<Vec2> cover = outline::Triangulate(placed);
    // A shape of which tidying leaves nothing still adds a prism, so `Scenery` can count on
    // `back()` being its own.
    mMesh.prisms.push_back({std::move(placed), std::move(cover), style.z, style.z + style.depth,
                            IndexOf(style.fill), IndexOf(style.ink), style.inkWeight});
    return *this;
}

MeshBuilder& MeshBuilder::Scenery(const Shape& shape, float z) {
    SolidShape(shape, {.z = z, .depth = kDeepestFog});
    mMesh.prisms.back().fogged = true;
    return *this;
}

MeshBuilder& MeshBuilder::Flat(const Outline& contour, const Paint& paint, float z) {
    return FlatShape({contour}, paint, z);
}

MeshBuilder& MeshBuilder::FlatShape(const Shape& shape, const Paint& paint, float z) {
    // Ink of weight 0 still takes an index. Giving it the patch's own paint keeps an unused
    // default ink out of the list of paints.
    return SolidShape(shape, {.fill = paint, .z = z, .depth = 0.0f, .inkWeight = 0.0f, .ink = paint});
}

MeshBuilder& MeshBuilder::Dab(Vec2 from, Vec2 to, float radius, const Paint& paint, float z) {
    // A stroke has one radius, so an uneven scale is averaged: (2, -1) gives 1.5. The absolute
    // values keep a mirrored stroke's radius positive.
    const float scale = (std::abs(mScale.x) + std::abs(mScale.y)) * 0.5f;
    mMesh.strokes.push_back({{Placed(from), z}, {Placed(to), z}, radius * scale, IndexOf(paint)});
    return *this;
}

MeshBuilder& MeshBuilder::Dot(Vec2 centre, float radius, const Paint& paint, float z) {
    // With both ends in one place, only the round ends are left.
    return Dab(centre, centre, radius, paint, z);
}

MeshBuilder& MeshBuilder::Path(const Outline& points, float radius, const Paint& paint, float z) {
    // Fewer than two points draw nothing.
    for (std::size_t i = 1; i < points.size(); ++i) Dab(points[i - 1], points[i], radius, paint, z);
    return *this;
}

MeshBuilder& MeshBuilder::Loop(const Outline& contour, float radius, const Paint& paint, float z) {
    // `back()` and `front()` need a point. A single one gets past this and becomes a dot, drawn by
    // the closing dab.
    if (contour.empty()) return *this;
    return Path(contour, radius, paint, z).Dab(contour.back(), contour.front(), radius, paint, z);
}

MeshBuilder& MeshBuilder::Streak(Vec2 tail, Vec2 head, float radius, const Paint& paint, float z) {
    Dab(tail, head, radius, paint, z);
    mMesh.strokes.back().fromAlpha = 0.0f;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(Vec2 centre, float radius, const Paint& paint) {
    return Glow(centre, centre, radius, paint);
}

MeshBuilder& MeshBuilder::Glow(Vec2 from, Vec2 to, float radius, const Paint& paint) {
    Dab(from, to, radius, paint, kGlowZ);
    mMesh.strokes.back().glow = true;
    return *this;
}

MeshBuilder& MeshBuilder::Picture(Rect rect, float z) {
    mMesh.pictures.push_back({rect, z});
    return *this;
}

MeshPtr MeshBuilder::Build() {
    // The mesh moves out and an empty one takes its place, paints included, so indices start again
    // at 0. The placement is not reset and applies to the next mesh too.
    return std::make_shared<Mesh>(std::exchange(mMesh, {}));
}

// Equal paints share an entry. The index has 16 bits, so a mesh has room for 65536 different
// paints.
Mesh::PaintIndex MeshBuilder::IndexOf(const Paint& paint) {
    auto found = std::find(mMesh.paints.begin(), mMesh.paints.end(), paint);
    // Inserting may move the list in memory, so `found` must be taken anew from the result.
    if (found == mMesh.paints.end()) found = mMesh.paints.insert(found, paint);
    return static_cast<Mesh::PaintIndex>(found - mMesh.paints.begin());
}

// Follows the same steps as `outline::Placed`, so that strokes and outlines under one placement
// line up. With offset (1, 0), angle 90 and scale (2, 1), the point (1, 0) goes to (1, 2).
Vec2 MeshBuilder::Placed(Vec2 point) const {
    const Vec2 right{std::cos(Radians(mAngle)), std::sin(Radians(mAngle))};
    return mOffset + right * (point.x * mScale.x) + Vec2(-right.y, right.x) * (point.y * mScale.y);
}

}  // namespace engine
