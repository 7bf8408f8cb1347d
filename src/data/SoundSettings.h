#pragma once
// How authored data asks for a sound: which kind, after what delay, how loud and in what pitch
// range. The setting owns the audio source of its first play and reuses it for every later one.
#include <memory>

#include "data/BaseDataSettings.h"
#include "data/TypeOfSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace Core {

class SoundSettings : public BaseDataSettings {
public:
    SoundSettings() = default;
    explicit SoundSettings(TypeOfSound type, float volumeMult_ = 1, float pitchMin_ = 1, float pitchMax_ = 1,
                           float delaySecs_ = 0)
        : TypeSound(type), delaySecs(delaySecs_), volumeMult(volumeMult_), pitchMin(pitchMin_), pitchMax(pitchMax_) {}

    TypeOfSound TypeSound;
    float delaySecs = 0;
    float volumeMult = 1;
    float pitchMin = 1;
    float pitchMax = 1;
    Platform::Ref<Platform::AudioSource> audio1;  // created at the first play

    bool IsPitchChanged() const { return pitchMin != 1 || pitchMax != 1; }
    // Expires when this record is destroyed, so that a delayed play never reads a dead setting.
    // A copy is a record of its own with its own token.
    std::weak_ptr<const char> Watch() const { return _life.token; }

private:
    struct Life {
        Life() = default;
        Life(const Life&) {}
        Life& operator=(const Life&) { return *this; }
        std::shared_ptr<const char> token = std::make_shared<const char>('s');
    };
    Life _life;
};

}  // namespace Core
