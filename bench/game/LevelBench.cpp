// The grass scatter of a 200 × 200 grid: candidate points and where each lands, in one batch and,
// for comparison, one ray at a time. On the largest authored level and on a level of 200 boxes.
#include <benchmark/benchmark.h>

#include <memory>

#include "LevelStage.h"
#include "game/level/GrassScatter.h"
#include "game/level/Grid.h"
#include "game/level/LevelFile.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/random/SeededRandom.h"

namespace {

using namespace CustomGame;
using Platform::Vec3;

// The level is loaded while the argument of Scatter is being made, before that function's log
// capture exists. A failed load is logged and whatever level the result holds is still returned.
LevelDescription Manor() {
    LevelFileResult r = LevelFile::Load(std::filesystem::path(LC_LEVELS_DIR) / "level10.json");
    if (!r.ok) Platform::Log::Error(r.error);
    return r.level;
}

// 100 ground tiles at several heights, some tilted, 60 masks and 40 walls over 50 × 50 units.
LevelDescription TwoHundredBoxes() {
    // The seed is fixed, so each run of a build gets the same level. Every call of range advances
    // this one generator: adding or removing a call shifts all the pieces made after it.
    Platform::SeededRandom rng(7);
    // Linear map of the generator's number: 0 gives lo, 0.5 the middle, 1 gives hi.
    auto range = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(rng.NextDouble()); };
    LevelDescription d;
    d.file = "two-hundred-boxes";
    d.name = "Two hundred boxes";
    d.gridSize = {200, 200};
    auto piece = [&](PieceKind kind, Vec3 c, Vec3 size, Vec3 euler, const char* layer, const char* tag) {
        LevelPiece p;
        p.kind = kind;
        p.center = c;
        p.size = size;
        p.rotation = euler;
        p.layer = layer;
        p.tag = tag;
        return p;
    };
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z < 10; ++z) {
            // The remainder is 0 to 3, so the heights are 1, 1.5, 2 or 2.5; x = 1, z = 1 gives 10
            // % 4 = 2 and a height of 2.
            const float top = 1 + static_cast<float>((x * 3 + z * 7) % 4) * 0.5f;
            // Twenty of the 100 tiles meet the condition. The others draw no random number.
            const Vec3 tilt = (x + z) % 5 == 0 ? Vec3{range(-12, 12), 0, 0} : Vec3{};
            // Centres run from -22.5 to 22.5, so tiles 5 wide cover -25 to 25 without gaps. A
            // centre at half the height puts the underside of an untilted tile at 0.
            d.ground.push_back(
                piece(PieceKind::Ground, {x * 5.0f - 22.5f, top / 2, z * 5.0f - 22.5f}, {5, top, 5}, tilt, "Ground", ""));
        }
    for (int i = 0; i < 60; ++i)
        d.masks.push_back(piece(PieceKind::Mask, {range(-24, 24), range(2, 3.5f), range(-24, 24)},
                                {range(0.5f, 3), 0.2f, range(0.5f, 3)}, {0, range(0, 90), 0}, "Mask", "Mask"));
    for (int i = 0; i < 40; ++i)
        d.walls.push_back(piece(PieceKind::Wall, {range(-24, 24), 2, range(-24, 24)}, {range(0.3f, 4), 2, 0.4f},
                                {0, range(0, 180), 0}, "Level", ""));
    d.sellZone.spawnPoint = {0, 1, 0};
    return d;
}

// The way of casting is a template argument, so the choice below is fixed at compile time and adds
// no test to the timed loop.
template <bool Batch>
void Scatter(benchmark::State& state, LevelDescription level) {
    Platform::ScopedLogCapture quiet;
    // Made once before the loop, so building the level is not part of the measured time.
    LevelChecker::LevelStage stage(level);
    const Grid grid(level.gridSize.x, level.gridSize.y, level.cellSize);
    int blades = 0;
    for (auto _ : state) {
        // Reseeding in the loop starts each iteration, batch or by ray, from the same random
        // state, so the variants are compared on equal terms.
        Platform::Random::Seed(1);
        const std::vector<Vec3> points = grid.getRandomPointsOnGrid();
        const std::vector<GrassSpot> spots = Batch ? GrassScatter::Evaluate(points) : GrassScatter::EvaluateByRay(points);
        blades = GrassScatter::CountAccepted(spots);
        benchmark::DoNotOptimize(spots.data());
    }
    // Converted before multiplying, so the product is a double; a 200 × 200 grid gives 40,000.
    state.counters["cells"] = static_cast<double>(grid.width) * grid.height;
    state.counters["blades"] = blades;
}

// The library may call a benchmark function several times while it looks for an iteration count;
// the level is made anew each time, outside the timing.
void ManorBatch(benchmark::State& s) { Scatter<true>(s, Manor()); }
void ManorByRay(benchmark::State& s) { Scatter<false>(s, Manor()); }
void BoxesBatch(benchmark::State& s) { Scatter<true>(s, TwoHundredBoxes()); }
void BoxesByRay(benchmark::State& s) { Scatter<false>(s, TwoHundredBoxes()); }

// Only the candidate points, for the share of the jitter.
void CandidatePoints(benchmark::State& state) {
    // 200 cells of 0.25 make a side of 50 units. The cell size is given here, while Scatter takes
    // it from the level.
    const Grid grid(200, 200, 0.25f);
    for (auto _ : state) {
        Platform::Random::Seed(1);
        // The returned vector lives until the end of this statement, so its pointer is still valid
        // inside the call; allocating and freeing it are timed too.
        benchmark::DoNotOptimize(grid.getRandomPointsOnGrid().data());
    }
}

BENCHMARK(ManorBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(ManorByRay)->Unit(benchmark::kMillisecond);
BENCHMARK(BoxesBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BoxesByRay)->Unit(benchmark::kMillisecond);
BENCHMARK(CandidatePoints)->Unit(benchmark::kMillisecond);

}  // namespace
