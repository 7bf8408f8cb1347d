#include "utils/noise/Noise.h"

#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/random/RandomSeeds.h"

namespace Core {

using Platform::Vec3;

Noise::Noise() : Noise(Platform::RandomSeeds::TimeSeed()) {}

Noise::Noise(uint64_t seed) : _random(seed), perlin(_random), simplex(_random) {}

namespace {

// The fractal sum of one algorithm's layers, normalised by their total amplitude. `sample` gives a
// layer's term at a point as the sum takes it. Instantiated per algorithm so that the choice is
// made once per call, not once per layer.
template <class Sample>
float LayerSum(const FractalSettings& fs, double bx, double by, double bz, Sample sample) {
    // A channel always samples at least once: no layer at all would divide 0 by 0.
    if (fs.layers <= 1) return 0.0f + sample(1.0f, bx, by, bz);  // one layer: amplitude and total 1
    double f = 1;
    float a = 1, sum = 0, total = 0;
    for (int layer = 0; layer < fs.layers; ++layer) {
        sum += sample(a, bx * f, by * f, bz * f);
        f *= fs.lacunarity;
        total += a;
        a *= fs.gain;
    }
    return sum / total;
}

// Out of line and cold: building the message would otherwise weigh on every lookup.
[[gnu::cold, gnu::noinline]] void ReportUnknownChannel(std::string_view channelName) {
    Platform::Log::Error("The channel: \"" + std::string(channelName) +
                         "\" could not be found. Make sure you used the same channel name when adding the "
                         "channel and using getNoise()");
}

}  // namespace

void Noise::addChannel(Channel c) {
    if (_factors.size() == channel.size()) _factors.push_back({c.scale, c.algorithm, SamplingInverse(c.scale, c.algorithm)});
    channel.push_back(std::move(c));
}

double Noise::SamplingInverse(float scale, Algorithm algorithm) {
    double s = scale;
    switch (algorithm) {
        case Algorithm::Perlin3d: break;
        case Algorithm::Simplex2d: s *= 1.7; break;
        case Algorithm::Simplex3d:
        case Algorithm::Marble3d:
        case Algorithm::Turbulence3d: s *= 1.5; break;
        case Algorithm::Wood3d: s *= 1.4; break;
    }
    return 1 / s;
}

float Noise::getNoise(Vec3 point, std::string_view channelName) const {
    // The last channel of that name answers: scan from the end.
    for (size_t n = channel.size(); n-- > 0;) {
        const Channel& c = channel[n];
        if (c.name != channelName) continue;
        const float raw = RawNoise(c, point, static_cast<int>(n));
        if (c.edge == Edge::Sharp) return raw > c.edge_threshold ? c.max : 0;
        return raw;
    }
    ReportUnknownChannel(channelName);
    return 0;
}

float Noise::getRawNoise(Vec3 point, int channelID) const {
    if (channelID < 0 || static_cast<size_t>(channelID) >= channel.size()) {
        Platform::Log::Error("[Noise] no channel at position " + std::to_string(channelID) + " (" +
                             std::to_string(channel.size()) + " channels)");
        return 0;
    }
    return RawNoise(channel[static_cast<size_t>(channelID)], point, channelID);
}

float Noise::RawNoise(const Channel& c, Vec3 point, int channelID) const {
    // Channels of one source sample far-apart regions. In double precision: a float would lose
    // the point's fine position that far out.
    const double offset = 10000.0 * channelID;
    const double qx = point.x + offset, qy = point.y + offset, qz = point.z + offset;
    const size_t at = static_cast<size_t>(channelID);
    const bool known = at < _factors.size() && _factors[at].scale == c.scale && _factors[at].algorithm == c.algorithm;
    const double inverse = known ? _factors[at].inverse : SamplingInverse(c.scale, c.algorithm);
    const double bx = qx * inverse, by = qy * inverse, bz = qz * inverse;
    const FractalSettings& fs = c.fractalsettings;
    float v = 0;
    switch (c.algorithm) {
        case Algorithm::Perlin3d:
            v = LayerSum(fs, bx, by, bz, [this](float a, double x, double y, double z) { return a * perlin.noise3D(x, y, z); });
            break;
        case Algorithm::Simplex2d:
            v = LayerSum(fs, bx, by, bz, [this](float a, double x, double y, double z) { return a * simplex.noise2D(x, y, z); });
            break;
        case Algorithm::Simplex3d:
            v = LayerSum(fs, bx, by, bz, [this](float a, double x, double y, double z) { return a * simplex.noise3D(x, y, z); });
            break;
        case Algorithm::Marble3d:
            v = LayerSum(fs, bx, by, bz, [this](float a, double x, double y, double z) {
                const double n = simplex.noise3D(x, y, z);
                return a * static_cast<float>(std::sin(2 * x + 2 * n) * 0.5 + 0.5);
            });
            break;
        case Algorithm::Turbulence3d:
            v = LayerSum(fs, bx, by, bz, [this](float a, double x, double y, double z) {
                return std::fabs(a * (2 * perlin.noise3D(x, y, z) - 1));
            });
            break;
        case Algorithm::Wood3d:
            v = LayerSum(fs, bx, by, bz, [this](float a, double x, double y, double z) {
                const float t = 10 * simplex.noise3D(x, y, z);
                return a * (t - std::nearbyint(t));  // the default rounding mode rounds halves to even
            });
            break;
    }
    switch (c.style) {
        case NoiseStyle::Linear: break;
        case NoiseStyle::Second: v = v * v; break;
        case NoiseStyle::Third: v = v * v * v; break;
        case NoiseStyle::Fourth: v = v * v * v * v; break;
    }
    return c.min + v * (c.max - c.min);
}

}  // namespace Core
