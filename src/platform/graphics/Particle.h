#pragma once
// One live particle, as the simulation keeps it and as GetParticles/SetParticles exchange it.
// Positions and velocities are in the system's simulation space.
#include "platform/math/Vec.h"

namespace Platform {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color startColor = Color::White();
    Color color = Color::White();  // current, after the colour over lifetime
    float startSize = 1;
    float size = 1;  // current, after the size over lifetime
    float startLifetime = 1;
    float remainingLifetime = 1;
    float rotation = 0;  // degrees about the view axis

    // 0 when born, 1 when it dies.
    float Age01() const { return startLifetime > 0 ? Mathf::Clamp01(1 - remainingLifetime / startLifetime) : 1.0f; }
};

// A fixed number of particles emitted when the system's clock passes `time` in each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 1;
};

// A value drawn uniformly between two bounds for each new particle.
struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads naturally
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

}  // namespace Platform
