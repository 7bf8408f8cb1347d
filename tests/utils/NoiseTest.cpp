// Coherent noise: values pinned for a fixed seed, worked out step by step from the generators'
// construction and evaluation rules (not read back from the implementation), continuity, ranges
// and edge modes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "platform/log/Log.h"
#include "platform/random/SeededRandom.h"
#include "utils/noise/Noise.h"

namespace Core {
namespace {

using Platform::Vec3;

constexpr uint64_t kSeed = 1234;

// What a source built with `seed` draws: 256 gradients (u1 then u2 each), then twelve swaps of
// the edge gradients (u1 then u2 each), all from one generator.
struct Draws {
    std::array<std::array<double, 3>, 256> gradients;
    std::array<std::array<int, 3>, 12> grad3 = {{{1, 1, 0},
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
                                                 {0, -1, -1}}};
    explicit Draws(uint64_t seed) {
        Platform::SeededRandom r(seed);
        for (auto& g : gradients) {
            const double u1 = r.NextDouble(), u2 = r.NextDouble();
            const double z = 1 - 2 * u1, radius = std::sqrt(1 - z * z), theta = 2 * std::numbers::pi * u2;
            g = {radius * std::cos(theta), radius * std::sin(theta), z};
        }
        for (int n = 0; n < 12; ++n) {
            const double u1 = r.NextDouble(), u2 = r.NextDouble();
            std::swap(grad3[static_cast<size_t>(12 * u2)], grad3[static_cast<size_t>(12 * u1)]);
        }
    }
};

TEST(PerlinNoiseTest, IsExactlyOneHalfAtLatticePoints) {
    Noise noise(kSeed);
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, -2, 7}, Vec3{-1, -1, -1}, Vec3{255, 256, -300}})
        EXPECT_EQ(noise.perlin.noise3D(p.x, p.y, p.z), 0.5f) << p.x << " " << p.y << " " << p.z;
}

TEST(PerlinNoiseTest, HalfwayAlongAnEdgeBlendsItsTwoCornersEvenly) {
    // Halfway between lattice corners A and B along one axis the other weights are 0 and the blend
    // weight is 0.5, so the value is 0.5 + 0.5 (gA · d + gB · (d - 1)) = 0.5 + 0.25 (gA - gB) on that
    // axis. Corner indices from the permutation: (0,0,0) -> perm[perm[perm[0]=225]=79] = 218,
    // (1,0,0) -> perm[80] = 170, (0,1,0) -> perm[perm[226]=147] = 140, (-1,0,0) -> perm[78] = 239.
    const Draws d(kSeed);
    Noise noise(kSeed);
    struct Case {
        Vec3 p;
        int a, b, axis;
    } cases[] = {
        {{0.5f, 0, 0}, 218, 170, 0},
        {{0, 0.5f, 0}, 218, 140, 1},
        {{-0.5f, 0, 0}, 239, 218, 0},
    };
    for (const Case& c : cases) {
        const double expected = 0.5 + 0.25 * (d.gradients[c.a][c.axis] - d.gradients[c.b][c.axis]);
        EXPECT_NEAR(noise.perlin.noise3D(c.p.x, c.p.y, c.p.z), expected, 1e-6) << c.p.x << " " << c.p.y;
    }
}

TEST(SimplexNoiseTest, FloorsWholeValuesAtOrBelowZeroOneLower) {
    struct Case {
        double x;
        int floor;
    } cases[] = {{2.5, 2}, {3, 3}, {0.25, 0}, {0, -1}, {-0.5, -1}, {-2, -3}, {-2.5, -3}};
    for (const Case& c : cases) EXPECT_EQ(SimplexAlgorithm::Floor(c.x), c.floor) << c.x;
}

TEST(SimplexNoiseTest, NearACellCornerOnlyThatCornerContributes) {
    // 2D at (0.05, 0.05): the cell is (0, 0); the other two corners lie farther than sqrt(0.5),
    // so the value is 35 t^4 (g . d) + 0.5 with d = (0.05, 0.05), t = 0.5 - |d|^2, and g the
    // shuffled gradient perm[perm[0]] % 12 = 17 % 12 = 5. At (-0.05, -0.05) the cell is (-1, -1) and
    // the far corner (0, 0) answers with the same gradient (perm[256 + perm[256]] = 17) at -d.
    // 3D at (0.05, 0.05, 0.05): likewise with 32 t^4 (g . d), |d|^2 = 0.0075 and the gradient
    // perm[perm[perm[0]]] % 12 = 36 % 12 = 0.
    const Draws d(kSeed);
    Noise noise(kSeed);
    const auto& g2 = d.grad3[5];
    const double t2 = 0.5 - 0.005;
    const double c2 = 35 * std::pow(t2, 4) * (g2[0] * 0.05 + g2[1] * 0.05);
    EXPECT_NEAR(noise.simplex.noise2D(0.05f, 123, 0.05f), 0.5 + c2, 1e-6);
    EXPECT_NEAR(noise.simplex.noise2D(-0.05f, -7, -0.05f), 0.5 - c2, 1e-6);
    const auto& g3 = d.grad3[0];
    const double t3 = 0.5 - 0.0075;
    EXPECT_NEAR(noise.simplex.noise3D(0.05f, 0.05f, 0.05f),
                0.5 + 32 * std::pow(t3, 4) * (g3[0] * 0.05 + g3[1] * 0.05 + g3[2] * 0.05), 1e-6);
    // Skewed lattice points, whole negative ones included, sit on the corners only.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-1, -1, -1}, Vec3{2, 2, 2}}) EXPECT_NEAR(noise.simplex.noise3D(p.x, p.y, p.z), 0.5, 1e-7);
}

TEST(NoiseChannelTest, ConstructorsAndFractalSettings) {
    Channel plain("a", Algorithm::Wood3d);
    EXPECT_EQ(plain.scale, 10);
    EXPECT_EQ(plain.style, NoiseStyle::Linear);
    EXPECT_EQ(plain.min, 0);
    EXPECT_EQ(plain.max, 1);
    EXPECT_EQ(plain.edge, Edge::Smooth);
    EXPECT_EQ(plain.edge_threshold, 0.5f);
    EXPECT_FALSE(plain.fractalEnabled);
    EXPECT_EQ(plain.fractalsettings.layers, 1);
    EXPECT_EQ(plain.fractalsettings.lacunarity, 1);
    EXPECT_EQ(plain.fractalsettings.gain, 1);
    Channel sharp("b", Algorithm::Perlin3d, 3, NoiseStyle::Third, 1, 6, Edge::Sharp);
    EXPECT_EQ(sharp.edge_threshold, 3);
    Channel& chained = sharp.setFractal(4, 2, 0.5f);
    EXPECT_EQ(&chained, &sharp);
    EXPECT_TRUE(sharp.fractalEnabled);
    EXPECT_EQ(sharp.fractalsettings.layers, 4);
}

TEST(NoiseTest, ChannelValueScalesLayersShapesAndMaps) {
    // Perlin at scale 10: the point (5, 0, 0) samples (0.5, 0, 0), whose value n is worked out as
    // above; layers 2 and 3 of a 2-lacunarity sum sample the lattice points (1, 0, 0) and (2, 0, 0),
    // which give exactly 0.5.
    const Draws d(kSeed);
    const double n = 0.5 + 0.25 * (d.gradients[218][0] - d.gradients[170][0]);
    const double fractal = (n + 0.5 * 0.5 + 0.25 * 0.5) / 1.75;
    Noise noise(kSeed);
    noise.addChannel(Channel("linear", Algorithm::Perlin3d));
    noise.addChannel(Channel("ranged", Algorithm::Perlin3d, 10, NoiseStyle::Linear, 2, 4, Edge::Smooth));
    noise.addChannel(Channel("second", Algorithm::Perlin3d, 10, NoiseStyle::Second, 0, 1, Edge::Smooth));
    noise.addChannel(Channel("third", Algorithm::Perlin3d, 10, NoiseStyle::Third, 0, 1, Edge::Smooth));
    noise.addChannel(Channel("fourth", Algorithm::Perlin3d, 10, NoiseStyle::Fourth, -1, 1, Edge::Smooth));
    noise.addChannel(Channel("fractal", Algorithm::Perlin3d).setFractal(3, 2, 0.5f));
    struct Case {
        const char* name;
        double expected;
    } cases[] = {
        {"linear", n},        {"ranged", 2 + 2 * n}, {"second", n * n}, {"third", n * n * n}, {"fourth", -1 + 2 * n * n * n * n},
        {"fractal", fractal},
    };
    for (size_t c = 0; c < std::size(cases); ++c) {
        // Channel c samples 10000 c farther along every axis.
        const float back = -10000.0f * static_cast<float>(c);
        EXPECT_NEAR(noise.getNoise(Vec3{5 + back, back, back}, cases[c].name), cases[c].expected, 1e-4) << cases[c].name;
    }
}

TEST(NoiseTest, EachChannelSamplesItsOwnRegion) {
    Noise noise(kSeed);
    for (const char* name : {"first", "second"}) noise.addChannel(Channel(name, Algorithm::Simplex3d));
    const Vec3 p{1.25f, -3.5f, 7.75f};
    EXPECT_EQ(noise.getNoise(p, "second"), noise.getNoise(p + Vec3{10000, 10000, 10000}, "first"));
    EXPECT_NE(noise.getNoise(p, "second"), noise.getNoise(p, "first"));
}

TEST(NoiseTest, UnknownNameIsReportedAndTheLastOfTwoNamesAnswers) {
    Noise noise(kSeed);
    noise.addChannel(Channel("wind", Algorithm::Perlin3d, 10, NoiseStyle::Linear, 0, 1, Edge::Smooth));
    noise.addChannel(Channel("wind", Algorithm::Perlin3d, 10, NoiseStyle::Linear, 5, 6, Edge::Smooth));
    const float v = noise.getNoise({3.3f, 1.1f, 2.2f}, "wind");
    EXPECT_GE(v, 5);
    EXPECT_EQ(v, noise.getRawNoise({3.3f, 1.1f, 2.2f}, 1));
    Platform::ScopedLogCapture log;
    EXPECT_EQ(noise.getNoise({1, 2, 3}, "Wind"), 0);
    EXPECT_TRUE(log.Sink().Contains(
        "The channel: \"Wind\" could not be found. Make sure you used the same channel name when adding the channel "
        "and using getNoise()",
        Platform::LogSeverity::Error));
}

TEST(NoiseTest, SameSeedSameValuesWhateverWasBuiltBetween) {
    Noise a(kSeed);
    Noise other(99);
    Noise b(kSeed);
    Noise c(kSeed + 1);
    int differ = 0;
    for (int algo = 0; algo <= 5; ++algo) {
        for (Noise* n : {&a, &b, &c}) n->addChannel(Channel("c", static_cast<Algorithm>(algo)));
        for (int s = 0; s < 20; ++s) {
            const Vec3 p{s * 1.37f - 9, s * 0.71f, -s * 2.3f};
            EXPECT_EQ(a.getRawNoise(p, algo), b.getRawNoise(p, algo)) << "algorithm " << algo;
            differ += a.getRawNoise(p, algo) != c.getRawNoise(p, algo);
        }
    }
    EXPECT_GT(differ, 100);
}

TEST(NoiseTest, SmoothAlgorithmsAreContinuousAcrossCellsAndTheOrigin) {
    Noise noise(kSeed);
    for (int algo = 0; algo <= 4; ++algo)
        noise.addChannel(Channel("c", static_cast<Algorithm>(algo), 1, NoiseStyle::Linear, 0, 1, Edge::Smooth));
    // Steps of 1/1000 of the scale along a slanted line from -3 to 3 across many cell borders.
    const Vec3 dir = Vec3{1, 0.37f, -0.61f} * 0.001f;
    for (int algo = 0; algo <= 4; ++algo) {
        float worst = 0;
        float previous = noise.getRawNoise(dir * -3000.0f, algo);
        for (int s = -2999; s <= 3000; ++s) {
            const float v = noise.getRawNoise(dir * static_cast<float>(s), algo);
            worst = std::max(worst, std::fabs(v - previous));
            previous = v;
        }
        EXPECT_LT(worst, 0.01f) << "algorithm " << algo;
    }
}

TEST(NoiseTest, RangesAndSharpEdges) {
    Noise noise(kSeed);
    noise.addChannel(Channel("marble", Algorithm::Marble3d, 2, NoiseStyle::Linear, -3, 3, Edge::Smooth));
    noise.addChannel(Channel("turbulence", Algorithm::Turbulence3d, 2, NoiseStyle::Linear, 1, 2, Edge::Smooth));
    noise.addChannel(Channel("wood", Algorithm::Wood3d, 2, NoiseStyle::Linear, 0, 1, Edge::Smooth));
    noise.addChannel(Channel("sharp", Algorithm::Perlin3d, 2, NoiseStyle::Linear, 0, 1, Edge::Sharp, 0.5f));
    int ones = 0, zeros = 0;
    for (int s = 0; s < 4000; ++s) {
        const Vec3 p{s * 0.173f, s * -0.051f, s * 0.029f};
        const float marble = noise.getNoise(p, "marble");
        EXPECT_TRUE(marble >= -3 && marble <= 3) << marble;
        EXPECT_GE(noise.getNoise(p, "turbulence"), 1);  // a magnitude: never below the range's low end
        const float wood = noise.getNoise(p, "wood");   // the distance to the nearest ring: within half
        EXPECT_TRUE(wood >= -0.5f && wood <= 0.5f) << wood;
        const float sharp = noise.getNoise(p, "sharp");
        ones += sharp == 1;
        zeros += sharp == 0;
    }
    EXPECT_EQ(ones + zeros, 4000);
    EXPECT_GT(ones, 100);
    EXPECT_GT(zeros, 100);
}

TEST(NoiseTest, ChannelsChangedAfterAddingSampleWithTheirNewSettings) {
    // Each case changes a channel after it was added (or adds it to the list directly); it must then
    // answer as a source given the changed channel from the start.
    struct Case {
        const char* what;
        void (*change)(Noise&);
    } cases[] = {
        {"scale", [](Noise& n) { n.channel[0].scale = 3.5f; }},
        {"algorithm", [](Noise& n) { n.channel[0].algorithm = Algorithm::Simplex3d; }},
        {"both",
         [](Noise& n) {
             n.channel[0].scale = 0.7f;
             n.channel[0].algorithm = Algorithm::Wood3d;
         }},
        {"pushed",
         [](Noise& n) { n.channel.push_back(Channel("c", Algorithm::Marble3d, 2, NoiseStyle::Linear, 0, 1, Edge::Smooth)); }},
    };
    for (const Case& c : cases) {
        Noise changed(kSeed);
        changed.addChannel(Channel("c", Algorithm::Perlin3d));
        c.change(changed);
        Noise fresh(kSeed);
        for (const Channel& ch : changed.channel) fresh.addChannel(ch);
        const int last = static_cast<int>(changed.channel.size()) - 1;
        for (int s = 0; s < 10; ++s) {
            const Vec3 p{s * 0.83f - 4, s * 0.29f, 2 - s * 0.57f};
            EXPECT_EQ(changed.getRawNoise(p, last), fresh.getRawNoise(p, last)) << c.what << " " << s;
        }
    }
}

TEST(NoiseTest, NoLayerAtAllStillSamplesOnce) {
    Noise noise(kSeed);
    noise.addChannel(Channel("one", Algorithm::Simplex2d));
    noise.addChannel(Channel("none", Algorithm::Simplex2d).setFractal(0, 2, 0.5f));
    const Vec3 p{4.5f, 0, -1.25f};  // exact in a float also 10000 farther
    EXPECT_EQ(noise.getRawNoise(p + Vec3{10000, 10000, 10000}, 0), noise.getRawNoise(p, 1));
}

}  // namespace
}  // namespace Core
