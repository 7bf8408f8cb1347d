/*
 * Plays mixed stereo by pushing it into SDL's audio queue. Open starts the audio subsystem and the
 * device, FramesWanted sizes each frame's mix from what is still queued, and Submit appends the
 * result. The object owns both the device and one subsystem reference, and its destructor gives
 * them back in that order.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log/Log.h"

namespace Platform {
namespace {
constexpr float kLatencySeconds = 0.06f;  // what we keep queued ahead of the card
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Audio] no audio: ") + SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    // No callback is set, which is what lets SDL_QueueAudio feed the device.
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        Log::Warning(std::string("[Audio] cannot open an audio device: ") + SDL_GetError());
        // Balances the successful SDL_InitSubSystem above, since no object exists yet whose
        // destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, so nothing would be heard without this.
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id, have.freq));
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(_id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t SdlAudioDevice::FramesWanted(float realDelta) const {
    // The queue size is in bytes, and a stereo float frame takes 8.
    auto queued = static_cast<float>(SDL_GetQueuedAudioSize(_id)) / (2 * sizeof(float));
    // At 48000 Hz the target is 2880 frames. With 1920 queued and a frame time of 1/60 second (800
    // frames), the result is 2880 - 1920 + 800 = 1760, and the upper limit is 5760.
    float target = kLatencySeconds * static_cast<float>(_rate);
    float frame = realDelta * static_cast<float>(_rate);
    // Top the queue up to the target; never less than nothing, never a huge burst after a hitch.
    float want = std::clamp(target - queued + frame, 0.0f, target * 2);
    return static_cast<size_t>(want);
}

void SdlAudioDevice::Submit(const std::vector<float>& stereo) {
    if (!stereo.empty()) SDL_QueueAudio(_id, stereo.data(), static_cast<Uint32>(stereo.size() * sizeof(float)));
}

void SdlAudioDevice::SetPaused(bool paused) {
    // Without clearing, sound queued before the pause would play on return.
    if (paused) SDL_ClearQueuedAudio(_id);
    SDL_PauseAudioDevice(_id, paused ? 1 : 0);
}

}  // namespace Platform
