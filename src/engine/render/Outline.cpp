/*
 * Builds polygons, alters them and answers questions about them. An outline is a plain list of
 * points whose last joins its first, and its direction carries meaning: counter-clockwise
 * encloses, clockwise cuts a hole. The makers therefore run counter-clockwise and `Placed`
 * restores the direction after mirroring. `Tidied` brings the outlines of a whole shape into that
 * order, using `Contains` for nesting and `Area` for direction.
 */
#include "engine/render/Outline.h"

namespace engine::outline {
namespace {

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Vec2 Between(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

}  // namespace

Outline Rectangle(Vec2 min, Vec2 max, float cornerCut) {
    return Rounded({min, {max.x, min.y}, max, {min.x, max.y}}, cornerCut);
}

Outline Box(float width, float height, float cornerCut) {
    const Vec2 half = Vec2(width, height) * 0.5f;
    return Rectangle(-half, half, cornerCut);
}

Outline Circle(float radius, Vec2 centre, int sides) {
    // A full turn from the top ends where it began, so the last point repeats the first and is
    // dropped, which leaves `sides` points.
    Outline circle = Arc(centre, Vec2(radius), 90.0f, 450.0f, sides);
    circle.pop_back();
    return circle;
}

Outline Star(int tips, float outerRadius, float innerRadius, float skew) {
    Outline star;
    const float pitch = 360.0f / static_cast<float>(tips);
    for (int tip = 0; tip < tips; ++tip) {
        const float angle = 90.0f + pitch * static_cast<float>(tip);
        star.push_back(Heading(angle) * outerRadius);
        // Unskewed, the inner corner lies halfway to the next tip. With five tips the pitch is 72
        // degrees, so it sits 36 past its tip, or 54 with a skew of 0.5; a skew of 1 would put it
        // at the next tip's angle.
        star.push_back(Heading(angle + pitch * 0.5f * (1.0f + skew)) * innerRadius);
    }
    return star;
}

// Both ends are included, and `steps` must be at least 1 because `Share` divides by it. With `to`
// below `from`, the arc runs clockwise.
Outline Arc(Vec2 centre, Vec2 radii, float from, float to, int steps) {
    Outline arc;
    for (int step = 0; step <= steps; ++step) {
        arc.push_back(centre + Heading(from + (to - from) * Share(step, steps)) * radii);
    }
    return arc;
}

Outline Rounded(const Outline& source, float cut, const std::function<bool(Vec2)>& staysSharp) {
    constexpr float kLongestCutOfEdge = 0.48f;
    constexpr float kSmallCut = 0.05f;
    constexpr float kLargeCut = 0.15f;
    if (cut <= 0.0f) return source;
    Outline rounded;
    const std::size_t count = source.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = source[i];
        if (staysSharp && staysSharp(corner)) {
            rounded.push_back(corner);
            continue;
        }
        const Vec2 back = source[(i + count - 1) % count] - corner;
        const Vec2 ahead = source[(i + 1) % count] - corner;
        // A curve takes at most 0.48 of the shorter edge beside it, so the curves at an edge's two
        // ends cannot overlap. With edges of 1 and 0.5, a cut of 0.3 shrinks to 0.24.
        const float reach = std::min(cut, kLongestCutOfEdge * std::min(Magnitude(back), Magnitude(ahead)));
        const Vec2 start = corner + Normalized(back) * reach;
        const Vec2 end = corner + Normalized(ahead) * reach;
        // Larger curves get more points: a reach of 0.1 takes 3 steps and so adds 4 points, one of
        // 0.24 takes 5 and adds 6.
        const int steps = reach <= kSmallCut ? 2 : reach <= kLargeCut ? 3 : 5;
        for (int step = 0; step <= steps; ++step) {
            const float share = Share(step, steps);
            // Blending twice by the same share gives a quadratic Bézier curve. It leaves `start`
            // along one edge, arrives at `end` along the other and is drawn toward `corner`
            // without touching it.
            rounded.push_back(Between(Between(start, corner, share), Between(corner, end, share), share));
        }
    }
    return rounded;
}

Outline Placed(Outline source, Vec2 offset, float angle, Vec2 scale) {
    const Vec2 right = Heading(angle);
    const Vec2 up{-right.y, right.x};
    for (Vec2& point : source) point = offset + right * (point.x * scale.x) + up * (point.y * scale.y);
    // Mirroring one axis turns the direction round, which would make an outer outline pass for a
    // hole. Mirroring both is only a half turn and needs no reversal.
    if (scale.x * scale.y < 0.0f) std::reverse(source.begin(), source.end());
    return source;
}

namespace {

// The distance to the nearest edge, whichever side the point is on. The outline must not be empty.
float DistanceTo(const Outline& source, Vec2 point) {
    float nearest = Distance(source.front(), point);
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Vec2 edge = source[(i + 1) % source.size()] - source[i];
        // Where the point projects onto the edge, held between its ends, so that a point past an
        // end is measured to that end.
        const float along = Clamp01(Dot(point - source[i], edge) / Dot(edge, edge));
        nearest = std::min(nearest, Distance(source[i] + edge * along, point));
    }
    return nearest;
}

}  // namespace

Outline Grown(const Outline& source, float distance) {
    constexpr float kSharpestMitre = 0.15f;
    Outline grown;
    const std::size_t count = source.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = Normalized(source[i] - source[(i + count - 1) % count]);
        const Vec2 out = Normalized(source[(i + 1) % count] - source[i]);
        // The sum of the two directions, divided by 1 plus their dot product, moves both edges by
        // exactly `distance`. At a right angle from (1, 0) to (0, 1) it is (1, 1), and the corner
        // moves by (1, -1) times the distance. The lower limit on the divisor stops spikes at
        // sharp tips: no corner moves farther than about 3.7 times the distance.
        const Vec2 mitre = (in + out) / std::max(1.0f + Dot(in, out), kSharpestMitre);
        grown.push_back(source[i] + Vec2(mitre.y, -mitre.x) * distance);
    }
    // In a notch the edges run past each other, and their ends come too near the other side.
    const float clearance = 0.98f * std::abs(distance);
    // The 2% of slack keeps points that rounding put slightly too near. The result may have fewer
    // points than the source, or none.
    std::erase_if(grown, [&](Vec2 point) { return DistanceTo(source, point) < clearance; });
    return grown;
}

// Adds up signed triangles that fan out from the first point; parts outside a concave outline
// cancel out. Fewer than three points give 0.
float Area(const Outline& source) {
    float twice = 0.0f;
    for (std::size_t i = 2; i < source.size(); ++i)
        twice += Cross(source[i - 1] - source[0], source[i] - source[0]);
    return twice * 0.5f;
}

// Counts the edges crossed on the way from the point toward +x: an odd number means inside. The
// outline's direction plays no part, so `Tidied` can reverse outlines while it is still testing
// others.
bool Contains(const Outline& source, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Vec2 a = source[i];
        const Vec2 b = source[(i + 1) % source.size()];
        // Skips edges that do not pass the point's height. Level edges are among them, so the
        // division below never has a zero divisor, and a corner at exactly that height is not
        // counted twice where the outline passes through it.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

Shape Tidied(Shape shape) {
    const auto same = [](Vec2 a, Vec2 b) { return Distance(a, b) < 1e-4f; };
    for (Outline& each : shape) {
        each.erase(std::unique(each.begin(), each.end(), same), each.end());
        // `std::unique` compares neighbours in the list only, so the joint between last and first
        // needs its own test.
        if (each.size() > 1 && same(each.front(), each.back())) each.pop_back();
    }
    // Has to come before the loop below, which reads the first two points of each outline.
    std::erase_if(shape, [](const Outline& each) { return each.size() < 3; });
    for (Outline& each : shape) {
        // The middle of an edge, since two outlines may meet at a corner.
        const Vec2 probe = Between(each[0], each[1], 0.5f);
        const auto surrounds = [&](const Outline& other) {
            return &other != &each && Contains(other, probe);
        };
        // Nesting alternates: an outline inside one other is a hole, and one inside two is an
        // island in that hole, which counts as an outer outline again.
        const bool isHole = std::count_if(shape.begin(), shape.end(), surrounds) % 2 == 1;
        // True for a hole that runs counter-clockwise and for an outer outline that does not.
        if (isHole == (Area(each) > 0.0f)) std::reverse(each.begin(), each.end());
    }
    return shape;
}

}  // namespace engine::outline
