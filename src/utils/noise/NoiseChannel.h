#pragma once
// One named channel of a noise source: which algorithm, how coarse, how many fractal layers, how
// the value is shaped and what range it is mapped to.
#include <string>

namespace Core {

enum class Algorithm { Perlin3d = 0, Simplex2d = 1, Simplex3d = 2, Marble3d = 3, Turbulence3d = 4, Wood3d = 5 };
enum class NoiseStyle { Linear = 0, Second = 1, Third = 2, Fourth = 3 };
enum class Edge { Smooth = 0, Sharp = 1 };

struct FractalSettings {
    int layers = 1;
    float lacunarity = 1;  // frequency factor from one layer to the next
    float gain = 1;        // amplitude factor from one layer to the next
};

class Channel {
public:
    Channel(std::string name_, Algorithm algorithm_);
    Channel(std::string name_, Algorithm algorithm_, float scale_, NoiseStyle style_, float min_, float max_, Edge edge_,
            float edge_threshold_);
    // The sharp edge's threshold is half of `max_`.
    Channel(std::string name_, Algorithm algorithm_, float scale_, NoiseStyle style_, float min_, float max_, Edge edge_);

    // Returns the channel itself so that set-up calls chain.
    Channel& setFractal(int layers_, float lacunarity_, float gain_);

    std::string name;
    float scale = 10;  // a larger scale gives slower variation
    float min = 0, max = 1;
    float edge_threshold = 0.5f;
    NoiseStyle style = NoiseStyle::Linear;
    Edge edge = Edge::Smooth;
    Algorithm algorithm;
    bool fractalEnabled = false;  // informative: the layer count alone drives the sum
    FractalSettings fractalsettings;
};

}  // namespace Core
