// The grass grid: corner points around the origin, one jittered candidate per cell in x-major order.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/Grid.h"
#include "platform/random/Random.h"

namespace CustomGame {
namespace {

using Platform::Vec3;

TEST(GridTest, CornerPointsAreLaidOutAroundTheOriginAtHeightTen) {
    // Four by two cells of 0.5 cover 2 by 1 units, so centred on the origin the corners run from
    // -1 to 1 in x and from -0.5 to 0.5 in z.
    const Grid g(4, 2, 0.5f);
    EXPECT_EQ(g.getWorldPosisition(0, 0), (Vec3{-1, 10, -0.5f}));
    // Index (4, 2) is valid here although the cells end at (3, 1), because each axis has one more
    // corner than it has cells.
    EXPECT_EQ(g.getWorldPosisition(4, 2), (Vec3{1, 10, 0.5f}));
    EXPECT_EQ(g.getWorldPosisition(1, 1), (Vec3{-0.5f, 10, 0}));
    EXPECT_EQ(g.gridArray.size(), 8u);
    for (int v : g.gridArray) EXPECT_EQ(v, 0);
    EXPECT_FLOAT_EQ(Grid().cellSize, 0.25f);
}

TEST(GridTest, ATwoByTwoGridGivesOnePointPerCellNearItsCentreInXMajorOrder) {
    const Grid g(2, 2, 1);
    // In x-major order z changes fastest, so both cells at x = -0.5 come first. Candidates lie at
    // height 20, not at the corners' 10.
    const Vec3 centres[] = {{-0.5f, 20, -0.5f}, {-0.5f, 20, 0.5f}, {0.5f, 20, -0.5f}, {0.5f, 20, 0.5f}};
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        Platform::Random::Seed(seed);
        const std::vector<Vec3> points = g.getRandomPointsOnGrid();
        ASSERT_EQ(points.size(), 4u);
        // The same draws, in the same order, make the offsets.
        Platform::Random::Seed(seed);
        for (size_t i = 0; i < 4; ++i) {
            const Platform::Vec2 u = Platform::Random::InsideUnitCircle();
            // The unit circle is scaled by half the cell size, so a point moves at most 0.5 from
            // its centre and cannot leave its cell.
            const Vec3 expected = centres[i] + Vec3{u.x * 0.5f, 0, u.y * 0.5f};
            EXPECT_EQ(points[i], expected) << "point " << i << " seed " << seed;
            EXPECT_LE(Vec3::Distance(points[i], centres[i]), 0.5f);
        }
    }
}

TEST(GridTest, TheDebugDrawingTracesEveryCellEdgeInWhite) {
    const Grid g(3, 2, 1);
    int lines = 0;
    float length = 0;
    g.drawGridDebug([&](Vec3 a, Vec3 b, Platform::Color c) {
        ++lines;
        length += Vec3::Distance(a, b);
        EXPECT_EQ(c, Platform::Color::White());
    });
    // Three by two cells need 4 lines of length 2 and 3 lines of length 3, 17 units in all.
    // Drawing each cell's outline separately would trace shared edges twice and fail both checks.
    EXPECT_EQ(lines, 4 + 3);
    EXPECT_FLOAT_EQ(length, 4 * 2 + 3 * 3);
}

}  // namespace
}  // namespace CustomGame
