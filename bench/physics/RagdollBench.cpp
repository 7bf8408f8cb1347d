// A physics step with the humanoid ragdoll awake on the ground: its twelve bodies tumbling, their
// eleven joints and their ground contacts solved. Pushed up and sideways every 40 steps, so that
// it never falls asleep: the worst a player sees is a figure still moving.
#include <benchmark/benchmark.h>

#include "content/HumanRagdoll.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "presentation/HumanPuppet.h"

namespace {

using namespace Platform;

void RagdollStep(benchmark::State& state) {
    ScopedLogCapture quiet;
    Engine engine;
    PhysicsServer physics(engine);
    SceneObject& ground = SceneObject::Create("Ground");
    ground.Tf().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>(Vec3{40, 1, 40});
    SceneObject& root = Instantiate(Content::HumanRagdoll::Template(), {0, 0.5f, 0}, Quat::Identity());
    Core::HumanPuppet& puppet = *root.Get<Core::HumanPuppet>();
    puppet.EnableRagdoll();
    const float step = 1.0f / 60;
    // Past the fall: lying and rolling on the ground.
    for (int i = 0; i < 60; ++i) physics.OnFixedStep(step);
    int n = 0;
    float side = 1;
    for (auto _ : state) {
        if (++n % 40 == 0) {
            side = -side;
            puppet.addForceToRagdoll({side, 1.5f, 0.3f}, 6);
        }
        physics.OnFixedStep(step);
    }
    int awake = 0;
    for (auto& body : puppet.ragdollRigibodies) awake += !body->IsSleeping();
    state.counters["bodies"] = static_cast<double>(puppet.ragdollRigibodies.size());
    state.counters["awake_at_end"] = awake;
}
BENCHMARK(RagdollStep)->Unit(benchmark::kMicrosecond);

}  // namespace
