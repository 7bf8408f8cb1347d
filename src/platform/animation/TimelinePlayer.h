#pragma once
// Plays an authored timeline (a clip of tracks and events) on its object: play, pause, stop,
// rewind, in scaled or real time, holding, looping or ending at its last frame.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/PropertyBindings.h"
#include "platform/scene/Component.h"

namespace Platform {

enum class TimelineWrap { None, Hold, Loop };

class TimelinePlayer : public Component {
public:
    std::shared_ptr<const AnimationClip> timeline;
    TimelineWrap wrap = TimelineWrap::None;
    bool useRealTime = false;
    bool playOnActivate = false;

    void Play();
    void Pause() { _playing = false; }
    void Stop();  // back to the start, not playing
    void Rewind() { SetTime(0); }
    void SetTime(float t);
    float CurrentTime() const { return _time; }
    float Duration() const { return timeline ? timeline->length : 0.0f; }
    bool IsPlaying() const { return _playing; }

    PropertyBindings& Bindings() { return _bindings; }
    void AddEventReceiver(std::string function, std::function<void(const AnimationEvent&)> receiver) {
        _receivers[std::move(function)] = std::move(receiver);
    }
    std::function<void()> onStopped;

    void Advance(float delta);

protected:
    void OnActivate() override {
        if (playOnActivate) Play();
    }
    void OnFrame() override;

private:
    void Fire(float from, float to);
    float _time = 0;
    bool _playing = false;
    PropertyBindings _bindings;
    std::unordered_map<std::string, std::function<void(const AnimationEvent&)>> _receivers;
};

}  // namespace Platform
