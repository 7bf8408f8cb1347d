// Costs of navigation: building the mesh of a 60 × 60 level with ramps, and one crowd update.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/log/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/random/SeededRandom.h"
#include "platform/scene/Objects.h"

namespace {

using namespace Platform;

// Repeatable layouts.
struct Rng {
    explicit Rng(uint64_t seed) : r(seed) {}
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(r.NextDouble()); }
    SeededRandom r;
};

// The size goes to the collider alone; the object itself is not scaled.
void Box(Transform& parent, Vec3 c, Vec3 size, Vec3 euler = {}) {
    SceneObject& o = SceneObject::Create("Box", &parent);
    o.Tf().SetPosition(c);
    o.Tf().SetEulerAngles(euler);
    o.AddComponent<BoxCollider>(size);
}

// A sloping rectangle that climbs along +x, with foot at the middle of its lower edge. The
// vertices already hold level coordinates, so the object is left where it was created, and moving
// it would shift the ramp a second time.
void Ramp(Transform& parent, Vec3 foot, float length, float rise, float width) {
    auto m = std::make_shared<CollisionMesh>();
    const float h = width / 2;
    m->vertices = {{foot.x, foot.y, foot.z - h},
                   {foot.x, foot.y, foot.z + h},
                   {foot.x + length, foot.y + rise, foot.z + h},
                   {foot.x + length, foot.y + rise, foot.z - h}};
    // Two triangles share the diagonal 0-2. Both are wound so that the cross product of their
    // edges points upwards; swapping two indices would turn a face over.
    m->indices = {0, 1, 2, 0, 2, 3};
    SceneObject& o = SceneObject::Create("Ramp", &parent);
    o.AddComponent<MeshCollider>(m);
}

// A 60 × 60 field with four raised terraces reached by ramps, and scattered crates.
NavSurface& Level() {
    SceneObject& root = SceneObject::Create("Level");
    // Centred half its thickness below zero, so the walking surface is at y = 0 and covers 0 to 60
    // on both axes.
    Box(root.Tf(), {30, -0.5f, 30}, {60, 1, 60});
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row: i = 0 to 3 gives corners (5,
        // 5), (33, 5), (5, 33) and (33, 33).
        const float x = 5.0f + 28 * static_cast<float>(i % 2), z = 5.0f + 28 * static_cast<float>(i / 2);
        // The terrace starts at x + 9 and its top is at 2, just where a ramp of length 9 and rise
        // 2 ends. Change one and the other must follow, or a gap or step appears between them.
        Box(root.Tf(), {x + 14, 1, z + 8}, {10, 2, 16});
        Ramp(root.Tf(), {x, 0, z + 8}, 9, 2, 4);
    }
    // A fixed seed keeps the crates in the same places, so polygon counts and times can be
    // compared between runs.
    Rng rng(3);
    for (int i = 0; i < 40; ++i)
        Box(root.Tf(), {rng.Range(2.0f, 58.0f), 0.5f, rng.Range(2.0f, 58.0f)}, {1, 1, 1}, {0, rng.Range(0.0f, 90.0f), 0});
    return root.AddComponent<NavSurface>();
}

void BuildSixtyBySixtyLevel(benchmark::State& state) {
    ScopedLogCapture quiet;
    Engine engine;
    // Declared after the engine, so it is destroyed before it.
    NavigationServer nav(engine);
    NavSurface& s = Level();
    // The same surface is built again in each iteration; making the level's objects is not timed.
    for (auto _ : state) benchmark::DoNotOptimize(s.BuildNavMesh());
    state.counters["polygons"] = s.PolygonCount();
}
BENCHMARK(BuildSixtyBySixtyLevel)->Unit(benchmark::kMillisecond);

void CrowdUpdateThirtyAgents(benchmark::State& state) {
    ScopedLogCapture quiet;
    Engine engine;
    NavigationServer nav(engine);
    Level().BuildNavMesh();
    Rng rng(11);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        SceneObject& o = SceneObject::Create("Mover");
        // Six columns and five rows, one unit apart: x from 20 to 25, z from 25 to 29. That lies
        // in the strip between the terraces, which end at z = 21 and begin again at z = 33.
        o.Tf().SetPosition({20 + static_cast<float>(i % 6), 0, 25 + static_cast<float>(i / 6)});
        NavAgent& a = o.AddComponent<NavAgent>();
        a.SetSpeed(4);
        agents.push_back(&a);
    }
    // Still false for the first retarget, so that all 30 agents get a destination; once true, only
    // agent 0, the leader, picks random ones.
    bool everyFrameRing = false;
    // Sends an agent elsewhere when it has no path or less than 0.5 left to go, so that the crowd
    // keeps walking. The flag is captured by reference, so later calls see its new value.
    auto retarget = [&] {
        const bool everyFrame = everyFrameRing;
        for (NavAgent* a : agents)
            if (!everyFrame || a == agents[0])
                if (!a->HasPath() || a->RemainingDistance() < 0.5f)
                    a->SetDestination({rng.Range(3.0f, 57.0f), 0, rng.Range(3.0f, 57.0f)});
    };
    retarget();
    engine.RunFrames(5);  // the clock now gives each update a 1/60 s frame
    // With the argument set, every agent is given a fresh destination every frame, as the movers of
    // the game do (a ring around the leader); that cost is counted too.
    const bool everyFrame = state.range(0) != 0;
    everyFrameRing = everyFrame;
    int n = 0;
    for (auto _ : state) {
        if (everyFrame) {
            const Vec3 lead = agents[0]->Tf().Position();
            for (size_t i = 1; i < agents.size(); ++i) {
                // The 29 followers share a full turn, about 12.4 degrees apart, so no two get the
                // same point on the circle of radius 2.5.
                const float a = static_cast<float>(i) * 6.2831853f / 29;
                agents[i]->SetDestination(lead + Vec3{2.5f * std::cos(a), 0, 2.5f * std::sin(a)});
            }
        }
        // Called directly instead of running an engine frame, so that the rest of a frame is not
        // timed.
        nav.OnAfterFrame();
        // Pausing the timer has a cost of its own, so arrivals are checked only once in 30
        // updates.
        if (++n % 30 == 0) {
            state.PauseTiming();
            retarget();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(CrowdUpdateThirtyAgents)->Arg(0)->Arg(1)->ArgNames({"destinationsEveryFrame"})->Unit(benchmark::kMicrosecond);

}  // namespace
