/*
 * Finds the cheapest way up a tower segment on a grid of half-unit cells. The constructor marks
 * the solid blocks, `Plan` works out the effort left from each cell to the top row, and `Way`
 * picks the neighbour with the least effort. The plan depends on both the solid cells and the
 * dread, so it has to be made again after a change to either, as `Avoid` does.
 */
#include "play/Route.h"

#include "content/tower/TowerPieces.h"
#include "engine/scene/World.h"
#include "hero/level/LevelRoot.h"
#include "utility/Tags.h"

namespace brimblet::test {
namespace {

constexpr float kCell = 0.5f;
constexpr int kJumpCells = 4;
/// The line above the checkpoint room is a floor for whoever has passed it.
constexpr int kLowerLineRow = 13;
constexpr int kUnreachable = 100000;
constexpr std::array kWays{IntVec2::Up, IntVec2::Left, IntVec2::Right, IntVec2::Down};

}  // namespace

Route::Route(float bottom) : mOrigin(-content::kShaftHalfWidth, bottom - kCell) {
    for (const LevelRoot* root : World::FindAll<LevelRoot>()) {
        for (const SceneObject* block : root->Object().Children()) {
            if (!block->HasTag(tags::Rigid)) continue;
            const Vec2 size(block->GetTransform().Scale());
            // Steps from the block's centre to the centre of its lowest left cell. For a width of
            // 1.0 that is 0.25 to the left, well inside the cell, where rounding cannot tip
            // `floor` into a neighbour.
            const IntVec2 corner = CellAt(Vec2(block->Position()) - (size - kCell) * 0.5f);
            mSolid.Fill(
                {corner.x, corner.y, static_cast<int>(size.x / kCell), static_cast<int>(size.y / kCell)}, 1);
        }
    }
    Plan();
}

void Route::Avoid(IntVec2 cell) {
    CellArea::Around(cell).ForEach([this](IntVec2 each) { mDread.Set(each, mDread.At(each) + 2); });
    Plan();
}

void Route::Plan() {
    // The loop below can only lower values, so the old ones must go first, or added dread would
    // have no effect. The top row is left out and serves as the goal.
    mRemaining.Fill({0, 0, Grid::kAll.width, kRows - 1}, kUnreachable);
    // Reads the flag and clears it, so another pass follows only if the last one improved a cell.
    for (bool improved = true; std::exchange(improved, false);) {
        Grid::kAll.ForEach([&](IntVec2 cell) {
            const int effort = EffortVia(cell, Way(cell));
            if (effort >= Remaining(cell)) return;
            mRemaining.Set(cell, effort);
            improved = true;
        });
    }
}

IntVec2 Route::CellAt(Vec2 point) const {
    const Vec2 cell = (point - mOrigin) / kCell;
    return {static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y))};
}

Vec2 Route::CentreOf(IntVec2 cell) const {
    return mOrigin + (cell.ToVector2() + 0.5f) * kCell;
}

IntVec2 Route::Way(IntVec2 cell) const {
    // Among equals `min_element` takes the first, so ties go in the order of `kWays`: up, left,
    // right, down.
    return *std::min_element(kWays.begin(), kWays.end(),
                             [&](IntVec2 a, IntVec2 b) { return EffortVia(cell, a) < EffortVia(cell, b); });
}

int Route::EffortVia(IntVec2 cell, IntVec2 way) const {
    // A neighbour not reached yet brings the sum to more than `kUnreachable`, so `Plan` does not
    // store it.
    return IsSolid(cell + way) ? kUnreachable
                               : Remaining(cell + way) + Effort(cell, way) + mDread.At(cell + way);
}

int Route::Effort(IntVec2 from, IntVec2 way) const {
    const auto wallBeside = [this](IntVec2 cell) {
        return IsSolid(cell + IntVec2::Left) || IsSolid(cell + IntVec2::Right);
    };
    const bool overLine = from.y >= kLowerLineRow && from.y <= kLowerLineRow + kJumpCells;
    // Looks at the four cells below: from row 30 these are rows 26 to 29.
    const bool floorNear =
        overLine || !mSolid.All({from.x, from.y - kJumpCells, 1, kJumpCells}, cells::IsEmpty);
    if (way == IntVec2::Down) return 2;
    if (way == IntVec2::Up) return wallBeside(from) ? 1 : floorNear ? 3 : 10;
    return IsSolid(from + IntVec2::Down) ? 1 : floorNear ? 2 : 6;
}

}  // namespace brimblet::test
