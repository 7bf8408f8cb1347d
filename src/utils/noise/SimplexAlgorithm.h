#pragma once
// Simplex noise in 2D (over the x-z plane) and 3D, centred on 0.5. Each generator shuffles its
// own copy of the twelve edge gradients with the source's generator, so a source's values depend
// on its seed alone.
#include <array>

namespace Platform {
class SeededRandom;
}

namespace Core {

class SimplexAlgorithm {
public:
    using Gradient = std::array<int, 3>;
    // The edge gradients in their unshuffled order.
    static const std::array<Gradient, 12> Grad3;
    // The 256-entry permutation of the reference improved noise; perm[n] = p[n & 255] for n < 512.
    static const std::array<int, 256> P;

    // Swaps gradient pairs twelve times, two doubles drawn from `random` each.
    explicit SimplexAlgorithm(Platform::SeededRandom& random);

    float noise2D(double x, double y, double z) const;  // y is not used
    float noise3D(double x, double y, double z) const;

    // The integer part of x, minus 1 when x is not greater than 0: whole values at or below 0 give
    // one less than the true floor (harmless: such points lie on a cell border).
    static int Floor(double x) { return static_cast<int>(x) - static_cast<int>(!(x > 0)); }

private:
    // The shuffled gradient that corner hash n picks (entry perm[n] % 12), as doubles for the dot
    // products: one lookup per corner instead of two.
    std::array<std::array<double, 3>, 512> _gradientOfHash;
};

}  // namespace Core
