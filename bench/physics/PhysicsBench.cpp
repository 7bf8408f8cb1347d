// Costs of the physics server: a step among tens of thousands of static triggers, ray casts over a
// level, and the memory each static trigger takes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/random/SeededRandom.h"
#include "platform/scene/Objects.h"

namespace {

using namespace Platform;

// Repeatable layouts.
struct Rng {
    // The same seed gives the same sequence, as long as the calls of Range keep their order.
    explicit Rng(uint64_t seed) : r(seed) {}
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(r.NextDouble()); }
    SeededRandom r;
};

// Gives the cutters' trigger events a receiver that does almost nothing, so that the step time
// reflects the server and the delivery, not game code.
class Counter : public Component {
public:
    int contacts = 0;
    void OnTriggerEnter(Collider&) override { ++contacts; }
    void OnTriggerStay(Collider&) override { ++contacts; }
};

// A lawn: blades on a 0.25 grid, `side` × `side`, resting on a ground box.
void Lawn(int side) {
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(Layers::NameToLayer("Ground"));
    // Centred under the lawn with its top at y = 0. For a side of 200 the centre is 25 and the
    // width 52, so the ground runs from -1 to 51 while the blades stand from 0 to 49.75.
    ground.Tf().SetPosition({side * 0.125f, -0.5f, side * 0.125f});
    ground.AddComponent<BoxCollider>(Vec3{side * 0.25f + 2, 1, side * 0.25f + 2});
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z) {
            SceneObject& blade = SceneObject::Create("Grass");
            blade.SetTag("Grass");
            // Half of the blade's height of 0.3, so its foot touches the ground.
            blade.Tf().SetPosition({x * 0.25f, 0.15f, z * 0.25f});
            blade.AddComponent<BoxCollider>(Vec3{0.1f, 0.3f, 0.1f}).SetTrigger(true);
        }
}

void StepAmongStaticTriggers(benchmark::State& state) {
    ScopedLogCapture quiet;
    Engine engine;
    PhysicsServer physics(engine);
    const int side = static_cast<int>(state.range(0));
    Lawn(side);
    std::vector<SceneObject*> cutters;
    for (int i = 0; i < 30; ++i) {
        SceneObject& c = SceneObject::Create("Cutter");
        c.AddComponent<SphereCollider>(0.6f).SetTrigger(true);
        c.AddComponent<Counter>();
        cutters.push_back(&c);
    }
    // Called before the loop, so that its work for the newly made lawn stays out of the step
    // times.
    physics.Sync();
    const float extent = side * 0.25f;
    int frame = 0;
    // Advances all cutters by one step. At radius 2 a path of 0.08 is an angle of 0.04, so a
    // circle takes about 157 steps; adding i sets each cutter one radian ahead of the one before.
    // The moves are part of the timed loop.
    auto move = [&] {
        ++frame;
        for (int i = 0; i < 30; ++i) {
            // Each cutter circles its own spot at mower speed (4 units per second, 50 steps a second).
            const float a = frame * 0.08f / 2.0f + i;
            const float cx = extent * (0.1f + 0.8f * static_cast<float>(i % 6) / 5),
                        cz = extent * (0.1f + 0.8f * static_cast<float>(i / 6) / 4);
            cutters[static_cast<size_t>(i)]->Tf().SetPosition({cx + 2 * std::cos(a), 0.3f, cz + 2 * std::sin(a)});
        }
    };
    // Five untimed steps bring the cutters from where they were created to their circles, so that
    // this first jump is not measured.
    for (int i = 0; i < 5; ++i) {
        move();
        physics.OnFixedStep(0.02f);
    }
    for (auto _ : state) {
        move();
        physics.OnFixedStep(0.02f);
    }
    // Read once after the loop: the pairs are those of the last step, not an average.
    auto st = physics.GetStats();
    state.counters["staticTriggers"] = static_cast<double>(st.staticTriggers);
    state.counters["pairs"] = static_cast<double>(st.triggerPairs);
}
// Sides of 200 and 400 give 40,000 and 160,000 blades, which shows how the step grows with four
// times the triggers under the same 30 cutters.
BENCHMARK(StepAmongStaticTriggers)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// Times the whole life of a lawn: engine, server, 40,000 scene objects with their colliders, the
// sync, and the teardown at the end of each iteration.
void AddStaticTriggers(benchmark::State& state) {
    ScopedLogCapture quiet;
    for (auto _ : state) {
        Engine engine;
        PhysicsServer physics(engine);
        Lawn(200);
        physics.Sync();
        benchmark::DoNotOptimize(physics.GetStats().staticTriggers);
    }
}
BENCHMARK(AddStaticTriggers)->Unit(benchmark::kMillisecond)->Iterations(3);

// 200 colliders: ground tiles, ramps, walls, props on several layers.
void Level() {
    Rng rng(7);
    // Tiles 6 wide with centres from 0 to 54 cover -3 to 57, with their tops at y = 0.
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z < 10; ++z) {
            SceneObject& tile = SceneObject::Create("Tile");
            tile.SetLayer(Layers::NameToLayer("Ground"));
            tile.Tf().SetPosition({x * 6.0f, -0.5f, z * 6.0f});
            tile.AddComponent<BoxCollider>(Vec3{6, 1, 6});
        }
    for (int i = 0; i < 100; ++i) {
        SceneObject& prop = SceneObject::Create("Prop");
        // Of the 100 props 34 go to Mask, 33 to Level and 33 to Default. Shape goes by odd and
        // even, so each layer gets both boxes and spheres.
        prop.SetLayer(Layers::NameToLayer(i % 3 == 0 ? "Mask" : i % 3 == 1 ? "Level" : "Default"));
        prop.Tf().SetPosition({rng.Range(0.0f, 60.0f), rng.Range(0.5f, 3.0f), rng.Range(0.0f, 60.0f)});
        prop.Tf().SetEulerAngles({rng.Range(0.0f, 20.0f), rng.Range(0.0f, 360.0f), 0});
        // A box draws two random numbers here and a sphere one, so changing this choice also
        // changes the props that follow.
        if (i % 2) prop.AddComponent<BoxCollider>(Vec3{rng.Range(0.5f, 4.0f), 1, rng.Range(0.5f, 4.0f)});
        else prop.AddComponent<SphereCollider>(rng.Range(0.3f, 1.5f));
    }
}

void TenThousandDownwardRays(benchmark::State& state) {
    ScopedLogCapture quiet;
    Engine engine;
    PhysicsServer physics(engine);
    Level();
    physics.Sync();
    // Props on the Level and Default layers are left out of the mask: they are in the scene, but a
    // ray has to pass them by.
    const uint32_t mask = Layers::Mask({"Ground", "Mask"});
    int hits = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counter reports a single pass of at most 10,000 hits.
        hits = 0;
        for (int x = 0; x < 100; ++x)
            for (int z = 0; z < 100; ++z) {
                RaycastHit hit;
                // Rays start at height 20, above all the props, on a 0.6 grid from 0 to 59.4. The
                // last ones lie beyond the tiles' edge at 57 and hit only if a masked prop is
                // there.
                hits += Physics::RayCast({x * 0.6f, 20, z * 0.6f}, {0, -1, 0}, 1000, mask, hit);
            }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(TenThousandDownwardRays)->Unit(benchmark::kMillisecond);

// Measures heap growth, not speed. The scene objects are created first, so that the difference
// between the two readings holds only what the colliders and the server add.
void MemoryPerStaticTrigger(benchmark::State& state) {
    ScopedLogCapture quiet;
    for (auto _ : state) {
        Engine engine;
        PhysicsServer physics(engine);
        std::vector<SceneObject*> blades;
        const int n = 40'000;
        for (int i = 0; i < n; ++i) {
            SceneObject& o = SceneObject::Create("Grass");
            // Rows of 200: i = 450 gives x = 50 * 0.25 = 12.5 and z = 2 * 0.25 = 0.5.
            o.Tf().SetPosition({(i % 200) * 0.25f, 0.15f, (i / 200) * 0.25f});
            blades.push_back(&o);
        }
        malloc_trim(0);
        // Bytes in allocated heap blocks. The fields of mallinfo2 are size_t, so large heaps do
        // not overflow them.
        const size_t before = mallinfo2().uordblks;
        for (SceneObject* o : blades) o->AddComponent<BoxCollider>(Vec3{0.1f, 0.3f, 0.1f}).SetTrigger(true);
        // Must come before the second reading, so that the memory it takes for the new triggers is
        // counted.
        physics.Sync();
        const size_t after = mallinfo2().uordblks;
        state.counters["bytesPerTrigger"] = static_cast<double>(after - before) / n;
        auto st = physics.GetStats();
        // The server's own figures, per trigger, to set beside the measured heap growth.
        state.counters["gridBytesPerTrigger"] = static_cast<double>(st.gridBytes) / n;
        state.counters["recordBytesPerTrigger"] = static_cast<double>(st.recordBytes) / n;
    }
}
// One iteration is enough, since the result is the counters and each pass would overwrite them.
BENCHMARK(MemoryPerStaticTrigger)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
