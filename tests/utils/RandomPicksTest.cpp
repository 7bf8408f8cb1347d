// Weighted and uniform picks, drawing from the central game manager's generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

#include "frame/CoreGameManager.h"
#include "frame/Options.h"
#include "frame/support/LogLines.h"
#include "platform/random/SeededRandom.h"
#include "platform/support/EngineFixture.h"
#include "utils/MathTools.h"
#include "utils/Tools.h"

namespace Core {
namespace {

using Platform::LogSeverity;

// Checks weighted picks, uniform picks, the shuffle and the probability check against a random
// sequence known in advance. The fixture starts the core game manager on a fixed seed and keeps a
// second generator, replay, with the same seed. Tests that predict outcomes take one number from
// replay for each call under test, so the two sequences must advance in step; one extra draw on
// either side shifts every later comparison. Item supplies the chance and the text that weighted
// picks use and print in their error lines.
struct Item : IRandomizable {
    Item(std::string n, float c) : name(std::move(n)), chance(c) {}
    std::string name;
    float chance;
    float RandomChance() const override { return chance; }
    std::string ToString() const { return name; }
};

// A core game manager with the fixed seed 30: its draws can be replayed alongside.
class RandomPicksTest : public Platform::Testing::EngineFixture {
protected:
    RandomPicksTest() {
        // The options are initialised before the manager is added, so seed 30 is in place by then.
        Options& o = Platform::SceneObject::Create("Options").AddComponent<Options>();
        o.isUseFixedSeed = true;
        o.seed = 30;
        o.Init();
        Platform::SceneObject::Create("Core").AddComponent<CoreGameManager>();
    }
    Platform::SeededRandom replay{30};
};

TEST_F(RandomPicksTest, WeightedPicksFollowTheDrawAndNeverTakeAZeroChance) {
    Item first("first", 1), never("never", 0), third("third", 3);
    // The weights sum to 4: first owns draws below 1/4, never has no share, and third takes the
    // rest. A draw of 0.5 lands at 2 of 4, which is past first.
    const std::vector<Item*> list{&first, &never, &third};
    for (int i = 0; i < 2000; ++i) {
        // Narrowed to float before comparing: a double just under 0.25 can round up to 0.25f and
        // then belongs to third.
        const float r = static_cast<float>(replay.NextDouble());
        Item* picked = Tools::RandomElementSmart(list);
        ASSERT_EQ(picked, r < 0.25f ? &first : &third) << "draw " << r;
    }
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
}

TEST_F(RandomPicksTest, NoWeightAtAllPicksNothing) {
    Item a("a", 0), b("b", 0);
    EXPECT_EQ(Tools::RandomElementSmart(std::vector<Item*>{&a, &b}), nullptr);
    EXPECT_TRUE(Testing::HasLine(*log.operator->(),
                                 "[Tools] RandomElementSmart but sumAllFactors=0 need fix! list: #2\na(0)\nb(0)\n",
                                 LogSeverity::Error));
    // An empty list gives null and its own error line, whereas RandomItem throws on empty input.
    EXPECT_EQ(Tools::RandomElementSmart(std::vector<Item*>{}), nullptr);
    EXPECT_TRUE(Testing::HasLine(*log.operator->(), "[Tools] RandomElementSmart but list is empty... :(", LogSeverity::Error));
}

TEST_F(RandomPicksTest, ANegativeChanceIsReportedAndSkipped) {
    Item bad("bad", -1), good("good", 3);
    // Only good has a usable weight, so the result doesn't depend on the draw and replay isn't
    // needed.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Tools::RandomElementSmart(std::vector<Item*>{&bad, &good}), &good);
    EXPECT_TRUE(log->Contains("[Tools] RandomElementSmart but element RandomChance is negative! element: bad list: ",
                              LogSeverity::Error));
}

TEST_F(RandomPicksTest, UniformPicks) {
    const std::unordered_set<int> set{4, 9};
    std::unordered_set<int> seen;
    // With two equally likely values, 200 draws leave practically no chance of missing one.
    for (int i = 0; i < 200; ++i) seen.insert(Tools::RandomItem(set));
    EXPECT_EQ(seen, set);
    try {
        Tools::RandomItem(std::vector<int>{});
        // Reached only if nothing was thrown; FAIL records the failure and returns from the test.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
    }
    try {
        Tools::RandomItem(std::unordered_set<int>{});
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random item from an empty hashset");
    }
}

TEST_F(RandomPicksTest, ShuffleKeepsEveryElement) {
    std::vector<int> v(50);
    for (int i = 0; i < 50; ++i) v[i] = i;
    std::vector<int> shuffled = v;
    Tools::Shuffle(shuffled);
    EXPECT_NE(shuffled, v);
    // Sorting must give back 0 to 49, so a lost or doubled element would show.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, v);
}

TEST_F(RandomPicksTest, ProbabilityChecksDrawFromTheCentralGenerator) {
    // Neither call may use up a draw, because the loop below starts at replay's first number.
    EXPECT_FALSE(MathTools::CheckProbability(0));
    EXPECT_FALSE(MathTools::CheckProbability(-1));
    for (int i = 0; i < 500; ++i) {
        const double r = replay.NextDouble();
        // The bound is inclusive, and the comparison is made in double, without narrowing r.
        EXPECT_EQ(MathTools::CheckProbability(0.3f), 0.3f >= r);
    }
}

}  // namespace
}  // namespace Core
