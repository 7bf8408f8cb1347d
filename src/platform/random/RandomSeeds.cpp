#include "platform/random/RandomSeeds.h"

#include <chrono>
#include <mutex>

#include "platform/random/Random.h"
#include "platform/random/SeededRandom.h"

namespace Platform {
namespace {

// Keeps derived seeds apart from the fixed seed itself, which already drives the global Random.
constexpr uint64_t DerivedSalt = 0x6C61776E63726577ull;

struct SeedState {
    std::mutex mutex;  // frameworks may ask for seeds from their own threads
    bool fixed = false;
    uint64_t stream = 0;  // splitmix64 state: fixed-seed sequence, or a counter mixed into clock seeds
};

SeedState& State() {
    static SeedState state;
    return state;
}

}  // namespace

uint64_t RandomSeeds::TimeSeed() {
    SeedState& st = State();
    std::lock_guard lock(st.mutex);
    if (st.fixed) return SeededRandom::SplitMix64(st.stream);
    // Two calls within one clock tick must still differ, so the advancing stream is mixed in.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    uint64_t mixed = static_cast<uint64_t>(now) ^ SeededRandom::SplitMix64(st.stream);
    return SeededRandom::SplitMix64(mixed);
}

void RandomSeeds::FixSeed(uint64_t seed) {
    SeedState& st = State();
    std::lock_guard lock(st.mutex);
    st.fixed = true;
    st.stream = seed ^ DerivedSalt;
    Random::Seed(seed);
}

bool RandomSeeds::IsFixed() {
    SeedState& st = State();
    std::lock_guard lock(st.mutex);
    return st.fixed;
}

void RandomSeeds::Unfix() {
    SeedState& st = State();
    std::lock_guard lock(st.mutex);
    st.fixed = false;
}

}  // namespace Platform
