#include <array>

#include "engine/render/Outline.h"

namespace engine::outline {
namespace {

using Cell = glm::ivec2;

/// A cell's sides, counter-clockwise from the bottom: the way each runs, and the corner where it ends.
constexpr std::array<Cell, 4> kAlong{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr std::array<Cell, 4> kEnd{{{1, 0}, {1, 1}, {0, 1}, {0, 0}}};

std::size_t TurnedLeft(std::size_t side) {
    return (side + 1) % 4;
}
std::size_t TurnedRight(std::size_t side) {
    return (side + 3) % 4;
}

/// The plane, cut along every edge of every rectangle.
class Grid {
public:
    explicit Grid(std::span<const Rect> rectangles) {
        for (const Rect& each : rectangles) {
            mXs.insert(mXs.end(), {each.x, each.Max().x});
            mYs.insert(mYs.end(), {each.y, each.Max().y});
        }
        for (std::vector<float>* lines : {&mXs, &mYs}) {
            std::sort(lines->begin(), lines->end());
            lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
        }
        mCells.resize(mXs.size() * mYs.size());
        for (const Rect& each : rectangles) {
            const Cell min = CellAt(each.Min());
            const Cell max = CellAt(each.Max());
            for (int y = min.y; y < max.y; ++y) {
                for (int x = min.x; x < max.x; ++x) At({x, y}).filled = true;
            }
        }
    }

    /// The contours of the piece that holds the cell at `corner`; none if that piece was taken before.
    Shape TakePiece(Vec2 corner) {
        Shape piece;
        mPending.push_back(CellAt(corner));
        while (!mPending.empty()) {
            const Cell cell = mPending.back();
            mPending.pop_back();
            if (!IsFilled(cell) || At(cell).taken) continue;
            At(cell).taken = true;
            for (std::size_t side = 0; side < kAlong.size(); ++side) {
                const Cell beyond = cell + kAlong[TurnedRight(side)];
                if (IsFilled(beyond)) {
                    mPending.push_back(beyond);
                } else if (!At(cell).traced[side]) {
                    piece.push_back(Trace(cell, side));
                }
            }
        }
        return piece;
    }

private:
    struct State {
        bool filled = false;
        bool taken = false;
        std::array<bool, 4> traced{};
    };

    Cell CellAt(Vec2 corner) const {
        return {std::lower_bound(mXs.begin(), mXs.end(), corner.x) - mXs.begin(),
                std::lower_bound(mYs.begin(), mYs.end(), corner.y) - mYs.begin()};
    }
    State& At(Cell cell) { return mCells[cell.y * mXs.size() + cell.x]; }
    /// The last row and column are never filled, so only the low sides need a test.
    bool IsFilled(Cell cell) { return cell.x >= 0 && cell.y >= 0 && At(cell).filled; }

    /// Walks along a boundary with the filled cells on the left.
    Outline Trace(Cell cell, std::size_t side) {
        Outline contour;
        while (!At(cell).traced[side]) {
            At(cell).traced[side] = true;
            const Cell ahead = cell + kAlong[side];
            const Cell aheadRight = ahead + kAlong[TurnedRight(side)];
            if (IsFilled(ahead) && !IsFilled(aheadRight)) {
                cell = ahead;
                continue;
            }
            contour.emplace_back(mXs[cell.x + kEnd[side].x], mYs[cell.y + kEnd[side].y]);
            if (IsFilled(ahead)) {
                cell = aheadRight;
                side = TurnedRight(side);
            } else {
                side = TurnedLeft(side);
            }
        }
        return contour;
    }

    std::vector<float> mXs;
    std::vector<float> mYs;
    std::vector<State> mCells;
    std::vector<Cell> mPending;
};

}  // namespace

std::vector<Shape> Union(std::span<const Rect> rectangles) {
    Grid grid(rectangles);
    std::vector<Shape> pieces;
    for (const Rect& each : rectangles) {
        Shape piece = grid.TakePiece(each.Min());
        if (!piece.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace engine::outline
