// Special effects in the running lawn game, headless: making an effect from a warm pool (a flying
// points text, and a world-space burst with its sound), and the cost of a frame with 200 live
// effects (100 emitting particle systems and 100 flying texts) against the same frame without.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "FrameTimes.h"
#include "GameStage.h"
#include "content/EffectTemplates.h"
#include "data/CoreData.h"
#include "frame/CoreGameManager.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "presentation/Pool.h"
#include "presentation/SpecialEffect.h"
#include "presentation/SpecialEffectManager.h"

namespace {

using Core::EffectType;
using Platform::Quat;
using Platform::Vec3;

constexpr EffectType kText = EffectType::FlyingText3D;
constexpr EffectType kBurst = EffectType::DefaultFirework;  // world space, with a sound
constexpr EffectType kEmitter = EffectType::Blink;
constexpr int kCopies = 100;
constexpr int kBatch = 50;

// Emits 30 particles a second of a second's life until stopped: about 30 alive at any time.
Platform::Template Emitter() {
    return Platform::Template("Emitter", [](Platform::SceneObject& root) {
        auto& fx = root.AddComponent<Core::SpecialEffect>();
        auto& ps = root.AddComponent<Platform::ParticleSystem>();
        ps.playOnAwake = false;
        ps.rateOverTime = 30;
        ps.startLifetime = 1;
        ps.startSpeed = {1, 2};
        ps.startSize = 0.2f;
        ps.maxParticles = 60;
        ps.simulationSpace = Platform::ParticleSpace::World;
        fx.particlesNow = {&ps};
    });
}

// The lawn game booted and playing, with pools of 100 copies for the benchmarked kinds.
struct EffectStage {
    GameBench::GameStage stage{8, 1, 15};
    Core::SpecialEffectManager* effects = nullptr;

    EffectStage() {
        if (!stage.Ready()) return;
        stage.Play();
        stage.Engine().RunFrames(5);
        Core::CoreGameManager* core = Core::CoreGameManager::Instance();
        Core::CoreData& data = *core->CoreData;
        Grow(data.GetSFXInfos(kText), Content::EffectTemplates::FlyingText3D(), *core);
        Grow(data.GetSFXInfos(kBurst), Content::EffectTemplates::Firework(), *core);
        Grow(data.GetSFXInfos(kEmitter), Emitter(), *core);
        effects = core->EffectManager.Get();
    }
    static void Grow(Core::SpecialEffectInfos& info, Platform::Template t, Core::CoreGameManager& core) {
        info.effect = std::move(t);
        info.nbPooled = kCopies;
        info.Init(core);
    }
    bool Ready() const { return effects != nullptr; }
    Core::Pool& PoolOf(EffectType kind) { return *Core::CoreData::Instance()->GetSFXInfos(kind).pool.Get(); }
};

template <class Make>
void MakeFromWarmPool(benchmark::State& state, EffectType kind, Make make) {
    EffectStage s;
    if (!s.Ready()) {
        state.SkipWithError("the game did not boot");
        return;
    }
    std::vector<Core::SpecialEffect*> made(kBatch);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) made[static_cast<size_t>(i)] = make(*s.effects, i);
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        for (Core::SpecialEffect* fx : made) {
            if (!fx) {
                state.SkipWithError("the pool ran out");
                return;
            }
            fx->AskDestroy(0);
        }
        s.PoolOf(kind).DoUpdate();  // the returned copies leave the active set, as every frame
    }
    state.counters["per_effect_us"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBatch * 1e-6,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MakeNewEffectAndSetup_FlyingText(benchmark::State& state) {
    MakeFromWarmPool(state, kText, [](Core::SpecialEffectManager& m, int i) {
        return m.MakeNewEffectAndSetup(kText, {static_cast<float>(i), 1, 0}, Quat::Identity(), "+10", Platform::Color::White(),
                                       false);
    });
}
BENCHMARK(BM_MakeNewEffectAndSetup_FlyingText)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_MakeNewEffect_WorldBurstWithSound(benchmark::State& state) {
    MakeFromWarmPool(state, kBurst, [](Core::SpecialEffectManager& m, int i) {
        return m.MakeNewEffect(kBurst, {static_cast<float>(i), 1, 0}, Quat::Identity());
    });
}
BENCHMARK(BM_MakeNewEffect_WorldBurstWithSound)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One engine frame of the playing game, with `live` effects alive (half emitters, half texts).
void BM_GameFrameWithLiveEffects(benchmark::State& state) {
    const int live = static_cast<int>(state.range(0));
    EffectStage s;
    if (!s.Ready()) {
        state.SkipWithError("the game did not boot");
        return;
    }
    for (int i = 0; i < live / 2; ++i) {
        const Vec3 at{static_cast<float>(i % 10) - 5, 1, static_cast<float>(i / 10) - 5};
        s.effects->MakeNewEffect(kEmitter, at, Quat::Identity(), false, 1e6f, 2e6f);
        s.effects->MakeNewEffectAndSetup(kText, at, Quat::Identity(), "+10", Platform::Color::White(), Vec3{0, 0.5f, 0}, false,
                                         false, false, 1e6f, 2e6f);
    }
    s.stage.Engine().RunFrames(70);  // the emitters reach their steady count
    int particles = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.stage.Engine().Step();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1e3);
    }
    for (Platform::ParticleSystem* p : Platform::RenderList<Platform::ParticleSystem>::Of(s.stage.Engine()).Items())
        particles += p->ParticleCount();
    state.counters["live_effects"] = static_cast<double>(s.PoolOf(kEmitter).ActiveCount() + s.PoolOf(kText).ActiveCount());
    state.counters["particles"] = particles;
    ReportFrameTimes(state, std::move(ms));
}
BENCHMARK(BM_GameFrameWithLiveEffects)->Arg(0)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
