#pragma once
// The sound card through SDL2's queue: mixed on the main thread, no callback, no locks.
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace Platform {

class SdlAudioDevice : public AudioDevice {
public:
    // Null (with a warning in the log) when no audio device can be opened.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    int SampleRate() const override { return _rate; }
    bool WantsSamples() const override { return true; }
    size_t FramesWanted(float realDelta) const override;
    void Submit(const std::vector<float>& stereo) override;
    void SetPaused(bool paused) override;

private:
    SdlAudioDevice(unsigned id, int rate) : _id(id), _rate(rate) {}
    unsigned _id;
    int _rate;
};

}  // namespace Platform
