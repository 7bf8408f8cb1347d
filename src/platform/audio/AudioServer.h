#pragma once
// Advances every playing source by the real time of the frame and, when the device wants sound,
// mixes them (pitch by resampling, volume, mixer group gain, listener) into stereo.
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Engine.h"

namespace Platform {

class AudioSource;

class AudioServer : public EngineServer, public EngineService {
public:
    explicit AudioServer(Engine& engine);
    ~AudioServer() override;
    static AudioServer& Of(Engine& engine) { return engine.Service<AudioServer>(); }

    void SetDevice(std::unique_ptr<AudioDevice> device) { _device = std::move(device); }
    // While paused (the application in the background) no source advances and nothing is mixed.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    AudioDevice& Device() { return *_device; }
    AudioMixer& Mixer() { return _mixer; }
    size_t PlayingCount() const { return _sources.size(); }
    void ListenerActivated() { ++_listeners; }
    void ListenerDeactivated() { --_listeners; }

    void OnAfterLateFrame() override;
    void Mix(float realDelta);

private:
    friend class AudioSource;
    void Add(AudioSource& s);
    void Remove(AudioSource& s);

    Engine& _engine;
    std::unique_ptr<AudioDevice> _device;
    AudioMixer _mixer;
    std::vector<AudioSource*> _sources;
    std::vector<float> _buffer;
    int _listeners = 0;
    bool _paused = false;
};

}  // namespace Platform
