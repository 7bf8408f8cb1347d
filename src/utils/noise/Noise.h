#pragma once
// A coherent-noise source: named channels over one gradient and one simplex generator, both
// built from the source's seedable generator. A channel's value at a point varies smoothly in
// space (the wood pattern's rings aside).
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/random/SeededRandom.h"
#include "utils/noise/NoiseChannel.h"
#include "utils/noise/PerlinAlgorithm.h"
#include "utils/noise/SimplexAlgorithm.h"

namespace Core {

class Noise {
public:
    Noise();  // seeded from the clock (or the fixed run seed)
    explicit Noise(uint64_t seed);

    void addChannel(Channel c);

    // The value of the channel of that name (the last one added under it). An unknown name is
    // reported as an error line and gives 0.
    float getNoise(Platform::Vec3 point, std::string_view channelName) const;
    // The channel at list position `channelID`, before its edge mode; 0 and an error line for a
    // position outside the list.
    float getRawNoise(Platform::Vec3 point, int channelID) const;

    std::vector<Channel> channel;

private:
    Platform::SeededRandom _random;

public:
    // Built in this order from `_random`: the draws of one seed are always the same.
    const PerlinAlgorithm perlin;
    const SimplexAlgorithm simplex;

private:
    // The raw value of channel `c`, at list position `channelID`.
    float RawNoise(const Channel& c, Platform::Vec3 point, int channelID) const;
    // What a channel's point is multiplied by: 1 / (scale × the algorithm's own factor).
    static double SamplingInverse(float scale, Algorithm algorithm);

    // The sampling factor of each added channel, worked out once, with the scale and algorithm it
    // belongs to: a channel changed (or added to the list directly) since is worked out per call.
    struct SamplingFactor {
        float scale;
        Algorithm algorithm;
        double inverse;
    };
    std::vector<SamplingFactor> _factors;
};

}  // namespace Core
