/*
 * Checks the arithmetic and small containers of the utility folder against values worked out by
 * hand. The tests are independent of each other and mostly sit on edges: zero vectors, exact
 * bounds, full or empty containers and overshooting steps. Random draws are judged by their
 * frequencies over many rounds, and failed searches also by what they log.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/render/Mesh.h"
#include "support/LogCapture.h"
#include "utility/BezierTool.h"
#include "utility/DynamicArray.h"
#include "utility/Functional.h"
#include "utility/IntVec2.h"
#include "utility/KeyProb.h"
#include "utility/OtherTool.h"
#include "utility/Queue.h"
#include "utility/QyvMath.h"
#include "utility/VectorTool.h"

namespace brimblet {
namespace {

using testing::ElementsAre;

TEST(VectorTool, MeasuresClockwiseAsSeenOnTheScreen) {
    const Vec2 up{0, 1};
    // Angles run up to 360, not from 0: an end in the start's own direction gives 360, and so does
    // a zero vector.
    const std::pair<Vec2, float> cases[]{
        {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270}, {{0, 2}, 360}, {{0, 0}, 360}};
    for (const auto& [end, angle] : cases) EXPECT_NEAR(VectorTool::ClockwiseAngle(up, end), angle, 1e-4f);
    // The rotation takes radians, whereas the angle above is in degrees.
    EXPECT_LT(Distance(VectorTool::VectorClockwiseRotate(up, kPi / 2), Vec2(1, 0)), 1e-6f);
}

TEST(VectorTool, SignsAndTurnsTreatZeroAsNeither) {
    EXPECT_EQ(VectorTool::Normal(0.0f), 0.0f);
    EXPECT_EQ(VectorTool::Normal(-0.001f), -1.0f);
    EXPECT_TRUE(VectorTool::IsClockwise({0, 1}, {1, 0}));
    EXPECT_FALSE(VectorTool::IsClockwise({1, 0}, {0, 1}));
    // Parallel vectors turn neither way, so the answer is false in either order.
    EXPECT_FALSE(VectorTool::IsClockwise({1, 0}, {2, 0}));
    // A zero vector has no direction; the result is 0 and not NaN.
    EXPECT_EQ(VectorTool::AngleBetweenVectors({0, 0}, {1, 0}), 0.0f);
}

TEST(QyvMath, StepsAndBlendsAsTheCallersExpect) {
    EXPECT_FLOAT_EQ(QyvMath::DeltaPlus(0.0f, 1.0f, 0.3f), 0.3f);
    // 0.9 + 0.3 would overshoot, so the step stops at the target.
    EXPECT_EQ(QyvMath::DeltaPlus(0.9f, 1.0f, 0.3f), 1.0f);
    // The float form runs on beyond its end, 10 × 1.5 = 15, while the `Vec3` form stops there.
    EXPECT_EQ(QyvMath::Lerp(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(QyvMath::Lerp(Vec3(0.0f), Vec3(2.0f), 1.5f), Vec3(2.0f));
}

TEST(IntVec2, GridBoundsIncludeTheLowerEdgeOnly) {
    // For a 12 by 32 grid x runs from 0 to 11 and y from 0 to 31.
    const std::pair<IntVec2, bool> cells[]{{{0, 0}, true},   {{11, 31}, true}, {{12, 5}, false},
                                           {{-1, 5}, false}, {{3, 32}, false}, {{3, -1}, false}};
    for (const auto& [cell, inside] : cells) {
        EXPECT_EQ(IntVec2Ex::IsTrigger(cell, 12, 32), inside) << cell.ToString();
        // This form takes the upper bound before the lower one. Cell and bounds are all shifted by
        // 2, so the answers must stay the same.
        EXPECT_EQ(IntVec2Ex::IsTrigger(cell + IntVec2{2, 2}, {14, 34}, {2, 2}), inside) << cell.ToString();
    }
    // Sum of the distances along both axes: |4 - 1| + |-2 - 2| = 3 + 4.
    EXPECT_EQ((IntVec2{1, 2}.RectDistance({4, -2})), 7);
    EXPECT_EQ((IntVec2{3, -1}.ToString()), "3, -1");
}

TEST(Bezier, PresetsRunFromZeroToOneThroughTheirKnownMiddles) {
    using namespace BezierTool;
    const std::pair<Bezier, float> cases[]{{easeOutQuint, 0.966f},
                                           {easeInQuint, 0.054f},
                                           {easeInQuad, 0.252f},
                                           {easeInSine, 0.288f},
                                           {easeOutBack, 0.62f}};
    for (const auto& [curve, middle] : cases) {
        // The start must be met exactly, the end only within a small tolerance.
        EXPECT_EQ(curve.solve(0.0f), 0.0f);
        EXPECT_NEAR(curve.solve(0.5f), middle, 0.01f);
        EXPECT_NEAR(curve.solve(1.0f), 1.0f, 1e-5f);
    }
    // Neither function clamps: one rises above 1 before its end, the other accepts a negative
    // input and falls well below 0.
    EXPECT_NEAR(easeOutBackEx(0.8f), 1.17f, 0.01f);
    EXPECT_NEAR(easeOutQuintEx(-0.5f), -2.21f, 0.01f);
}

TEST(Bezier, SolvesACurveTooFlatForNewtonEvenWithNoTolerance) {
    // Here x(t) = 3t - 6t² + 4t³, whose slope 3(1 - 2t)² is zero at t = 0.5, so a Newton step near
    // there divides by almost nothing. With a tolerance of 0 the search must also end by some
    // other limit. The result is put back into the curve, since near the flat spot x tells more
    // than t: 0.5001 belongs to t of about 0.529.
    const Bezier flatInTheMiddle(1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(flatInTheMiddle.sampleCurveX(flatInTheMiddle.solveCurveX(0.5001f, 0.0f)), 0.5001f, 1e-5f);
}

TEST(OtherTool, DrawsFollowTheirOdds) {
    constexpr int kDraws = 60000;
    std::map<std::array<int, 3>, int> orders;
    std::array<int, 3> picks{};
    int successes = 0;
    for (int i = 0; i < kDraws; ++i) {
        std::array order{1, 2, 3};
        OtherTool::RandomSequence(order);
        ++orders[order];
        // The weights 3, 0 and 1 give shares of 3/4, nothing and 1/4. An index outside the three
        // picks would throw in `at`.
        ++picks.at(OtherTool::UnevenRandom(std::array{3.0f, 0.0f, 1.0f}));
        successes += OtherTool::RandomSuccess(0.3f) ? 1 : 0;
    }
    EXPECT_EQ(orders.size(), 6U);
    // Six orders share 60000 draws, about 10000 each. The margins here and below are over four
    // standard deviations wide, so a fair generator rarely misses them.
    for (const auto& order : orders) EXPECT_NEAR(order.second, kDraws / 6.0, 400);
    EXPECT_NEAR(picks[0], kDraws * 0.75, 500);
    EXPECT_EQ(picks[1], 0);
    EXPECT_NEAR(successes, kDraws * 0.3, 500);
    // With nothing to choose from the index is -1.
    EXPECT_EQ(OtherTool::UnevenRandom({}), -1);
}

TEST(OtherTool, TheStarIsAClosedSolid) {
    const Mesh& star = *OtherTool::StarMesh();
    // An inner corner, 0.6 from the centre, followed by a tip at distance 1.
    EXPECT_LT(Distance(star.vertices[1], Vec3(0.3527f, 0.4854f, 0.0f)), 1e-3f);
    EXPECT_LT(Distance(star.vertices[2], Vec3(0.9511f, 0.3090f, 0.0f)), 1e-3f);
    ASSERT_EQ(star.triangles.size(), 60U);
    std::map<std::pair<int, int>, int> edges;
    // Counts directed edges. The second index is the next corner within the same triangle, so
    // corner 5 leads back to 3, not on to 6.
    for (std::size_t i = 0; i < star.triangles.size(); ++i)
        ++edges[{star.triangles[i], star.triangles[i / 3 * 3 + (i + 1) % 3]}];
    // In a closed solid with consistent winding each edge is used once in each direction, by two
    // neighbouring triangles.
    for (const auto& edge : edges)
        EXPECT_TRUE(edge.second == 1 && edges.contains({edge.first.second, edge.first.first}));
}

TEST(Functional, SortsStablyAndReportsAFailedSearch) {
    std::vector<std::string> list{"2a", "1b", "2c", "1d"};
    // The comparison returns a signed difference, not a bool; 0 marks equals, which keep their
    // order.
    Functional::StableSort(list, [](const std::string& a, const std::string& b) { return a[0] - b[0]; });
    EXPECT_THAT(list, ElementsAre("1b", "1d", "2a", "2c"));

    const test::LogCapture log;
    EXPECT_EQ(Functional::Find(list, [](const std::string& each) { return each[0] == '2'; }), 2);
    EXPECT_EQ(Functional::Find(list, [](const std::string& each) { return each.empty(); }), -1);
    EXPECT_TRUE(log.Has("didn't find right value"));
}

TEST(DynamicArray, FillsFromTheEndAndReusesFreedSlots) {
    DynamicArray<char> slots(3);
    // Slots are taken from the highest index down, and -1 reports a full array.
    for (const int index : {2, 1, 0, -1}) EXPECT_EQ(slots.Add('x'), index);
    slots.Remove(1);
    EXPECT_THROW(slots.Remove(1), std::invalid_argument);
    EXPECT_EQ(slots.Add('y'), 1);
    std::string popped;
    while (const auto unit = slots.PopRandomUnit()) popped += *unit;
    // Popping ends with an empty result once nothing is left; the order is random, so only the
    // contents are compared.
    EXPECT_THAT(popped, testing::UnorderedElementsAre('x', 'x', 'y'));
}

TEST(Queue, DropsItsOldestThroughTheCallback) {
    Queue<char> queue(2);
    std::string dropped;
    queue.onDropObjectByDefault = [&](char each) { dropped += each; };
    // Each new item goes to the front, so with room for two the arrival of z pushes out x.
    for (const char each : {'x', 'y', 'z'}) queue.AddToFirst(each);
    EXPECT_THAT(queue.Items(), ElementsAre('z', 'y'));
    EXPECT_EQ(dropped, "x");
}

TEST(KeyProb, FetchesByRunningShare) {
    std::vector<KeyProb<char>> table{{'a', 1.0f}, {'b', 3.0f}};
    // Turns the weights 1 and 3 into running shares of 0.25 and 1, which fetching relies on. A
    // share's upper bound is exclusive: 0.25 already belongs to b, and 1 to no key.
    KeyProb<char>::ConvertToAdditiveProbList(table);
    EXPECT_EQ(KeyProb<char>::FetchKeyByProb(table, 0.24f), 'a');
    EXPECT_EQ(KeyProb<char>::FetchKeyByProb(table, 0.25f), 'b');
    EXPECT_EQ(KeyProb<char>::FetchKeyByProb(table, 1.0f), std::nullopt);
}

}  // namespace
}  // namespace brimblet
