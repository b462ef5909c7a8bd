/*
 * Checks that rectangles merge into clean contours and that the triangles made from them cover the
 * same area. Shapes pass through Union, optionally Rounded, then Tidied and Triangulate, and areas
 * are compared at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/Outline.h"

namespace engine {
namespace {

// Takes three points per triangle and adds areas without sign, so overlapping triangles make the
// sum too large instead of cancelling out.
float CoveredArea(const std::vector<Vec2>& triangles) {
    float area = 0.0f;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        area += std::abs(outline::Area({triangles[i], triangles[i + 1], triangles[i + 2]}));
    }
    return area;
}

TEST(Outline, TouchingAndOverlappingRectanglesBecomeOneContour) {
    // The areas 2 + 1 + 2 less an overlap of 0.5 give 4.5. The last block shares just the corner
    // (3, 1).
    const std::vector<Rect> blocks{{0, 0, 2, 1}, {2, 0, 1, 1}, {1, 0.5f, 1, 2}, {3, 1, 1, 1}};
    const std::vector<Shape> pieces = outline::Union(blocks);
    ASSERT_EQ(pieces.size(), 2U) << "a block that meets another only at a corner stands alone";
    ASSERT_EQ(pieces[0].size(), 1U);
    EXPECT_EQ(pieces[0][0].size(), 8U);
    EXPECT_FLOAT_EQ(outline::Area(pieces[0][0]), 4.5f);
}

TEST(Outline, TrianglesCoverRandomCellsExactlyWithAllTheirHolesAndPinches) {
    constexpr int kSide = 9;
    Random::Seed(3);
    for (int round = 0; round < 200; ++round) {
        std::vector<Rect> cells;
        for (int cell = 0; cell < kSide * kSide; ++cell) {
            const Vec2 at(cell % kSide, cell / kSide);
            if (Random::Int(0, 100) < 75) cells.push_back({at.x, at.y, 1.0f, 1.0f});
        }
        float sharp = 0.0f;
        for (Shape piece : outline::Union(cells)) {
            sharp += CoveredArea(outline::Triangulate(outline::Tidied(piece)));
            float expected = 0.0f;
            for (Outline& contour : piece) {
                contour = outline::Rounded(contour, 0.12f);
                // Area is signed, so holes subtract themselves from the sum.
                expected += outline::Area(contour);
            }
            ASSERT_NEAR(CoveredArea(outline::Triangulate(outline::Tidied(piece))), expected, 1e-2f) << round;
        }
        ASSERT_NEAR(sharp, static_cast<float>(cells.size()), 1e-2f) << round;
    }
}

}  // namespace
}  // namespace engine
