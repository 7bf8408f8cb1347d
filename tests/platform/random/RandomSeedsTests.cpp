/*
 * Checks the seeds handed out in place of the time, both while a fixed seed is set and after it is
 * released. The fixed seed is static state shared by the whole program, and fixing it also reseeds
 * the global Random, so the fixture releases it after each test.
 */
#include "platform/random/RandomSeeds.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/random/Random.h"

using Platform::Random;
using Platform::RandomSeeds;

namespace {

class RandomSeedsTest : public ::testing::Test {
protected:
    void TearDown() override { RandomSeeds::Unfix(); }

    static std::vector<uint64_t> Seeds(int count) {
        std::vector<uint64_t> v;
        for (int i = 0; i < count; ++i) v.push_back(RandomSeeds::TimeSeed());
        return v;
    }
};

}  // namespace

TEST_F(RandomSeedsTest, FixedSeedMakesTimeSeedsRepeatableButDistinct) {
    RandomSeeds::FixSeed(99);
    EXPECT_TRUE(RandomSeeds::IsFixed());
    const auto first = Seeds(3);
    // Fixing the same seed again restarts the sequence from its first value.
    RandomSeeds::FixSeed(99);
    EXPECT_EQ(Seeds(3), first);
    // Two frameworks seeding "from time" must not end up with the same generator.
    EXPECT_NE(first[0], first[1]);
    RandomSeeds::FixSeed(100);
    EXPECT_NE(Seeds(3), first);
}

TEST_F(RandomSeedsTest, FixSeedAlsoSeedsTheGlobalRandom) {
    Random::Seed(5);
    const int expected = Random::Range(0, 1 << 30);
    // Moves the global generator off seed 5, so that the match below can come only from FixSeed.
    Random::Seed(6);
    RandomSeeds::FixSeed(5);
    EXPECT_EQ(Random::Range(0, 1 << 30), expected);
}

TEST_F(RandomSeedsTest, UnfixedSeedsComeFromTheClockAndDiffer) {
    RandomSeeds::FixSeed(1);
    RandomSeeds::Unfix();
    EXPECT_FALSE(RandomSeeds::IsFixed());
    const auto seeds = Seeds(2);
    EXPECT_NE(seeds[0], seeds[1]);
    RandomSeeds::FixSeed(1);
    const auto fixed = Seeds(2);
    EXPECT_NE(seeds, fixed);
}
