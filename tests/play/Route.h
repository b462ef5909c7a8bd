#pragma once

#include "levels/map/CellGrid.h"

namespace brimblet::test {

/// The way up through one level of the tower, as a player would pick it by eye: along walls and floors
/// rather than through open air.
class Route {
public:
    /// Looks at the blocks of the segment whose root is at the height `bottom`.
    explicit Route(float bottom);

    IntVec2 CellAt(Vec2 point) const;
    Vec2 CentreOf(IntVec2 cell) const;
    bool IsSolid(IntVec2 cell) const { return mSolid.At(cell) != 0; }
    /// The effort that is left from `cell` to the top.
    int Remaining(IntVec2 cell) const { return mRemaining.At(cell); }
    /// The direction to take from `cell`.
    IntVec2 Way(IntVec2 cell) const;

    /// Something went wrong round that cell: prefers another way from now on.
    void Avoid(IntVec2 cell);

private:
    static constexpr int kRows = 47;
    using Grid = CellGrid<12, kRows>;

    void Plan();
    int Effort(IntVec2 from, IntVec2 way) const;
    int EffortVia(IntVec2 cell, IntVec2 way) const;

    Vec2 mOrigin;
    Grid mSolid;
    Grid mDread;
    Grid mRemaining;
};

}  // namespace brimblet::test
