// The float-parameter animator and the wind: a headless engine frame with 200 modifiers all
// playing (looped, so each writes every frame, across the modes a scene mixes: transforms, a
// light, a renderer's own material, camera-driven ones), and the wind's set-up (its per-frame call
// does nothing).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scenes.h"
#include "presentation/GenericFloatParamModifier.h"
#include "presentation/WindManager.h"

namespace {

using Core::GenericFloatParamModifier;
using Mode = GenericFloatParamModifier::ValueToModify;
using Platform::SceneObject;

void BM_FrameWithModifiers(benchmark::State& state) {
    Platform::Engine engine;
    SceneObject& camObj = SceneObject::Create("Main Camera");
    camObj.SetTag(Platform::Camera::kMainCameraTag);
    camObj.AddComponent<Platform::Camera>();
    // One material is made here and handed to every renderer the loop below adds.
    auto shared = Platform::Material::Create(Platform::Material::kParticle);
    // Modes are dealt out by i % 8, so 200 modifiers give 25 of each, with 25 lights and 25
    // renderers among them.
    constexpr Mode kModes[] = {Mode::PositionY,      Mode::RotLocalY,      Mode::ScaleUniform,      Mode::RectTransformRotY,
                               Mode::LightIntensity, Mode::TintColorAlpha, Mode::RectTransformRotZ, Mode::PositionX};
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject& o = SceneObject::Create("Animated");
        const Mode mode = kModes[i % std::size(kModes)];
        // The light or renderer a mode works on is attached before the modifier and before the
        // first step, so it is already there when the modifier starts.
        if (mode == Mode::LightIntensity) o.AddComponent<Platform::Light>(Platform::LightType::Point);
        if (mode == Mode::TintColorAlpha) o.AddComponent<Platform::MeshRenderer>(nullptr, shared);
        auto& m = o.AddComponent<GenericFloatParamModifier>();
        m.valueToModify = mode;
        // Every fifth modifier follows the camera angle: 40 of 200. As 5 and 8 share no factor,
        // these spread evenly, five to each mode.
        m.animWith =
            i % 5 == 0 ? GenericFloatParamModifier::EnumAnimFloat::CameraAngleY : GenericFloatParamModifier::EnumAnimFloat::Time;
        m.autoPlayOnStart = true;
        m.isLoop = true;
        // Durations run from 0.5 for i = 0 to 2.49 for i = 199, so the loops don't all wrap in the
        // same frame.
        m.timeTotal = 0.5f + 0.01f * static_cast<float>(i);
        m.curveToUse = Platform::FloatCurve::EaseInOut(0, 0, 1, 1);
    }
    engine.Step();  // first frames: every modifier starts
    float yaw = 0;
    for (auto _ : state) {
        // The yaw changes before each step; with a still camera the angle-driven modifiers would
        // get the same input every frame.
        yaw += 1;
        camObj.Tf().SetEulerAngles({20, yaw, 0});
        engine.Step();
    }
    state.counters["modifiers"] = count;
}
// The run with 0 modifiers times the bare frame with its camera; subtract it from the 200 run to
// get what the modifiers cost.
BENCHMARK(BM_FrameWithModifiers)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_WindInit(benchmark::State& state) {
    Platform::Engine engine;
    SceneObject& o = SceneObject::Create("Wind");
    auto& ps = o.AddComponent<Platform::ParticleSystem>(uint64_t{1});
    ps.maxParticles = 1000;
    auto& wind = o.AddComponent<Core::WindManager>();
    wind.PartSystemWind = ps;
    for (auto _ : state) {
        // Init repeats on the same manager with no reset between, so the figure is mostly for
        // setting up again, not for a first set-up.
        wind.Init(nullptr);
        benchmark::DoNotOptimize(wind.Particles().data());
    }
}
BENCHMARK(BM_WindInit)->Unit(benchmark::kMicrosecond);

}  // namespace
