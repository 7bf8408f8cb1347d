#pragma once
// The core scene loaded, with its mixed sound captured. Clips are constant levels at the device
// rate, so a mixed sample tells which variant played and how loud, and the count of sounding
// frames tells the pitch.
#include <memory>

#include "data/SoundInfos.h"
#include "frame/support/CoreSceneFixture.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioServer.h"
#include "presentation/SoundManager.h"

namespace Core::Testing {

class SoundFixture : public CoreSceneFixture {
protected:
    static constexpr int kDeviceRate = 48000;
    static constexpr size_t kClipFrames = 4800;  // 0.1 s

    Platform::CaptureAudioDevice* capture = nullptr;
    Platform::SceneObject& speaker = Platform::SceneObject::Create("Speaker");

    void SetUp() override;
    SoundManager& Sound() { return *core->SoundManager; }
    Platform::AudioMixer& Mixer() { return Platform::AudioServer::Of(engine).Mixer(); }

    // Gives `kind` as many constant clips as `levels`, each a variant at volume `volume`.
    SoundInfos& Author(SoundRef kind, std::initializer_list<float> levels, float volume = 1);
    // Plays, mixes until the clip has surely ended, and answers the first sounding sample (0: none).
    float PlayAndMix(SoundSettings& settings, Platform::Transform& from);
    // Stereo frames of the capture that are not silent, and the silent ones before the first.
    size_t SoundingFrames() const;
    size_t LeadingSilentFrames() const;
    float FirstSounding() const;
};

}  // namespace Core::Testing
