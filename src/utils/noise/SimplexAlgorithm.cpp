#include "utils/noise/SimplexAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/random/SeededRandom.h"

namespace Core {

const std::array<SimplexAlgorithm::Gradient, 12> SimplexAlgorithm::Grad3 = {{
    {1, 1, 0},
    {-1, 1, 0},
    {1, -1, 0},
    {-1, -1, 0},
    {1, 0, 1},
    {-1, 0, 1},
    {1, 0, -1},
    {-1, 0, -1},
    {0, 1, 1},
    {0, -1, 1},
    {0, 1, -1},
    {0, -1, -1},
}};

const std::array<int, 256> SimplexAlgorithm::P = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142, 8,   99,
    37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203, 117, 35,  11,  32,
    57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166,
    77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,
    65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212,
    207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,
    221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104,
    218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107,
    49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180,
};

namespace {

// perm[n] = p[n & 255]: indices up to 511 need no wrapping.
const std::array<int, 512> kPerm = [] {
    std::array<int, 512> v{};
    for (int n = 0; n < 512; ++n) v[n] = SimplexAlgorithm::P[n & 255];
    return v;
}();
inline int Perm(int n) { return kPerm[n]; }

// The steps from the first corner of a 3D simplex to its second and third, by the order of the
// point's offsets: entry 4 (x >= y) + 2 (x >= z) + (y >= z), ties as x before y before z. The two
// impossible outcomes keep what the same rules give. Doubles too, for the offsets: a select
// between 0 and 1 would be compiled to a branch, which the order of random points mispredicts.
struct CornerSteps {
    int first[3], second[3];
    double firstD[3], secondD[3];
};
constexpr std::array<CornerSteps, 8> kCornerSteps = [] {
    std::array<CornerSteps, 8> table{};
    for (int order = 0; order < 8; ++order) {
        const int xy = order >> 2, xz = (order >> 1) & 1, yz = order & 1;
        CornerSteps& c = table[order];
        c.first[0] = xy & xz, c.first[1] = (1 - xy) & yz, c.first[2] = (1 - xz) & (1 - yz);
        c.second[0] = xy | xz, c.second[1] = (1 - xy) | yz, c.second[2] = (1 - xz) | (1 - yz);
        for (int axis = 0; axis < 3; ++axis) {
            c.firstD[axis] = c.first[axis];
            c.secondD[axis] = c.second[axis];
        }
    }
    return table;
}();

// (sqrt(3) - 1) / 2 and (3 - sqrt(3)) / 6.
constexpr double F2 = 0.36602540378443864676;
constexpr double G2 = 0.21132486540518711775;
constexpr double F3 = 1.0 / 3;
constexpr double G3 = 1.0 / 6;

}  // namespace

SimplexAlgorithm::SimplexAlgorithm(Platform::SeededRandom& random) {
    std::array<Gradient, 12> shuffled = Grad3;
    for (int n = 0; n < 12; ++n) {
        const double u1 = random.NextDouble();
        const double u2 = random.NextDouble();
        std::swap(shuffled[static_cast<int>(12 * u2)], shuffled[static_cast<int>(12 * u1)]);
    }
    for (int n = 0; n < 512; ++n)
        for (int axis = 0; axis < 3; ++axis) _gradientOfHash[n][axis] = shuffled[Perm(n) % 12][axis];
}

float SimplexAlgorithm::noise2D(double x, double /*y*/, double z) const {
    const double y = z;  // the plane's second axis
    const double s = (x + y) * F2;
    const int i = Floor(x + s);
    const int j = Floor(y + s);
    const double t = (i + j) * G2;
    const double x0 = x - (i - t);
    const double y0 = y - (j - t);
    const int i1 = x0 > y0 ? 1 : 0;
    const int j1 = 1 - i1;
    const double x1 = x0 - i1 + G2, y1 = y0 - j1 + G2;
    const double x2 = x0 - 1 + 2 * G2, y2 = y0 - 1 + 2 * G2;
    const int ii = i & 255, jj = j & 255;
    const int hash[3] = {ii + Perm(jj), ii + i1 + Perm(jj + j1), ii + 1 + Perm(jj + 1)};
    const double ox[3] = {x0, x1, x2}, oy[3] = {y0, y1, y2};
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
        double tc = 0.5 - ox[c] * ox[c] - oy[c] * oy[c];
        tc = std::max(tc, 0.0);  // a corner farther than the radius adds nothing (no branch: unpredictable)
        tc *= tc;
        const auto& g = _gradientOfHash[hash[c]];
        sum += tc * tc * (g[0] * ox[c] + g[1] * oy[c]);
    }
    return static_cast<float>(35 * sum + 0.5);
}

float SimplexAlgorithm::noise3D(double x, double y, double z) const {
    const double s = (x + y + z) * F3;
    const int i = Floor(x + s);
    const int j = Floor(y + s);
    const int k = Floor(z + s);
    const double t = (i + j + k) * G3;
    const double x0 = x - (i - t), y0 = y - (j - t), z0 = z - (k - t);
    // The second and third corners of the simplex holding the point, by the order of its offsets.
    const CornerSteps& steps = kCornerSteps[4 * (x0 >= y0) + 2 * (x0 >= z0) + (y0 >= z0)];
    const int* s1 = steps.first;
    const int* s2 = steps.second;
    const double ox[4] = {x0, x0 - steps.firstD[0] + G3, x0 - steps.secondD[0] + 2 * G3, x0 - 1 + 3 * G3};
    const double oy[4] = {y0, y0 - steps.firstD[1] + G3, y0 - steps.secondD[1] + 2 * G3, y0 - 1 + 3 * G3};
    const double oz[4] = {z0, z0 - steps.firstD[2] + G3, z0 - steps.secondD[2] + 2 * G3, z0 - 1 + 3 * G3};
    const int ii = i & 255, jj = j & 255, kk = k & 255;
    const int hash[4] = {
        ii + Perm(jj + Perm(kk)),
        ii + s1[0] + Perm(jj + s1[1] + Perm(kk + s1[2])),
        ii + s2[0] + Perm(jj + s2[1] + Perm(kk + s2[2])),
        ii + 1 + Perm(jj + 1 + Perm(kk + 1)),
    };
    // Corners 0 and 1, then 2 and 3, side by side in two-lane vectors: the same operations in the
    // same order per corner (so the same values), in fewer instructions.
    using Pair = double __attribute__((vector_size(16)));
    const Pair px[2] = {Pair{ox[0], ox[1]}, Pair{ox[2], ox[3]}};
    const Pair py[2] = {Pair{oy[0], oy[1]}, Pair{oy[2], oy[3]}};
    const Pair pz[2] = {Pair{oz[0], oz[1]}, Pair{oz[2], oz[3]}};
    Pair term[2];
    for (int half = 0; half < 2; ++half) {
        Pair tc = 0.5 - px[half] * px[half] - py[half] * py[half] - pz[half] * pz[half];
        // A corner farther than the radius adds nothing. (v + |v|) / 2 is exactly max(v, 0) for
        // the small values here (up to the sign of a zero, which squaring drops) and, unlike max,
        // is never compiled to a branch, which random points would mispredict.
        const Pair magnitude = Pair{std::fabs(tc[0]), std::fabs(tc[1])};
        tc = (tc + magnitude) * 0.5;
        tc *= tc;
        const auto& g0 = _gradientOfHash[hash[2 * half]];
        const auto& g1 = _gradientOfHash[hash[2 * half + 1]];
        const Pair dot = Pair{g0[0], g1[0]} * px[half] + Pair{g0[1], g1[1]} * py[half] + Pair{g0[2], g1[2]} * pz[half];
        term[half] = tc * tc * dot;
    }
    double sum = 0;
    sum += term[0][0];
    sum += term[0][1];
    sum += term[1][0];
    sum += term[1][1];
    return static_cast<float>(32 * sum + 0.5);
}

}  // namespace Core
