/*
 * Turns a seeded generator into 256 unit gradients once, at construction; noise3D afterwards only
 * reads them, so a point gives the same value at each call. A lookup hashes the eight corners of
 * the cell around the point through a permutation shared by all seeds, dots each corner's gradient
 * with the offset to the point and blends the results. Coordinates are wrapped to 8 bits on the
 * way, so the pattern repeats every 256 units along each axis.
 */
#include "utils/noise/PerlinAlgorithm.h"

#include <cmath>
#include <numbers>

#include "platform/random/SeededRandom.h"

namespace Core {

const std::array<uint8_t, PerlinAlgorithm::GradientSizeTable> PerlinAlgorithm::Permutation = {
    225, 155, 210, 108, 175, 199, 221, 144, 203, 116, 70,  213, 69,  158, 33,  252, 5,   82,  173, 133, 222, 139, 174, 27,
    9,   71,  90,  246, 75,  130, 91,  191, 169, 138, 2,   151, 194, 235, 81,  7,   25,  113, 228, 159, 205, 253, 134, 142,
    248, 65,  224, 217, 22,  121, 229, 63,  89,  103, 96,  104, 156, 17,  201, 129, 36,  8,   165, 110, 237, 117, 231, 56,
    132, 211, 152, 20,  181, 111, 239, 218, 170, 163, 51,  172, 157, 47,  80,  212, 176, 250, 87,  49,  99,  242, 136, 189,
    162, 115, 44,  43,  124, 94,  150, 16,  141, 247, 32,  10,  198, 223, 255, 72,  53,  131, 84,  57,  220, 197, 58,  50,
    208, 11,  241, 28,  3,   192, 62,  202, 18,  215, 153, 24,  76,  41,  15,  179, 39,  46,  55,  6,   128, 167, 23,  188,
    106, 34,  187, 140, 164, 73,  112, 182, 244, 195, 227, 13,  35,  77,  196, 185, 26,  200, 226, 119, 31,  123, 168, 125,
    249, 68,  183, 230, 177, 135, 160, 180, 12,  1,   243, 148, 102, 166, 38,  238, 251, 37,  240, 126, 64,  74,  161, 40,
    184, 149, 171, 178, 101, 66,  29,  59,  146, 61,  254, 107, 42,  86,  154, 4,   236, 232, 120, 21,  233, 209, 45,  98,
    193, 114, 78,  19,  206, 14,  118, 127, 48,  79,  147, 85,  30,  207, 219, 54,  88,  234, 190, 122, 95,  67,  143, 109,
    137, 214, 145, 93,  92,  100, 245, 0,   216, 186, 60,  83,  105, 97,  204, 52,
};

namespace {

// The floor, without a library call: exact for every value an int holds.
int FloorToInt(double x) {
    // The cast drops the fraction toward zero, so a negative fraction lands one too high: -1.5
    // gives -1, which the next line lowers to -2, while -2.0 stays -2.
    const int i = static_cast<int>(x);
    return x < i ? i - 1 : i;
}

// The slope is 0 at t = 0 and t = 1, so neighbouring cells meet without a crease; 0.25 gives
// 0.15625.
double SmoothStep(double t) { return t * t * (3 - 2 * t); }
double Blend(double lo, double hi, double w) { return lo + w * (hi - lo); }

}  // namespace

PerlinAlgorithm::PerlinAlgorithm(Platform::SeededRandom& random) {
    for (int g = 0; g < GradientSizeTable; ++g) {
        // A uniform direction: z uniform in [-1, 1], the angle around z uniform.
        const double u1 = random.NextDouble();
        const double u2 = random.NextDouble();
        const double z = 1 - 2 * u1;
        // The radius of the unit sphere's circle at height z, which makes the gradient's length 1:
        // u1 = 0.25 gives z = 0.5 and r of about 0.866.
        const double r = std::sqrt(1 - z * z);
        const double theta = 2 * std::numbers::pi * u2;
        _gradients[g * 3] = r * std::cos(theta);
        _gradients[g * 3 + 1] = r * std::sin(theta);
        _gradients[g * 3 + 2] = z;
    }
}

double PerlinAlgorithm::Dot(int hash, double dx, double dy, double dz) const {
    // The mask wraps sums past 255 and negative cells alike (-1 becomes 255). The largest start is
    // 255 * 3 = 765, so v[2] stays inside the 768 entries.
    const double* v = &_gradients[Permutation[hash & 255] * 3];
    return v[0] * dx + v[1] * dy + v[2] * dz;
}

float PerlinAlgorithm::noise3D(double x, double y, double z) const {
    const int i = FloorToInt(x), j = FloorToInt(y), k = FloorToInt(z);
    // x = 2.25 gives i = 2, dx0 = 0.25 and, from the far corner, dx1 = -0.75.
    const double dx0 = x - i, dx1 = dx0 - 1;
    const double dy0 = y - j, dy1 = dy0 - 1;
    const double dz0 = z - k, dz1 = dz0 - 1;
    const double wx = SmoothStep(dx0), wy = SmoothStep(dy0), wz = SmoothStep(dz0);

    // Corner (i, j, k) takes gradient perm[(i + perm[(j + perm[k & 255]) & 255]) & 255]; the inner
    // lookups are shared by the corners that agree on k, then on j and k.
    const int k0 = Permutation[k & 255], k1 = Permutation[(k + 1) & 255];
    // The first digit is the step in y, the second the step in z.
    const int j00 = Permutation[(j + k0) & 255], j10 = Permutation[(j + 1 + k0) & 255];
    const int j01 = Permutation[(j + k1) & 255], j11 = Permutation[(j + 1 + k1) & 255];
    // Along x at the four (y, z) edges, then along y, then along z.
    const double x00 = Blend(Dot(i + j00, dx0, dy0, dz0), Dot(i + 1 + j00, dx1, dy0, dz0), wx);
    const double x10 = Blend(Dot(i + j10, dx0, dy1, dz0), Dot(i + 1 + j10, dx1, dy1, dz0), wx);
    const double x01 = Blend(Dot(i + j01, dx0, dy0, dz1), Dot(i + 1 + j01, dx1, dy0, dz1), wx);
    const double x11 = Blend(Dot(i + j11, dx0, dy1, dz1), Dot(i + 1 + j11, dx1, dy1, dz1), wx);
    const double y0 = Blend(x00, x10, wy);
    const double y1 = Blend(x01, x11, wy);
    // Nothing clamps the result to 0 to 1: at a cell's centre, eight gradients pointing straight
    // at it would give about 0.866 + 0.5.
    return static_cast<float>(Blend(y0, y1, wz)) + 0.5f;
}

}  // namespace Core
