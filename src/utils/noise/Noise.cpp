#include "utils/noise/Noise.h"

#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/random/RandomSeeds.h"

namespace Core {

using Platform::Vec3;

Noise::Noise() : Noise(Platform::RandomSeeds::TimeSeed()) {}

Noise::Noise(uint64_t seed) : _random(seed), perlin(_random), simplex(_random) {}

float Noise::getNoise(Vec3 point, std::string_view channelName) const {
    int id = -1;
    for (size_t n = 0; n < channel.size(); ++n)
        if (channel[n].name == channelName) id = static_cast<int>(n);
    if (id < 0) {
        Platform::Log::Error("The channel: \"" + std::string(channelName) +
                             "\" could not be found. Make sure you used the same channel name when adding the "
                             "channel and using getNoise()");
        return 0;
    }
    const float raw = getRawNoise(point, id);
    const Channel& c = channel[static_cast<size_t>(id)];
    if (c.edge == Edge::Sharp) return raw > c.edge_threshold ? c.max : 0;
    return raw;
}

float Noise::Sample(const Channel& c, double x, double y, double z) const {
    switch (c.algorithm) {
        case Algorithm::Perlin3d: return perlin.noise3D(x, y, z);
        case Algorithm::Simplex2d: return simplex.noise2D(x, y, z);
        case Algorithm::Simplex3d: return simplex.noise3D(x, y, z);
        case Algorithm::Marble3d: {
            const double n = simplex.noise3D(x, y, z);
            return static_cast<float>(std::sin(2 * x + 2 * n) * 0.5 + 0.5);
        }
        case Algorithm::Turbulence3d: return 2 * perlin.noise3D(x, y, z) - 1;  // its magnitude is taken by the caller
        case Algorithm::Wood3d: {
            const float t = 10 * simplex.noise3D(x, y, z);
            return t - std::nearbyint(t);  // the default rounding mode rounds halves to even
        }
    }
    return 0;
}

float Noise::getRawNoise(Vec3 point, int channelID) const {
    if (channelID < 0 || static_cast<size_t>(channelID) >= channel.size()) {
        Platform::Log::Error("[Noise] no channel at position " + std::to_string(channelID) + " (" +
                             std::to_string(channel.size()) + " channels)");
        return 0;
    }
    const Channel& c = channel[static_cast<size_t>(channelID)];
    // Channels of one source sample far-apart regions. In double precision: a float would lose
    // the point's fine position that far out.
    const double offset = 10000.0 * channelID;
    const double qx = point.x + offset, qy = point.y + offset, qz = point.z + offset;
    double scale = c.scale;
    switch (c.algorithm) {
        case Algorithm::Perlin3d: break;
        case Algorithm::Simplex2d: scale *= 1.7; break;
        case Algorithm::Simplex3d:
        case Algorithm::Marble3d:
        case Algorithm::Turbulence3d: scale *= 1.5; break;
        case Algorithm::Wood3d: scale *= 1.4; break;
    }
    const double inverse = 1 / scale;
    const double bx = qx * inverse, by = qy * inverse, bz = qz * inverse;
    double f = 1;
    float a = 1, sum = 0, total = 0;
    // A channel always samples at least once: no layer at all would divide 0 by 0.
    const int layers = c.fractalsettings.layers > 1 ? c.fractalsettings.layers : 1;
    for (int layer = 0; layer < layers; ++layer) {
        const float sample = a * Sample(c, bx * f, by * f, bz * f);
        sum += c.algorithm == Algorithm::Turbulence3d ? std::fabs(sample) : sample;
        f *= c.fractalsettings.lacunarity;
        total += a;
        a *= c.fractalsettings.gain;
    }
    float v = sum / total;
    switch (c.style) {
        case NoiseStyle::Linear: break;
        case NoiseStyle::Second: v = v * v; break;
        case NoiseStyle::Third: v = v * v * v; break;
        case NoiseStyle::Fourth: v = v * v * v * v; break;
    }
    return c.min + v * (c.max - c.min);
}

}  // namespace Core
