/*
 * Checks the seeded generator for repeatable sequences, exact pinned output and the limits of its
 * bounded draws. Each generator is a separate object, so unlike the global Random no state passes
 * between tests.
 */
#include "platform/random/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using Platform::SeededRandom;

namespace {

// Builds a new generator on each call, so equal seeds must give equal lists.
std::vector<uint64_t> Draw(uint64_t seed, int count) {
    SeededRandom r(seed);
    std::vector<uint64_t> out;
    for (int i = 0; i < count; ++i) out.push_back(r.NextU64());
    return out;
}

}  // namespace

TEST(SeededRandom, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    EXPECT_EQ(Draw(7, 100), Draw(7, 100));
    EXPECT_NE(Draw(7, 100), Draw(8, 100));
}

// Saved replays and bot runs replay the generator's output; a change here silently breaks them.
TEST(SeededRandom, OutputIsPinnedForAKnownSeed) {
    // SplitMix64 advances this variable, which is why two identical calls give different values.
    uint64_t state = 0;
    EXPECT_EQ(SeededRandom::SplitMix64(state), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(SeededRandom::SplitMix64(state), 0x6E789E6AA1B965F4ull);
    const std::vector<uint64_t> expected{0x15780B2E0C2EC716ull, 0x6104D9866D113A7Eull, 0xAE17533239E499A1ull,
                                         0xECB8AD4703B360A1ull};
    EXPECT_EQ(Draw(42, 4), expected);
}

TEST(SeededRandom, DoublesAreInUnitIntervalAndBoundedDrawsStayBelowBound) {
    SeededRandom r(1);
    std::set<uint64_t> seen;
    // Starts at the far ends, so the first draw replaces both.
    double lowest = 1, highest = 0;
    for (int i = 0; i < 10000; ++i) {
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
        const uint64_t b = r.NextBelow(5);
        ASSERT_LT(b, 5u);
        seen.insert(b);
    }
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 0.99);
    EXPECT_EQ(seen.size(), 5u);
    // No number lies below 0, so this bound is a special case that yields 0.
    EXPECT_EQ(r.NextBelow(0), 0u);
}
