#pragma once
// Gradient noise on a 3D lattice: random unit gradients at the corners of each cell, blended with
// a smooth step. Centred on 0.5; exactly 0.5 at every lattice point.
#include <array>
#include <cstdint>

namespace Platform {
class SeededRandom;
}

namespace Core {

class PerlinAlgorithm {
public:
    static constexpr int GradientSizeTable = 256;
    // The lattice's fixed permutation of 0 to 255.
    static const std::array<uint8_t, GradientSizeTable> Permutation;

    // Draws the 256 gradients from `random`, two doubles each.
    explicit PerlinAlgorithm(Platform::SeededRandom& random);

    float noise3D(double x, double y, double z) const;

private:
    // The gradient of permutation entry `hash` (taken AND 255) dotted with the corner offset.
    double Dot(int hash, double dx, double dy, double dz) const;

    std::array<double, GradientSizeTable * 3> _gradients{};
};

}  // namespace Core
