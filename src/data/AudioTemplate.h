#pragma once
// An authored audio source that plays are copied from: the clip with the volume, pitch and mixer
// group it plays at. A variant whose file could not be read has no clip and plays silent.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace Platform {
class AudioSource;
class Transform;
}  // namespace Platform

namespace Core {

class AudioTemplate {
public:
    std::string name = "Audio";  // name of the copies' objects
    std::shared_ptr<const Platform::AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    std::string outputGroup = "SFX";

    // A new object under `parent`, at its origin, holding an audio source set up like this one.
    Platform::AudioSource& CopyUnder(Platform::Transform& parent) const;
};

}  // namespace Core
