// Coherent noise: one 3D sample of a single-layer channel (budget 40 ns), and a million samples
// of a 4-layer fractal channel (budget 150 ms).
#include <benchmark/benchmark.h>

#include "utils/noise/Noise.h"

namespace {

using Core::Algorithm;
using Core::Channel;
using Core::Noise;
using Platform::Vec3;

// The position moves on with each sample, so one point is not evaluated over and over, and the sum
// is handed over at the end so that the calls cannot be optimized away.
void BM_Noise3dSample(benchmark::State& state) {
    Noise noise(7);
    noise.addChannel(Channel("wind", static_cast<Algorithm>(state.range(0))));
    float x = 0, sum = 0;
    for (auto _ : state) {
        sum += noise.getNoise(Vec3{x, 0.5f * x, 3.0f}, "wind");
        x += 0.013f;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_Noise3dSample)->Arg(static_cast<int>(Algorithm::Perlin3d))->Arg(static_cast<int>(Algorithm::Simplex3d));

// The generators alone, without the channel's lookup and shaping.
void BM_GeneratorSample(benchmark::State& state) {
    const Noise noise(7);
    // Argument 0 runs the Perlin generator, 1 the simplex one.
    const bool simplex = state.range(0) != 0;
    // With a step of 0.0013 about 770 samples fall in one unit of x, against about 77 in the
    // channel benchmark above.
    double x = 0;
    float sum = 0;
    for (auto _ : state) {
        sum += simplex ? noise.simplex.noise3D(x, 0.5 * x, 3) : noise.perlin.noise3D(x, 0.5 * x, 3);
        x += 0.0013;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GeneratorSample)->Arg(0)->Arg(1);

void BM_FractalMillion(benchmark::State& state) {
    Noise noise(7);
    noise.addChannel(Channel("ground", static_cast<Algorithm>(state.range(0))).setFractal(4, 2, 0.5f));
    for (auto _ : state) {
        float sum = 0;
        // Walks a plane of 1000 × 1000 points at y = 1.5, x fastest: n = 2500 gives x = 500 * 0.37
        // = 185 and z = 2 * 0.37 = 0.74.
        for (int n = 0; n < 1000000; ++n)
            sum +=
                noise.getNoise(Vec3{static_cast<float>(n % 1000) * 0.37f, 1.5f, static_cast<float>(n / 1000) * 0.37f}, "ground");
        // Consumed in each iteration, since the sum starts again from zero.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FractalMillion)
    ->Arg(static_cast<int>(Algorithm::Perlin3d))
    ->Arg(static_cast<int>(Algorithm::Simplex3d))
    ->Unit(benchmark::kMillisecond);

}  // namespace
