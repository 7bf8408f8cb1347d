#pragma once
// A small seedable generator: splitmix64 expands the seed into a xoshiro256** state.
// Saved replays and bot runs depend on its exact output, so the sequence for a seed must never change.
#include <array>
#include <cstdint>

namespace Platform {

class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed);

    uint64_t NextU64();
    // Uniform in [0, 1) with 53 bits of precision.
    double NextDouble();
    // Uniform in [0, bound); 0 when bound is 0.
    uint64_t NextBelow(uint64_t bound);

    // One step of splitmix64: advances `state` and returns the mixed value.
    static uint64_t SplitMix64(uint64_t& state);

private:
    std::array<uint64_t, 4> _s{};
};

}  // namespace Platform
