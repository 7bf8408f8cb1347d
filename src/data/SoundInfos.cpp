/*
 * Picks the variant of a sound kind to play next: SetupRandomIndex moves indexNext and Audio looks
 * it up, so a fresh variant needs the calls in that order.
 */
#include "data/SoundInfos.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace Core {

const AudioTemplate* SoundInfos::Audio() const {
    // An empty allAudio gives null, since index 0 is already out of range.
    if (indexNext < 0 || static_cast<size_t>(indexNext) >= allAudio.size()) return nullptr;
    return &allAudio[static_cast<size_t>(indexNext)];
}

void SoundInfos::SetupRandomIndex() {
    if (!allAudioRefUI) allAudioRefUI.emplace(allAudio.size());
    if (allAudio.size() != 1) indexNext = Platform::Random::Range(0, static_cast<int>(allAudio.size()));
}

void SoundInfos::CheckIntegrity() const {
    if (TypeSound.valStandard != SoundRef::None && TypeSound.valCustom != EnumSoundCustom::None)
        Platform::Log::Error("[iSound] CheckIntegrity Type/TypeCustom both are set! TypeSound: " + TypeSound.ToString());
}

}  // namespace Core
