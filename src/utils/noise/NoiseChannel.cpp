/*
 * Fills in the settings of one noise channel, at construction and, for the fractal layers, through
 * a chained call afterwards.
 */
#include "utils/noise/NoiseChannel.h"

#include <utility>

namespace Core {

Channel::Channel(std::string name_, Algorithm algorithm_) : name(std::move(name_)), algorithm(algorithm_) {}

Channel::Channel(std::string name_, Algorithm algorithm_, float scale_, NoiseStyle style_, float min_, float max_, Edge edge_,
                 float edge_threshold_)
    : name(std::move(name_)),
      scale(scale_),
      min(min_),
      max(max_),
      edge_threshold(edge_threshold_),
      style(style_),
      edge(edge_),
      algorithm(algorithm_) {}

// The threshold ignores `min_`: a range of 2 to 10 gives 5, not the midpoint 6.
Channel::Channel(std::string name_, Algorithm algorithm_, float scale_, NoiseStyle style_, float min_, float max_, Edge edge_)
    : Channel(std::move(name_), algorithm_, scale_, style_, min_, max_, edge_, max_ * 0.5f) {}

// Replaces all three settings together; Noise samples a layer count below 1 as one layer.
Channel& Channel::setFractal(int layers_, float lacunarity_, float gain_) {
    fractalEnabled = true;
    fractalsettings = {layers_, lacunarity_, gain_};
    return *this;
}

}  // namespace Core
