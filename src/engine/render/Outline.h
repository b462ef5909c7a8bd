#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A closed polygon.
using Outline = std::vector<Vec2>;
/// Outlines that do not cross. One that lies inside another is a hole in it.
using Shape = std::vector<Outline>;

/// Makes and changes outlines. What it makes runs counter-clockwise; angles are in degrees.
namespace outline {

Outline Rectangle(Vec2 min, Vec2 max, float cornerCut = 0.0f);
/// Centred on the origin.
Outline Box(float width, float height, float cornerCut = 0.0f);
Outline Circle(float radius, Vec2 centre = {}, int sides = 20);
/// The first tip points up. `skew` slides the inner corners toward the next tip, as on a saw.
Outline Star(int tips, float outerRadius, float innerRadius, float skew = 0.0f);
/// `steps` + 1 points of an ellipse, to be joined with others into an outline.
Outline Arc(Vec2 centre, Vec2 radii, float from, float to, int steps = 8);

/// Replaces each corner, but those that `staysSharp` accepts, by a curve that begins `cut` before it.
Outline Rounded(const Outline& source, float cut, const std::function<bool(Vec2)>& staysSharp = {});
/// Scaled, then turned, then moved. A mirrored outline keeps its direction.
Outline Placed(Outline source, Vec2 offset, float angle = 0.0f, Vec2 scale = Vec2(1.0f));
/// Each edge pushed to its right by `distance`: outward, for a counter-clockwise outline.
Outline Grown(const Outline& source, float distance);

/// Positive for a counter-clockwise outline.
float Area(const Outline& source);
bool Contains(const Outline& source, Vec2 point);
/// Without repeated points, with outer outlines counter-clockwise and holes clockwise.
Shape Tidied(Shape shape);
/// Three corners a triangle, covering a tidied shape.
std::vector<Vec2> Triangulate(const Shape& shape);
/// The contours of the rectangles' union, one tidied shape for each connected piece.
std::vector<Shape> Union(std::span<const Rect> rectangles);

}  // namespace outline
}  // namespace engine
