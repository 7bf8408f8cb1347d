// The core manager's seeded generator.
#include <gtest/gtest.h>

#include <map>

#include "frame/support/CoreSceneFixture.h"
#include "platform/random/SeededRandom.h"

namespace Core::Testing {
namespace {

// Each draw moves the core's generator on, so two calls to Draw in a row return consecutive
// stretches of one sequence.
class CoreRandomTest : public CoreSceneFixture {
protected:
    std::vector<double> Draw(int n) {
        std::vector<double> out;
        for (int i = 0; i < n; ++i) out.push_back(core->RandomDouble());
        return out;
    }
};

TEST_F(CoreRandomTest, AFixedSeedReplaysTheSameSequenceInEveryNewGame) {
    options.isUseFixedSeed = true;
    options.seed = 30;
    Build();
    LoadToEnd();
    const std::vector<double> first = Draw(8);
    // The new game puts the generator back to its seed. Without that, the second batch would be
    // draws 9 to 16.
    core->OnNewGame();
    engine.RunFrames(2);
    const std::vector<double> second = Draw(8);
    EXPECT_EQ(first, second);

    Platform::SeededRandom reference(30);
    // Exact equality with a new generator of seed 30 also shows that the first batch began at the
    // very start of the sequence.
    for (double d : first) EXPECT_EQ(d, reference.NextDouble());
}

TEST_F(CoreRandomTest, WithoutAFixedSeedNewGamesDrawDifferently) {
    Build();
    LoadToEnd();
    const std::vector<double> first = Draw(4);
    core->OnNewGame();
    engine.RunFrames(2);
    EXPECT_NE(first, Draw(4));
}

// The weights match a uniform number from 0 to 2 rounded to the nearest integer: 0 and 2 each
// collect a stretch of 0.5, while 1 collects the whole stretch from 0.5 to 1.5. That gives 1/4,
// 1/2 and 1/4.
TEST_F(CoreRandomTest, IntRangeGivesBothEndsHalfTheWeightOfAnInnerValue) {
    options.isUseFixedSeed = true;
    Build();
    std::map<int, int> counts;
    constexpr int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[core->RandomRange(0, 2)];
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts.begin()->first, 0);
    EXPECT_EQ(counts.rbegin()->first, 2);
    EXPECT_NEAR(counts[0] / double(n), 0.25, 0.01);
    EXPECT_NEAR(counts[1] / double(n), 0.50, 0.01);
    EXPECT_NEAR(counts[2] / double(n), 0.25, 0.01);
}

TEST_F(CoreRandomTest, VectorRangeDrawsXThenYThenZ) {
    options.isUseFixedSeed = true;
    Build();
    // No seed is set in this test, so it relies on the options already holding 30.
    Platform::SeededRandom reference(30);
    const Platform::Vec3 v = core->RandomRange(Platform::Vec3{0, 10, 100}, Platform::Vec3{1, 20, 300});
    const float x = static_cast<float>(reference.NextDouble());
    const float y = static_cast<float>(reference.NextDouble());
    const float z = static_cast<float>(reference.NextDouble());
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, 10 + 10 * y);
    EXPECT_FLOAT_EQ(v.z, 100 + 200 * z);
    // Also shows that the vector used exactly three draws: the bool must match the reference's
    // fourth.
    EXPECT_EQ(core->RandomBool(), reference.NextDouble() > 0.5);
}

}  // namespace
}  // namespace Core::Testing
