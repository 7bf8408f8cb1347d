#pragma once
// The engine's global generator, shared by game code. Main thread only.
// Until Seed() is called it starts from RandomSeeds::TimeSeed(), so `--seed` makes it repeatable.
#include <cstdint>

#include "platform/math/Vec.h"

namespace Platform {

class Random {
public:
    static void Seed(uint64_t seed);

    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // Uniform between min and max, both ends included.
    static float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    static float Value();

    // Uniform inside the unit disc / ball (length <= 1).
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    // Uniform direction, length 1.
    static Vec3 OnUnitSphere();
};

}  // namespace Platform
