#include "platform/random/SeededRandom.h"

#include <limits>

namespace Platform {
namespace {

constexpr uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

uint64_t SeededRandom::SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

SeededRandom::SeededRandom(uint64_t seed) {
    // splitmix64 never yields four zero words in a row, so the state is always valid.
    for (uint64_t& word : _s) word = SplitMix64(seed);
}

uint64_t SeededRandom::NextU64() {
    const uint64_t result = RotateLeft(_s[1] * 5, 7) * 9;
    const uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = RotateLeft(_s[3], 45);
    return result;
}

double SeededRandom::NextDouble() {
    // The top 53 bits are the best ones and fill a double's mantissa exactly.
    return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0);
}

uint64_t SeededRandom::NextBelow(uint64_t bound) {
    if (bound == 0) return 0;
    // Reject the top partial block so every residue is equally likely.
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    const uint64_t limit = max - (max % bound + 1) % bound;
    uint64_t x;
    do x = NextU64();
    while (x > limit);
    return x % bound;
}

}  // namespace Platform
