/*
 * Builds the scene for effect tests: it swaps in a capturing audio device, gives several effect
 * kinds their templates and pool sizes, then loads the scene to its end. The templates come from
 * three builder functions, each wrapping a lambda that fills a root object. The remaining helpers
 * run frames for a length of time and swap the sparks' sound for a long one.
 */
#include "presentation/EffectFixture.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/WorldText.h"
#include "platform/scene/SceneObject.h"

namespace Core::Testing {

using Platform::SceneObject;
using Platform::Template;

void EffectFixture::SetUp() {
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards; the
    // audio server owns the device from then on.
    auto device = std::make_unique<Platform::CaptureAudioDevice>();
    capture = device.get();
    Platform::AudioServer::Of(engine).SetDevice(std::move(device));
    Build();
    core->EffectManager->objAllFXPools = &SceneObject::Create("AllFXPools");
    // Templates and copy counts have to be in the data before LoadToEnd runs, so all the authoring
    // sits between Build and that call.
    Author(kSpark, Sparks(), 2);
    Author(kText, Text(), 1);
    Author(kManual, Manual(), 1);
    Author(EffectType::DefaultFirework, Sparks(Platform::ParticleSpace::World), 1);
    Data().GetSFXInfos(EffectType::TouchAStar).effect = Sparks();
    Data().GetSFXInfos(EffectType::TouchAStar).nbPooled = 0;
    game->data->allVFXInfos.at(0).effect = Sparks();
    LoadToEnd();
    Sound().OnChangeVolumeSFX(1);
}

void EffectFixture::Author(EffectType kind, Template t, int copies) {
    SpecialEffectInfos& info = Data().GetSFXInfos(kind);
    info.effect = std::move(t);
    info.nbPooled = copies;
}

// Rounds up, so part of a frame counts as a whole one: 0.51 s is 30.6 frames, run as 31 + 1 = 32.
void EffectFixture::RunSecs(float secs) { engine.RunFrames(static_cast<int>(std::ceil(secs * 60)) + 1); }

void EffectFixture::AuthorLongSound(float secs) {
    SoundInfos& record = Data().GetSoundInfos(kSparkSound);
    AudioTemplate t;
    t.name = "Long";
    t.clip = std::make_shared<Platform::AudioClip>(t.name, kDeviceRate, 1,
                                                   std::vector<float>(static_cast<size_t>(secs * kDeviceRate), 0.5f));
    record.allAudio = {t};
}

Template EffectFixture::Sparks(Platform::ParticleSpace space) {
    // The lambda outlives this call inside the template, so it holds its own copy of space.
    return Template("Sparks", [space](SceneObject& root) {
        auto& fx = root.AddComponent<SpecialEffect>();
        auto& ps = root.AddComponent<Platform::ParticleSystem>(7);
        ps.playOnAwake = false;
        ps.looping = false;
        ps.duration = 0.1f;
        ps.rateOverTime = 0;
        // With a rate of 0 the burst at time 0 is the only source: five particles, as many as
        // maxParticles allows.
        ps.bursts = {{0, 5}};
        ps.startLifetime = kSparkLifetime;
        ps.maxParticles = 5;
        ps.simulationSpace = space;
        fx.particlesNow = {&ps};
        fx.sound1 = SoundSettings(TypeOfSound(kSparkSound, {}));
    });
}

Template EffectFixture::Text() {
    return Template("Text", [](SceneObject& root) {
        auto& fx = root.AddComponent<EffectText3D>();
        auto& text = root.AddComponent<Platform::WorldText>("", 0.7f, Platform::Color::White());
        fx.txt3DFlying = &text;
        fx.curveTxtAlpha = Platform::FloatCurve::Linear(0, 1, 1, 0);
        fx.curveMoveUpDown = Platform::FloatCurve::Linear(0, 0, 1, 1);
        fx.factorUpDown = 2;
    });
}

Template EffectFixture::Manual() {
    return Template("Manual", [](SceneObject& root) {
        auto& fx = root.AddComponent<SpecialEffect>();
        auto& ps = root.AddComponent<Platform::ParticleSystem>(3);
        ps.playOnAwake = false;
        ps.rateOverTime = 20;  // loops until stopped
        fx.particlesNow = {&ps};
        fx.isAutoDestroy = false;
    });
}

}  // namespace Core::Testing
