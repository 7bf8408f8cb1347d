#pragma once
// The one place time-based seeds come from. `--seed S` fixes it, which makes every generator that
// seeds itself "from time" through here repeatable, not just the global Random.
#include <cstdint>

namespace Platform {

class RandomSeeds {
public:
    // A clock-based seed, or once fixed, the next value of a sequence derived from the fixed seed.
    static uint64_t TimeSeed();
    // Fixes TimeSeed() to a sequence derived from `seed` and seeds the global Random with it.
    static void FixSeed(uint64_t seed);
    static bool IsFixed();
    // Back to clock-based seeds; for tests.
    static void Unfix();
};

}  // namespace Platform
