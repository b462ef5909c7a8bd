#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// Where the fronts of actors lie: just behind those of the scenery, at -0.5.
inline constexpr float kActorFront = -0.42f;
/// Where marks on an actor's front lie.
inline constexpr float kDetailFront = kActorFront - 0.02f;

struct SolidStyle {
    Paint fill = Role::Fill;
    float z = kActorFront;
    float depth = 0.42f;
    /// Times the camera's ink width; 0 for no outline.
    float inkWeight = 1.0f;
    Paint ink = Role::Ink;
};

/// Draws a mesh out of a few kinds of mark. Lengths are in the object's units and outlines may run either
/// way round. Solids and flats hide what is behind them; dabs at one depth cover each other in the order
/// made.
///
///   static const MeshPtr mesh = MeshBuilder()
///       .Glow({0, 0}, 0.6f)
///       .Solid(outline::Box(0.48f, 0.42f, 0.1f))
///       .Dot({0.1f, 0.03f}, 0.07f, Role::Accent)
///       .Build();
class MeshBuilder {
public:
    /// Later marks are scaled, turned (degrees) and moved by this; `Place({})` ends that.
    MeshBuilder& Place(Vec2 offset, float angle = 0.0f, Vec2 scale = Vec2(1.0f));

    /// An extrusion with shaded sides and an ink outline. A front in `Role::Fill` shows the material's
    /// pattern.
    MeshBuilder& Solid(const Outline& contour, const SolidStyle& style = {});
    MeshBuilder& SolidShape(const Shape& shape, const SolidStyle& style = {});
    /// An extrusion that runs from `z` back into the fog.
    MeshBuilder& Scenery(const Shape& shape, float z);
    /// An opaque patch without thickness or ink.
    MeshBuilder& Flat(const Outline& contour, const Paint& paint, float z = kDetailFront);
    MeshBuilder& FlatShape(const Shape& shape, const Paint& paint, float z = kDetailFront);

    /// A line with round ends.
    MeshBuilder& Dab(Vec2 from, Vec2 to, float radius, const Paint& paint, float z = kDetailFront);
    MeshBuilder& Dot(Vec2 centre, float radius, const Paint& paint, float z = kDetailFront);
    /// Dabs from point to point.
    MeshBuilder& Path(const Outline& points, float radius, const Paint& paint, float z = kDetailFront);
    /// Dabs all round an outline.
    MeshBuilder& Loop(const Outline& contour, float radius, const Paint& paint, float z = kDetailFront);
    /// A dab that fades in from nothing at `tail`.
    MeshBuilder& Streak(Vec2 tail, Vec2 head, float radius, const Paint& paint, float z = kActorFront);

    /// A soft halo, over the scenery and behind every actor.
    MeshBuilder& Glow(Vec2 centre, float radius, const Paint& paint = Role::Glow);
    MeshBuilder& Glow(Vec2 from, Vec2 to, float radius, const Paint& paint = Role::Glow);

    /// The material's texture, blended like a sprite. `Place` does not apply.
    MeshBuilder& Picture(Rect rect, float z = kDetailFront);

    /// Leaves the builder empty.
    MeshPtr Build();

private:
    Mesh::PaintIndex IndexOf(const Paint& paint);
    Vec2 Placed(Vec2 point) const;

    Mesh mMesh;
    Vec2 mOffset{0.0f};
    float mAngle = 0.0f;
    Vec2 mScale{1.0f};
};

}  // namespace engine
