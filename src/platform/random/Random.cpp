#include "platform/random/Random.h"

#include <algorithm>
#include <optional>

#include "platform/random/RandomSeeds.h"
#include "platform/random/SeededRandom.h"

namespace Platform {
namespace {

// Seeded lazily: Seed() must not draw a time seed first, or it would use up one of the fixed
// sequence's values and shift every later one.
std::optional<SeededRandom>& Slot() {
    static std::optional<SeededRandom> generator;
    return generator;
}

SeededRandom& Generator() {
    auto& generator = Slot();
    if (!generator) generator.emplace(RandomSeeds::TimeSeed());
    return *generator;
}

// Uniform in [-1, 1] (float rounding can reach 1): the building block of the rejection samplers.
float Signed() { return static_cast<float>(Generator().NextDouble() * 2.0 - 1.0); }

}  // namespace

void Random::Seed(uint64_t seed) { Slot().emplace(seed); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The span of two ints can exceed INT_MAX; widen before subtracting.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Generator().NextBelow(span)));
}

float Random::Range(float min, float max) {
    const float v = min + (max - min) * Value();
    // Rounding in the lerp can step just past an end; the ends are promised inclusive, not exceeded.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    // 2^24 + 1 evenly spaced steps: float's precision near 1, with 1 itself reachable.
    constexpr uint64_t steps = uint64_t{1} << 24;
    return static_cast<float>(Generator().NextBelow(steps + 1)) / static_cast<float>(steps);
}

Vec2 Random::InsideUnitCircle() {
    // Rejection keeps the density uniform; testing the float vector keeps its length <= 1 exactly.
    for (;;) {
        const Vec2 v{Signed(), Signed()};
        if (v.SqrLength() <= 1.0f) return v;
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 v{Signed(), Signed(), Signed()};
        if (v.SqrLength() <= 1.0f) return v;
    }
}

Vec3 Random::OnUnitSphere() {
    // A uniform point in the ball, pushed out to the surface; near-zero points have no stable direction.
    for (;;) {
        const Vec3 v = InsideUnitSphere();
        if (v.SqrLength() > 1e-6f) return v.Normalized();
    }
}

}  // namespace Platform
