/*
 * Checks the global random source for repeatability, bounds and spread. Most tests fix a seed,
 * draw many values and assert the bounds on each draw, then judge coverage from what was
 * collected: a set of distinct results or the lowest and highest value seen. The generator is
 * shared static state, so a test that needs known draws has to seed it first.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <set>
#include <vector>

using Platform::Random;
using Platform::Vec2;
using Platform::Vec3;

namespace {

constexpr int Draws = 20000;

// Which of the 2^n sign quadrants/octants a point falls in.
int SignCell(std::initializer_list<float> coords) {
    // Each negative coordinate sets its own bit, so (-1, 2, -3) gives 1 + 4 = 5. Zero counts as
    // positive.
    int cell = 0, bit = 1;
    for (float c : coords) {
        if (c < 0) cell |= bit;
        bit <<= 1;
    }
    return cell;
}

}  // namespace

TEST(Random, SameSeedGivesSameDraws) {
    auto draw = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<float> v;
        // Adds a whole number and a fraction, so one sequence covers both kinds of draw.
        for (int i = 0; i < 20; ++i) v.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::Value());
        return v;
    };
    EXPECT_EQ(draw(3), draw(3));
    EXPECT_NE(draw(3), draw(4));
}

TEST(Random, IntRangeNeverReturnsMaxAndCoversEveryValue) {
    struct Case {
        int min, max;
    };
    // The maximum is excluded: {0, 1} can give only 0, and {-3, 4} has seven values, -3 to 3.
    const Case cases[] = {{0, 1}, {0, 2}, {-3, 4}, {10, 17}};
    Random::Seed(11);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < Draws; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
}

TEST(Random, IntRangeHandlesEmptyAndHugeSpans) {
    // An empty or reversed span has no value to draw, so the minimum comes back.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, -2), 5);
    // The width of this span does not fit in an int, so a plain hi - lo would overflow.
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        const int v = Random::Range(lo, hi);
        ASSERT_LT(v, hi);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatRangeAndValueStayWithinInclusiveBounds) {
    struct Case {
        float min, max;
    };
    // Includes bounds only about 131 float steps apart, reversed bounds and equal ones.
    const Case cases[] = {{0, 1}, {-2.5f, 2.5f}, {100, 100.001f}, {3, -1}, {7, 7}};
    Random::Seed(12);
    for (const Case& c : cases) {
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        // Starts crossed over, so that the first draw replaces both.
        float lowest = hi, highest = lo;
        for (int i = 0; i < Draws; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo) << c.min << ".." << c.max;
            ASSERT_LE(v, hi) << c.min << ".." << c.max;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // Spread over the whole range, not stuck near one end.
        EXPECT_LE(lowest, lo + (hi - lo) * 0.01f) << c.min << ".." << c.max;
        EXPECT_GE(highest, hi - (hi - lo) * 0.01f) << c.min << ".." << c.max;
    }
    for (int i = 0; i < Draws; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, DiscAndBallPointsStayInsideAndFillEveryQuadrant) {
    Random::Seed(13);
    std::set<int> circleCells, ballCells, sphereCells;
    float longestCircle = 0, longestBall = 0;
    for (int i = 0; i < Draws; ++i) {
        const Vec2 c = Random::InsideUnitCircle();
        const Vec3 b = Random::InsideUnitSphere();
        const Vec3 s = Random::OnUnitSphere();
        ASSERT_LE(c.Length(), 1.0f);
        ASSERT_LE(b.Length(), 1.0f);
        // Scaling a vector to unit length leaves a rounding error, so this is a tolerance and not
        // an exact match.
        ASSERT_NEAR(s.Length(), 1.0f, 1e-5f);
        longestCircle = std::max(longestCircle, c.Length());
        longestBall = std::max(longestBall, b.Length());
        circleCells.insert(SignCell({c.x, c.y}));
        ballCells.insert(SignCell({b.x, b.y, b.z}));
        sphereCells.insert(SignCell({s.x, s.y, s.z}));
    }
    // Two signs give 4 cells and three give 8, so a full set means no quadrant or octant was
    // missed.
    EXPECT_EQ(circleCells.size(), 4u);
    EXPECT_EQ(ballCells.size(), 8u);
    EXPECT_EQ(sphereCells.size(), 8u);
    // Uniform in area/volume reaches the rim, unlike a sampler that shrinks points toward the centre.
    EXPECT_GT(longestCircle, 0.99f);
    // About 3 percent of a ball's volume lies beyond radius 0.99, roughly 600 of the 20000 points.
    EXPECT_GT(longestBall, 0.99f);
}
