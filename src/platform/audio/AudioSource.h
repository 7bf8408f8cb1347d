#pragma once
// Plays a clip from its object: volume, pitch, loop, through a mixer group.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Platform {

class AudioServer;

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnActivate = false;
    std::string outputGroup = "SFX";

    // Starts the clip from its beginning, even when it is already playing.
    void Play();
    void Stop();
    void Pause();
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    bool IsPlaying() const { return _playing || !_oneShots.empty(); }
    float PlaybackTime() const;  // seconds into the clip

protected:
    void OnActivate() override {
        if (playOnActivate) Play();
    }
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    friend class AudioServer;
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double cursor = 0;  // frames into the clip
        float volume = 1;
    };
    AudioServer& Server();
    double _cursor = 0;
    bool _playing = false;
    bool _registered = false;
    std::vector<Voice> _oneShots;
};

}  // namespace Platform
