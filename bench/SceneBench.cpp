// Costs of the scene layer: idle objects, per-frame components, instantiation, routines, memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "platform/log/Log.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Objects.h"

namespace {

using namespace Platform;

class Idle : public Component {};

// One increment is about the least an override can do, so the figure is mostly the cost of calling
// it.
class Ticking : public Component {
public:
    int frames = 0;

protected:
    void OnFrame() override { ++frames; }
};

void IdleObjectsPerFrame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 100'000; ++i) SceneObject::Create("idle").AddComponent<Idle>();
    engine.RunFrames(2);  // the first frame learns that nobody needs per-frame visits
    for (auto _ : state) engine.Step();
    state.counters["objects"] = static_cast<double>(engine.ObjectCount());
}
BENCHMARK(IdleObjectsPerFrame)->Unit(benchmark::kMillisecond);

void OnFrameComponentsPerFrame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10'000; ++i) SceneObject::Create("tick").AddComponent<Ticking>();
    engine.RunFrames(2);
    for (auto _ : state) engine.Step();
}
BENCHMARK(OnFrameComponentsPerFrame)->Unit(benchmark::kMillisecond);

void InstantiateAndDestroyThreeObjectTemplate(benchmark::State& state) {
    Engine engine;
    // The second argument of Create makes the new object a child of the root, so one instance is
    // three objects.
    Template t("Worker", [](SceneObject& root) {
        root.AddComponent<Ticking>();
        SceneObject::Create("Body", &root.Tf()).AddComponent<Idle>();
        SceneObject::Create("Cutter", &root.Tf());
    });
    int n = 0;
    for (auto _ : state) {
        SceneObject& o = Instantiate(t, Vec3{1, 0, 1}, Quat::Identity());
        Destroy(o);
        // The first step comes at iteration 64, so up to 64 destroyed instances, 192 objects, wait
        // at once, and the cost of that frame is spread over 64 iterations.
        if (++n % 64 == 0) engine.Step();  // destruction happens at the end of a frame
    }
    // Takes out what the last partial batch left: after 100 iterations, 36 instances.
    engine.Step();
}
BENCHMARK(InstantiateAndDestroyThreeObjectTemplate)->Unit(benchmark::kMicrosecond);

Routine Forever() {
    // Without an end to the loop the routine waits again after each resume, so the number of live
    // routines stays constant while frames are timed.
    for (;;) co_await NextFrame();
}

void ResumeWaitingRoutine(benchmark::State& state) {
    Engine engine;
    constexpr int kRoutines = 10'000;
    SceneObject& host = SceneObject::Create("host");
    auto& c = host.AddComponent<Idle>();
    for (int i = 0; i < kRoutines; ++i) c.StartRoutine(Forever());
    engine.RunFrames(2);
    for (auto _ : state) engine.Step();
    // A step resumes each of the 10,000 routines once, so 500 iterations count as 5,000,000 items.
    state.SetItemsProcessed(state.iterations() * kRoutines);  // items/s: routine resumes per second
}
BENCHMARK(ResumeWaitingRoutine)->Unit(benchmark::kMillisecond);

void MemoryOfEmptyObject(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        constexpr int kObjects = 100'000;
        // Read once the engine exists, so what its constructor allocated stays out of the
        // difference, while whatever the engine allocates to keep track of the objects is counted
        // in.
        size_t before = mallinfo2().uordblks;
        for (int i = 0; i < kObjects; ++i) SceneObject::Create("obj");
        size_t after = mallinfo2().uordblks;
        state.counters["bytes_per_object"] = static_cast<double>(after - before) / kObjects;
    }
}
BENCHMARK(MemoryOfEmptyObject)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
