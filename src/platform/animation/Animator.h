#pragma once
// Plays an animator controller on its object: parameters drive transitions between states, the
// current state's clip writes its tracks each frame and fires its events to named receivers.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/PropertyBindings.h"
#include "platform/scene/Component.h"
#include "platform/time/Time.h"

namespace Platform {

class Animator : public Component {
public:
    using EventReceiver = std::function<void(const AnimationEvent&)>;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Jumps to a state by name; layer -1 searches every layer. Unknown names log an error.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    const std::string& CurrentStateName(int layer = 0) const;
    bool IsInState(const std::string& state, int layer = 0) const { return CurrentStateName(layer) == state; }
    float NormalizedTime(int layer = 0) const;

    float speed = 1;

    PropertyBindings& Bindings() { return _bindings; }
    void AddEventReceiver(std::string function, EventReceiver receiver);

    // Advances by `delta` seconds (scaled by `speed`); the engine calls it every frame.
    void Advance(float delta);

protected:
    void OnFrame() override { Advance(Time::frameDelta()); }

private:
    struct LayerState {
        int state = -1;
        float time = 0;  // seconds into the state
        bool fresh = true;
    };
    const AnimatorParameter* Param(const std::string& name, AnimatorParameterType type) const;
    bool Satisfied(const AnimatorTransition& t, const LayerState& ls, const AnimatorLayer& layer) const;
    void Enter(size_t layer, int state, float time);
    void FireEvents(const AnimationClip& clip, float from, float to);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<LayerState> _layers;
    std::unordered_map<std::string, float> _values;
    PropertyBindings _bindings;
    std::unordered_map<std::string, EventReceiver> _receivers;
};

}  // namespace Platform
