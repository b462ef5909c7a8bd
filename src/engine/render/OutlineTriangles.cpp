#include <limits>

#include "engine/render/Outline.h"

namespace engine::outline {
namespace {

bool LeftOf(Vec2 a, Vec2 b) {
    return a.x < b.x;
}

/// Whether the line from `from` to `to` meets an edge of `contour` anywhere but at its own ends.
bool Meets(const Outline& contour, Vec2 from, Vec2 to) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Vec2 a = contour[i];
        const Vec2 b = contour[(i + 1) % contour.size()];
        if (a == from || a == to || b == from || b == to) continue;
        if (Cross(to - from, a - from) * Cross(to - from, b - from) <= 0.0f &&
            Cross(b - a, from - a) * Cross(b - a, to - a) < 0.0f) {
            return true;
        }
    }
    return false;
}

/// Whether `point` lies within the inner angle at a corner. It tells apart two corners in one place.
bool OpensToward(const Outline& contour, std::size_t corner, Vec2 point) {
    const Vec2 at = contour[corner];
    const Vec2 in = at - contour[(corner + contour.size() - 1) % contour.size()];
    const Vec2 out = contour[(corner + 1) % contour.size()] - at;
    const bool leftOfIn = Cross(in, point - at) > 0.0f;
    const bool leftOfOut = Cross(out, point - at) > 0.0f;
    return Cross(in, out) >= 0.0f ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
}

/// Makes a hole part of its outer outline, by a cut from its rightmost corner to the nearest one in sight.
void CutOpen(Outline& outer, Outline hole) {
    std::rotate(hole.begin(), std::max_element(hole.begin(), hole.end(), LeftOf), hole.end());
    const Vec2 mouth = hole.front();
    std::size_t best = 0;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t corner = 0; corner < outer.size(); ++corner) {
        const float length = Distance(outer[corner], mouth);
        if (length >= shortest || outer[corner].x <= mouth.x) continue;
        if (!OpensToward(outer, corner, mouth) || Meets(outer, mouth, outer[corner])) continue;
        best = corner;
        shortest = length;
    }
    hole.push_back(mouth);
    hole.push_back(outer[best]);
    outer.insert(outer.begin() + static_cast<std::ptrdiff_t>(best) + 1, hole.begin(), hole.end());
}

bool IsEar(const Outline& contour, Vec2 a, Vec2 b, Vec2 c) {
    const float turn = Cross(b - a, c - b);
    // A dead end goes. A straight corner stays: another corner may lie on it, and would block the longer
    // edge.
    if (turn <= 0.0f) return turn == 0.0f && Dot(b - a, c - b) <= 0.0f;
    return std::none_of(contour.begin(), contour.end(), [&](Vec2 point) {
        return Cross(b - a, point - a) >= 0.0f && Cross(c - b, point - b) >= 0.0f &&
               Cross(a - c, point - c) >= 0.0f && point != a && point != b && point != c;
    });
}

void ClipEars(Outline contour, std::vector<Vec2>& triangles) {
    std::size_t corner = 0;
    for (std::size_t misses = 0; contour.size() > 2 && misses < contour.size(); ++corner) {
        const std::size_t count = contour.size();
        corner %= count;
        const Vec2 a = contour[(corner + count - 1) % count];
        const Vec2 b = contour[corner];
        const Vec2 c = contour[(corner + 1) % count];
        if (!IsEar(contour, a, b, c)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        contour.erase(contour.begin() + static_cast<std::ptrdiff_t>(corner));
        misses = 0;
    }
}

}  // namespace

std::vector<Vec2> Triangulate(const Shape& shape) {
    Shape outers;
    Shape holes;
    for (const Outline& each : shape) (Area(each) >= 0.0f ? outers : holes).push_back(each);
    // Smallest first, so that a hole goes to the innermost outline round it; and from the right, so that
    // no cut crosses a hole that is still closed.
    std::sort(outers.begin(), outers.end(),
              [](const Outline& a, const Outline& b) { return Area(a) < Area(b); });
    const auto right = [](const Outline& each) {
        return std::max_element(each.begin(), each.end(), LeftOf)->x;
    };
    std::sort(holes.begin(), holes.end(),
              [&](const Outline& a, const Outline& b) { return right(a) > right(b); });
    for (const Outline& hole : holes) {
        const auto surrounds = [&hole](const Outline& outer) {
            return Contains(outer, (hole[0] + hole[1]) * 0.5f);
        };
        const auto outer = std::find_if(outers.begin(), outers.end(), surrounds);
        if (outer != outers.end()) CutOpen(*outer, hole);
    }
    std::vector<Vec2> triangles;
    for (Outline& outer : outers) ClipEars(std::move(outer), triangles);
    return triangles;
}

}  // namespace engine::outline
