#pragma once

#include <array>
#include <cstddef>

#include "utility/IntVec2.h"

namespace brimblet {

/// What a map cell holds: a box id times 100, plus a kind.
namespace cells {

inline constexpr int kCodesPerBox = 100;
inline constexpr int kSolidKind = 1;
/// A free cell that touches a box; guns, nails and monsters stand on these.
inline constexpr int kRingKind = 2;
inline constexpr int kReservedKind = 99;
/// The side walls count as one more box.
inline constexpr int kWallBox = 2000;

constexpr int Code(int box, int kind) {
    return box * kCodesPerBox + kind;
}
constexpr int BoxOf(int code) {
    return code / kCodesPerBox;
}

inline constexpr int kEmpty = 0;
inline constexpr int kBesideWall = Code(kWallBox, kRingKind);
inline constexpr int kReserved = Code(kWallBox, kReservedKind);
/// What a grid answers for a cell that it does not have. It is of no kind, and not empty either.
inline constexpr int kOutside = -1;

constexpr bool IsEmpty(int code) {
    return code == kEmpty;
}
constexpr bool IsSolid(int code) {
    return code % kCodesPerBox == kSolidKind;
}
constexpr bool IsRing(int code) {
    return code % kCodesPerBox == kRingKind;
}
constexpr bool IsReserved(int code) {
    return code % kCodesPerBox == kReservedKind;
}

}  // namespace cells

/// A rectangle of cells; (x, y) is its lower-left cell.
struct CellArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The cell and its eight neighbours.
    static constexpr CellArea Around(IntVec2 cell) { return {cell.x - 1, cell.y - 1, 3, 3}; }

    /// Row by row from the bottom, left to right.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column) visit(IntVec2{column, row});
        }
    }
};

/// Cell codes by column and row, from the bottom left. It starts empty.
template <int kWidth, int kHeight>
class CellGrid {
public:
    static constexpr CellArea kAll{0, 0, kWidth, kHeight};

    static constexpr bool Has(IntVec2 cell) { return IntVec2Ex::IsTrigger(cell, kWidth, kHeight); }

    int At(IntVec2 cell) const { return Has(cell) ? mCodes[Index(cell)] : cells::kOutside; }
    /// Does nothing outside the grid.
    void Set(IntVec2 cell, int code) {
        if (Has(cell)) mCodes[Index(cell)] = code;
    }
    void Fill(CellArea area, int code) {
        area.ForEach([&](IntVec2 cell) { Set(cell, code); });
    }

    /// Whether `test` holds for the code of every cell of the area, inside the grid or not.
    template <class Test>
    bool All(CellArea area, Test&& test) const {
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                if (!test(At({x, y}))) return false;
            }
        }
        return true;
    }

    /// Whether nothing has been written into the part of the area that lies inside the grid.
    bool IsBlank(CellArea area) const {
        return All(area, [](int code) { return code == cells::kEmpty || code == cells::kOutside; });
    }

private:
    static constexpr std::size_t Index(IntVec2 cell) { return cell.y * kWidth + cell.x; }

    std::array<int, kWidth * kHeight> mCodes{};
};

}  // namespace brimblet
