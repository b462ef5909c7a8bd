/*
 * Merges the scenery's rectangles into joined outlines and draws them. Blocks enter themselves in
 * a shared list and raise a shared counter whenever they are enabled, disabled or moved; the field
 * compares that counter with the one it last merged at, and merges again only when they differ.
 * Merging yields pieces without necessarily giving them meshes: a mesh is built when its piece
 * first comes into view, and is dropped when the corner or cap style changes.
 */
#include "content/look/Blocks.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/paint/MeshPainter.h"
#include "engine/scene/SceneObject.h"

namespace brimblet::content {
namespace {

/// Edges snap to this many steps a unit, so that rounding cannot part blocks that are meant to touch.
constexpr float kSnap = 128.0f;
/// The tail of a block that is out of view can still reach into it from this far back.
constexpr float kTailDepth = 12.0f;
constexpr float kCapZ = kBlockFront - 0.005f;

/// The values of "_CapStyle".
enum class CapStyle { None, Line, Drip, Tufts };

/// From 0 to 1, and fixed for a place.
float Scatter(float x, float y) {
    // Depends on nothing but its arguments, so a mesh that is built again gets the same drips and
    // tufts.
    return std::abs(std::sin(x * 37.0f + y * 11.0f));
}

/// Marks an edge that can be stood on.
void AddCap(MeshBuilder& mesh, CapStyle style, float left, float right, float y, float corner) {
    // Capped at half the width, so that the two ends of the line cannot pass each other. With
    // corner 0.5 and an edge 0.3 wide, 0.2 is cut to 0.15 and the ends meet in the middle.
    const float inset = std::min(0.1f + 0.2f * corner, 0.5f * (right - left));
    const auto every = [&](float pitch, float margin, const auto& add) {
        // For an edge 1 wide with pitch 0.15 and margin 0.16, 0.68 / 0.15 rounds up to 5, and the
        // last item is at 0.76, still within the margin. An edge too narrow for its margins gives
        // zero or less, and nothing is added.
        const int count = static_cast<int>(std::ceil((right - left - 2.0f * margin) / pitch));
        for (int i = 0; i < count; ++i) add(left + margin + pitch * static_cast<float>(i));
    };
    if (style == CapStyle::Line) {
        mesh.Dab({left + inset, y - 0.085f}, {right - inset, y - 0.085f}, 0.03f, Role::Cap, kCapZ);
    } else if (style == CapStyle::Drip) {
        mesh.Dab({left + inset - 0.02f, y - 0.09f}, {right - inset + 0.02f, y - 0.09f}, 0.078f, Role::Cap,
                 kCapZ);
        every(0.15f, 0.16f, [&](float x) {
            // Cubing keeps most drips short: a scatter of 0.5 adds only about 0.016 of the
            // possible 0.13.
            mesh.Dab({x, y - 0.1f}, {x, y - 0.16f - 0.13f * std::pow(Scatter(x, y), 3.0f)}, 0.058f, Role::Cap,
                     kCapZ);
        });
    } else if (style == CapStyle::Tufts) {
        every(0.05f, 0.06f, [&](float x) {
            // Swapping the arguments gives the lean a different value from the height, so tall
            // tufts do not all lean the same way.
            mesh.Dab({x, y}, {x + 0.06f * Scatter(y, x) - 0.03f, y + 0.065f * Scatter(x, y)}, 0.011f,
                     Role::Cap, kCapZ);
        });
    }
}

Rect BoundsOf(const Shape& shape) {
    // The shape needs at least one contour, and its first contour at least one point.
    Vec2 min = shape[0][0];
    Vec2 max = min;
    for (const Outline& contour : shape) {
        for (const Vec2 point : contour) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

void Block::OnEnable() {
    // Before the list grows, so that it stays small even if nothing is ever drawn.
    if (sListed.size() == sListed.capacity()) ForgetIdle();
    // Checked after ForgetIdle, which may have just cleared this block's flag. A block that was
    // disabled but not yet forgotten is still listed, and must not be entered twice.
    if (!mListed) sListed.emplace_back(this);
    mListed = true;
    ++sChanges;
}

void Block::ForgetIdle() {
    std::erase_if(sListed, [](const Handle<Block>& block) {
        if (block) block->mListed = block->IsLive();
        return !block || !block->mListed;
    });
}

Rect Block::InWorld() const {
    const auto corner = [this](Vec2 local) {
        return glm::round(Vec2(Object().GetTransform().PointToWorld({local, 0.0f})) * kSnap) / kSnap;
    };
    // A turned object can swap the corners, and BoundsOf sorts them again: (0, 0) to (2, 1) turned
    // by 90 degrees gives (0, 0) and (-1, 2), hence a rectangle 1 wide and 2 high at (-1, 0). Two
    // corners are enough only for quarter turns.
    return BoundsOf({{corner(mLocal.Min()), corner(mLocal.Max())}});
}

void BlockField::Draw(Painter& painter) {
    if (mMergedChanges != Block::sChanges) Merge();
    const float corner = material->GetFloat("_Corner");
    const float capStyle = material->GetFloat("_CapStyle");
    // Comes after Merge, which hands old meshes on to the new pieces; those must go too when the
    // style has changed.
    if (corner != mCorner || capStyle != mCapStyle) {
        mCorner = corner;
        mCapStyle = capStyle;
        for (Piece& piece : mPieces) piece.mesh = nullptr;
    }
    for (Piece& piece : mPieces) {
        const Rect& bounds = piece.bounds;
        if (!painter.GetView().Sees({bounds.Center(), 0.0f}, {bounds.Size() * 0.5f, kTailDepth})) continue;
        if (!piece.mesh) piece.mesh = BuildMesh(piece);
        PaintMesh(painter, *piece.mesh, *material, glm::translate(glm::mat4(1.0f), Vec3(bounds.Min(), 0.0f)));
    }
}

void BlockField::Merge() {
    mMergedChanges = Block::sChanges;
    Block::ForgetIdle();
    std::vector<Rect> rigids;
    mWalls.clear();
    for (const Handle<Block>& block : Block::sListed) {
        (block->mKind == Block::Kind::Wall ? mWalls : rigids).push_back(block->InWorld());
    }
    std::vector<Piece> pieces;
    for (Shape& shape : outline::Union(rigids)) {
        // A piece whose outline is unchanged keeps its mesh. The comparison is exact, which the
        // snapping in InWorld makes dependable.
        const auto kept = std::find_if(mPieces.begin(), mPieces.end(),
                                       [&](const Piece& old) { return old.shape == shape; });
        const Rect bounds = BoundsOf(shape);
        pieces.push_back({std::move(shape), bounds, kept != mPieces.end() ? kept->mesh : nullptr});
    }
    mPieces = std::move(pieces);
}

MeshPtr BlockField::BuildMesh(const Piece& piece) const {
    const Vec2 origin = piece.bounds.Min();
    const auto touchesWall = [&](Vec2 local) {
        return std::any_of(mWalls.begin(), mWalls.end(), [point = local + origin](const Rect& wall) {
            // Clamping leaves a point unchanged only if it lies in the wall or on its edge.
            return glm::clamp(point, wall.Min(), wall.Max()) == point;
        });
    };
    MeshBuilder mesh;
    Shape rounded;
    for (const Outline& inWorld : piece.shape) {
        const Outline contour = outline::Placed(inWorld, -origin);
        rounded.push_back(outline::Rounded(contour, mCorner, touchesWall));
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Vec2 from = contour[i];
            // The modulo joins the last point to the first, so the closing edge can get a cap as
            // well.
            const Vec2 to = contour[(i + 1) % contour.size()];
            // With the inside on the left, an edge that runs leftward is a top.
            if (to.x < from.x) AddCap(mesh, static_cast<CapStyle>(mCapStyle), to.x, from.x, from.y, mCorner);
        }
    }
    return mesh.Scenery(rounded, kBlockFront).Build();
}

}  // namespace brimblet::content
