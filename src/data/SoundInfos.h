#pragma once
// The data registry's record of one sound kind: its style and its variants, one of which is
// picked at random for each play. `defaultPlay` is the authored way to play the kind (volume
// factor, pitch range, delay), which callers may copy into their own settings.
#include <optional>
#include <vector>

#include "data/AudioTemplate.h"
#include "data/SoundSettings.h"
#include "data/SoundStyle.h"
#include "data/TypeOfSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace Core {

class SoundInfos {
public:
    SoundInfos() = default;
    SoundInfos(TypeOfSound type) : TypeSound(type), defaultPlay(type) {}  // NOLINT: a kind without variants

    TypeOfSound TypeSound;
    SoundStyle Style = SoundStyle::SFX;
    std::vector<AudioTemplate> allAudio;
    // Made empty, as long as allAudio, at the first random pick; nothing else reads it.
    std::optional<std::vector<Platform::Ref<Platform::AudioSource>>> allAudioRefUI;
    SoundSettings defaultPlay;

    int IndexNext() const { return indexNext; }
    // The variant of the next play; none when the record has no variant there.
    const AudioTemplate* Audio() const;
    // A new random variant, which may repeat the last one; a single variant is kept.
    void SetupRandomIndex();
    // An error line when both the standard and the custom kind are set.
    void CheckIntegrity() const;

private:
    int indexNext = 0;
};

}  // namespace Core
