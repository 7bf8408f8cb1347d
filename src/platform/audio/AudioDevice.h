#pragma once
// Where mixed sound goes: the sound card, nowhere (headless), or a buffer (tests).
#include <cstddef>
#include <vector>

namespace Platform {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int SampleRate() const { return 48000; }
    // False for a device that discards everything: the server then skips the mixing.
    virtual bool WantsSamples() const { return false; }
    // Frames the device would like this frame, given the real time elapsed.
    virtual size_t FramesWanted(float realDelta) const {
        return static_cast<size_t>(realDelta * static_cast<float>(SampleRate()) + 0.5f);
    }
    // Interleaved stereo.
    virtual void Submit(const std::vector<float>& /*stereo*/) {}
    // The application went to the background (true) or came back: silence, and nothing queued.
    virtual void SetPaused(bool /*paused*/) {}
};

// Keeps everything it is given.
class CaptureAudioDevice : public AudioDevice {
public:
    bool WantsSamples() const override { return true; }
    void Submit(const std::vector<float>& stereo) override { samples.insert(samples.end(), stereo.begin(), stereo.end()); }
    std::vector<float> samples;
};

}  // namespace Platform
