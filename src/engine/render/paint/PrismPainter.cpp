/*
 * Draws an extruded shape as flat-coloured faces with ink lines. The constructor finds out which
 * end is nearer to the eye and whether the contours appear mirrored; everything after it relies on
 * both. The near end is filled first. Then each contour is projected into two shared lists, which
 * the side and ink steps read by contour index, so Measure has to run before them. Fogged prisms
 * get tails that fade out along the world's z axis in place of solid sides.
 */
#include "engine/render/paint/PrismPainter.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

using device::Stage;
using device::Vertex;

/// A bend sharper than this (as a cosine) gets a line between its two faces.
constexpr float kCrease = 0.6f;
/// The lines at the far end of a solid are a little finer.
constexpr float kFarInk = 0.8f;
/// In pixels: the rim that smooths the edge of a shape without ink.
constexpr float kSmoothingRadius = 0.6f;
// In pixels of the reference picture.
constexpr float kFogLineRadius = 0.6f;
constexpr float kTailLineRadius = 0.85f;
constexpr float kInkGlowRadius = 13.0f;

/// From -1 to 1; always the same for the same arguments, so that a sketched line does not boil.
float Jitter(Vec2 place, int step) {
    // The sine is blown up so that its fraction looks random, and the fraction from 0 to 1 is then
    // stretched to -1 to 1. At place (0, 0) and step 0 the noise is 0 and the result -1.
    const float noise =
        std::sin(place.x * 12.99f + place.y * 78.23f + static_cast<float>(step) * 37.72f) * 437.58f;
    return 2.0f * (noise - std::floor(noise)) - 1.0f;
}

class PrismPainter {
public:
    PrismPainter(Painter& painter, const Mesh& mesh, const Mesh::Prism& prism, const Material& material,
                 const Pose& pose)
        : mPainter(painter),
          mView(painter.GetView()),
          mLook(painter.GetLook()),
          mPrism(prism),
          mPose(pose),
          mMaterial(material),
          mPatterned(mesh.paints[prism.fill].IsOwnFill()),
          mFaces(material, mesh.paints[prism.fill], mLook),
          mStage(prism.fogged ? Stage::Scenery : Stage::Solids),
          mInk{.radius = mLook.inkRadius * prism.inkWeight,
               .color = mesh.paints[prism.ink].Resolve(material)} {
        mInk.color.a *= mLook.inkAlpha;
        // With x to the right and y up, this points along +z, away from the eye, and the winding
        // is 1. Mirroring x or turning the object round flips it.
        const Vec3 facing = glm::cross(pose.x, pose.y);
        const Vec3 sight = mView.perspective ? pose({0.0f, 0.0f, prism.front}) : Vec3(0.0f, 0.0f, 1.0f);
        mWinding = Dot(facing, sight) >= 0.0f ? 1.0f : -1.0f;
        // Mirroring x flips both signs, so the same end stays near. Half a turn about y also flips
        // z: the first test holds, the winding is -1, and the back becomes the near end. This
        // takes the front to lie at a lower z than the back.
        const bool frontIsNear = (Dot(facing, pose.z) >= 0.0f) == (mWinding > 0.0f);
        mNearZ = frontIsNear ? prism.front : prism.back;
        mFarZ = frontIsNear ? prism.back : prism.front;
    }

    void PaintAll() {
        PaintEnd();
        for (const Outline& contour : mPrism.shape) {
            Measure(contour);
            // Equal ends mean a flat shape, which gets its fill and near outline but no sides or
            // tail, even if fogged.
            if (mNearZ != mFarZ) PaintSides(contour);
            InkNearEnd(contour);
        }
    }

private:
    // The colour is worked out only for a side that shows; otherwise it is a default that must not
    // be drawn.
    struct Side {
        Vec3 normal;
        Color color;
        bool shows;
    };

    Vec3 Near(Vec2 point) const { return mPose({point, mNearZ}); }
    // Keeps the near point's x and y and replaces only its depth, so a tail runs straight along
    // the world's z axis however the object is tilted.
    Vec3 AtWorldZ(Vec2 point, float z) const { return {Vec2(Near(point)), z - mView.eye.z}; }
    Vec3 Far(Vec2 point) const {
        return mPrism.fogged ? AtWorldZ(point, Look::kFogFront) : mPose({point, mFarZ});
    }

    void PaintEnd() {
        const device::PackedColor fill(mFaces.front);
        const device::PackedColor accent(mMaterial.GetColor(Role::Accent));
        // Only a patterned fill brings in the material's shader; without one, the vertex colours
        // do the work.
        const auto brush = mPainter.SurfaceBrush(mStage, mPatterned ? &mMaterial : nullptr);
        // A pattern keeps its size on a stretched object.
        const Vec2 scale{Magnitude(mPose.x), Magnitude(mPose.y)};
        Vertex* vertex = mPainter.GetBatch().AddTriangles(brush, mPrism.cover.size()).data();
        for (const Vec2 point : mPrism.cover) {
            *vertex++ = {mView.Clip(Near(point)), {point * scale, 0.0f, 0.0f}, fill, accent};
        }
    }

    // Entry i of both lists belongs to contour point i. The lists are shared by all instances, so
    // one contour has to be finished before the next is measured.
    void Measure(const Outline& contour) {
        sNear.clear();
        sFar.clear();
        for (const Vec2 point : contour) {
            sNear.push_back(mView.Project(Near(point)));
            sFar.push_back(mView.Project(Far(point)));
        }
    }

    // The normal is the edge turned to the right, which points outward if the solid lies to the
    // left of its contour. Take a bottom edge that runs 10 pixels to the right, with winding 1: a
    // far corner 3 pixels below it gives 10 * -3 = -30, and the side shows; 3 pixels above gives
    // 30, and it is hidden. At 0 it is hidden too.
    Side SideAt(const Outline& contour, std::size_t index) const {
        const std::size_t next = (index + 1) % contour.size();
        const Vec2 along = contour[next] - contour[index];
        const Vec3 normal = Normalized(mPose.x * along.y - mPose.y * along.x);
        // A side shows when its far edge lies outside the near end.
        const float offset =
            Cross(sNear[next].pixel - sNear[index].pixel, sFar[index].pixel - sNear[index].pixel);
        const bool shows = offset * mWinding < 0.0f;
        // Halving z keeps more of the side colour on a tilted object. A normal of (0, 0.6, 0.8)
        // would be 36% sideways; halved, it is 0.36 / 0.52, about 69%.
        return {normal,
                shows ? mFaces.Facing(Normalized(Vec3(normal.x, normal.y, normal.z * 0.5f))) : Color(),
                shows};
    }

    void PaintSides(const Outline& contour) {
        // Corner i lies between sides i - 1 and i, so the first corner needs the last side.
        Side previous = SideAt(contour, contour.size() - 1);
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Side side = SideAt(contour, i);
            const Vec2 next = contour[(i + 1) % contour.size()];
            // Corners on the silhouette get a line however gentle they are. Between two sides that
            // show, a right angle (cosine 0) gets one and a bend of 45 degrees (0.71) does not,
            // which keeps round shapes smooth.
            const bool lined =
                side.shows != previous.shows || (side.shows && Dot(side.normal, previous.normal) < kCrease);
            if (mPrism.fogged) {
                if (side.shows) PaintTail(contour[i], next, side, i);
                // If this side is hidden, a line is due only because the previous one shows, so
                // the colour taken is a real one.
                if (lined) InkTail(contour[i], (side.shows ? side : previous).color);
            } else {
                if (side.shows) PaintSide(contour[i], next, side);
                InkSide(i, side.shows, lined);
            }
            previous = side;
        }
    }

    void PaintSide(Vec2 from, Vec2 to, const Side& side) {
        const device::PackedColor color(side.color);
        Vertex* vertex = mPainter.GetBatch().AddStrip(mPainter.SurfaceBrush(mStage), 2).data();
        for (const Vec3 corner : {Near(from), Near(to), Far(from), Far(to)}) {
            *vertex++ = {mView.Clip(corner), {0.0f, 0.0f, side.normal.x, side.normal.y}, color};
        }
    }

    // Edge i of the far outline and the line at corner i are both dropped when that corner's ends
    // nearly coincide: for an ink radius of 2, closer than 2 * 0.2 + 0.3 = 0.7 pixels. Without ink
    // the radius is 0, and Stroke drops the pen.
    void InkSide(std::size_t index, bool shows, bool lined) {
        // The near outline covers whatever lies this close to it.
        if (Distance(sNear[index].pixel, sFar[index].pixel) < mInk.radius * (1.0f - kFarInk) + 0.3f) return;
        Pen pen = mInk;
        pen.radius *= kFarInk;
        if (shows) mPainter.Edge(sFar, index, pen);
        if (lined) mPainter.Stroke(sNear[index], sFar[index], pen);
    }

    void PaintTail(Vec2 from, Vec2 to, const Side& side, std::size_t index) {
        const Vec4 local{0.0f, 0.0f, side.normal.x, side.normal.y};
        // One pair of vertices for the near end and one for each fog step. The steps must run from
        // near to far, since the strip joins each pair to the one before.
        Vertex* vertex =
            mPainter.GetBatch().AddStrip(mPainter.SurfaceBrush(mStage), mLook.fog.size() + 1).data();
        for (const Vec2 point : {from, to}) *vertex++ = {mView.Clip(Near(point)), local, side.color};
        for (const auto& [z, visibility] : mLook.fog) {
            const device::PackedColor color(side.color, visibility);
            for (const Vec2 point : {from, to}) *vertex++ = {mView.Clip(AtWorldZ(point, z)), local, color};
        }
        constexpr float kFogLineAlpha = 0.7f;
        const Color line = Mix(side.color, mInk.color, mLook.depthInk).WithAlpha(kFogLineAlpha);
        mPainter.Edge(sFar, index, {.radius = kFogLineRadius * mLook.pixel, .color = line});
    }

    void InkTail(Vec2 corner, Color face) {
        // Seen at a glancing angle, the faces on both sides would swallow a line that is not lifted well
        // clear.
        constexpr float kLift = 0.45f;
        Pen pen{.radius = kTailLineRadius * mLook.pixel,
                .color = Mix(face, mInk.color, Clamp01(mLook.depthInk * 1.5f))};
        // Only the start keeps the small default lift, so the line begins at the near outline's
        // own depth.
        Spot from = mView.Project(Near(corner));
        for (const auto& [z, visibility] : mLook.fog) {
            const Spot to = mView.Project(AtWorldZ(corner, z), kLift);
            pen.toAlpha = visibility;
            // Square ends let the pieces abut. Round ones would overlap, and a translucent line
            // would show a darker blot at each joint.
            mPainter.Stroke(from, to, pen, {0.0f, 0.0f});
            from = to;
            // Each piece starts at the visibility the last one ended with, so the fade has no
            // steps.
            pen.fromAlpha = visibility;
            // The first piece is the strongest: with a depthInk of 0.5 the share of ink is 0.75
            // there and 0.4 from here on.
            pen.color = Mix(face, mInk.color, mLook.depthInk * kFarInk);
        }
    }

    void InkNearEnd(const Outline& contour) {
        constexpr float kShortestSketched = 0.3f;
        const bool inked = mPrism.inkWeight > 0.0f;
        // In a coarse picture a full rim would bloat small shapes.
        const Pen smoothing{kSmoothingRadius, mFaces.front.WithAlpha(Clamp01(2.0f * mLook.pixel - 0.5f))};
        const Pen glow{kInkGlowRadius * mLook.pixel, mInk.color.WithAlpha(mLook.inkGlow), true};
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Vec2 next = contour[(i + 1) % contour.size()];
            // Short edges, such as those that make up a curve, keep the plain mitred line;
            // overshooting at each of them would fray it.
            if (inked && mLook.inkWobble > 0.0f && Distance(contour[i], next) > kShortestSketched) {
                Sketch(contour[i], next);
            } else {
                mPainter.Edge(sNear, i, inked ? mInk : smoothing);
            }
            if (mPrism.fogged && mLook.inkGlow > 0.0f) mPainter.Edge(sNear, i, glow);
        }
    }

    /// A line as a pen draws it: a light first try that overshoots, then an unsteady one.
    void Sketch(Vec2 from, Vec2 to) {
        constexpr float kOvershoot = 0.07f;
        constexpr float kStray = 0.02f;
        constexpr float kPiece = 0.25f;
        constexpr float kTremor = 0.0064f;
        const Vec2 along = Normalized(to - from);
        const Vec2 across{-along.y, along.x};
        const auto spot = [&](Vec2 point, float aside) {
            return mView.Project(Near(point + across * aside));
        };
        mPainter.Stroke(spot(from - along * kOvershoot, kStray * Jitter(from, 0)),
                        spot(to + along * kOvershoot, kStray * Jitter(to, 1)),
                        {.radius = mInk.radius * 0.5f, .color = mInk.color.WithAlpha(0.8f)});
        // The caller lets through only lengths above 0.3, so there are at least two pieces and no
        // division by 0. A length of 1.1 gives five pieces of 0.22.
        const int pieces = static_cast<int>(std::ceil(Distance(from, to) / kPiece));
        Spot start = spot(from, 0.0f);
        for (int piece = 1; piece <= pieces; ++piece) {
            const Vec2 point = from + (to - from) * (static_cast<float>(piece) / static_cast<float>(pieces));
            // The tremor repeats every two units, so a wall that is moved by whole segments does not twitch.
            const int phase = piece % 8;
            // The last piece has no tremor, so the line ends exactly on the corner.
            const Spot end =
                spot(point, piece < pieces ? kTremor * mLook.inkWobble * Jitter(from, phase) : 0.0f);
            // The width varies from 0.9 to 1.3 times the ink radius.
            mPainter.Stroke(start, end, {mInk.radius * (1.1f + 0.2f * Jitter(to, phase)), mInk.color});
            start = end;
        }
    }

    // The contour at hand, projected at both ends. Static, to keep their memory.
    static inline std::vector<Spot> sNear;
    static inline std::vector<Spot> sFar;

    // Members are initialised in the order declared here. mFaces and mInk read mLook, so it has to
    // stay ahead of them.
    Painter& mPainter;
    const View& mView;
    const Look& mLook;
    const Mesh::Prism& mPrism;
    const Pose& mPose;
    const Material& mMaterial;
    bool mPatterned;
    FaceColors mFaces;
    Stage mStage;
    Pen mInk;
    /// 1 if the contours run on the screen as they do in the mesh, -1 if mirrored or seen from behind.
    float mWinding = 1.0f;
    float mNearZ = 0.0f;
    float mFarZ = 0.0f;
};

}  // namespace

FaceColors::FaceColors(const Material& material, const Paint& fill, const Look& look)
    : front(fill.Resolve(material)) {
    const bool own = fill.IsOwnFill();
    // A colour that the material sets for a face wins, but only with a fill of its own. Otherwise
    // the face is derived from the front, or equals it when the look is unshaded.
    const auto colorOf = [&](Role face) {
        if (own && material.Has(face)) return material.GetColor(face);
        return look.shaded ? FaceColor(front, face) : front;
    };
    top = colorOf(Role::Top);
    side = colorOf(Role::Side);
    under = colorOf(Role::Shade);
}

Color FaceColors::Facing(Vec3 normal) const {
    // The squares of a unit normal add up to 1, so they serve as shares. (0.6, 0.8, 0) gives 64%
    // top and 36% side; (0, 0.6, 0.8) gives 36% top and 64% front.
    const Vec3 weight = normal * normal;
    const float sideways = weight.x + weight.y;
    // A normal straight along z would otherwise divide 0 by 0 below.
    if (sideways <= 0.0f) return front;
    return Mix(front, Mix(side, normal.y > 0.0f ? top : under, weight.y / sideways), sideways);
}

void PaintPrism(Painter& painter, const Mesh& mesh, const Mesh::Prism& prism, const Material& material,
                const Pose& pose) {
    PrismPainter(painter, mesh, prism, material, pose).PaintAll();
}

}  // namespace engine
