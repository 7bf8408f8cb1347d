// The procedural mesh builder: 10,000 triangles (a 50 x 100 grid of quads) gathered and written
// into the mesh, in list mode and in fixed-array mode. The object showing the mesh is made by the
// first build; every timed build rewrites the same mesh, as a game rebuilding its look does.
#include <benchmark/benchmark.h>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "utils/SingleMeshGenerator.h"

namespace {

constexpr int kQuadsX = 50, kQuadsZ = 100;  // 5,000 quads: 10,000 triangles

void AddGrid(Core::SingleMeshGenerator& gen) {
    Core::VertexInfo v[4];
    for (Core::VertexInfo& vi : v) {
        vi.normal = Platform::Vec3::Up();
        vi.tangent = Platform::Vec3::Right();
        vi.color = {0.3f, 0.7f, 0.2f, 1};
    }
    for (int z = 0; z < kQuadsZ; ++z) {
        for (int x = 0; x < kQuadsX; ++x) {
            const auto fx = static_cast<float>(x), fz = static_cast<float>(z);
            v[0].position = {fx, 0, fz}, v[0].uv = {0, 0};
            v[1].position = {fx, 0, fz + 1}, v[1].uv = {0, 1};
            v[2].position = {fx + 1, 0, fz + 1}, v[2].uv = {1, 1};
            v[3].position = {fx + 1, 0, fz}, v[3].uv = {1, 0};
            gen.addQuad(v[0], v[1], v[2], v[3]);
        }
    }
}

void Build10kTriangles(benchmark::State& state, bool fixedArrays) {
    Platform::Engine engine;
    Core::SingleMeshGenerator gen("Bench", nullptr, 0);
    gen.SetIsUsingVertexColor(true);
    if (fixedArrays) gen.SetupWithPredictedTriangles(kQuadsX * kQuadsZ * 2);
    AddGrid(gen);
    gen.FinalizeMesh(nullptr, false);
    for (auto _ : state) {
        AddGrid(gen);
        gen.FinalizeMesh(nullptr, false);
        benchmark::DoNotOptimize(gen.GetMesh()->Version());
    }
    if (gen.GetMesh()->TriangleCount() != kQuadsX * kQuadsZ * 2) state.SkipWithError("the mesh was not rewritten");
    state.SetItemsProcessed(state.iterations() * kQuadsX * kQuadsZ * 2);
}

void BM_MeshBuilder10kTrianglesLists(benchmark::State& state) { Build10kTriangles(state, false); }
void BM_MeshBuilder10kTrianglesFixedArrays(benchmark::State& state) { Build10kTriangles(state, true); }

BENCHMARK(BM_MeshBuilder10kTrianglesLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshBuilder10kTrianglesFixedArrays)->Unit(benchmark::kMillisecond);

}  // namespace
