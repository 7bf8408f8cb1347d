/*
 * Runs a layered state machine over one shared table of parameter values. Setting a controller
 * fills that table with defaults and puts each layer in its start state; after that Advance drives
 * the work. For each layer in turn it moves the time on, fires the events passed, writes the
 * clip's pose through the bindings, then tests the layer's transitions. Enter is the single way
 * into a state, whether from a new controller, Play or a transition, and it writes the first pose
 * at once. Without a controller there are no layers, so queries give neutral answers and Advance
 * does nothing.
 */
#include "platform/animation/Animator.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Old values and layer states go before the null check, so a null controller leaves nothing
    // stale behind. The layers must be sized here because Enter indexes them. Bindings and event
    // receivers are kept across controllers.
    _values.clear();
    _layers.assign(_controller ? _controller->layers.size() : 0, {});
    if (!_controller) return;
    for (auto& p : _controller->parameters) _values[p.name] = p.defaultValue;
    for (size_t l = 0; l < _controller->layers.size(); ++l) {
        const AnimatorLayer& layer = _controller->layers[l];
        // -1 marks a layer without states, which Advance and the queries skip. Otherwise state 0
        // stands unless a state carries the default name.
        int start = layer.states.empty() ? -1 : 0;
        for (size_t s = 0; s < layer.states.size(); ++s)
            if (layer.states[s].name == layer.defaultState) start = static_cast<int>(s);
        Enter(l, start, 0);
    }
}

// The type must match as well as the name, so SetBool on a Float parameter logs a warning and
// leaves the stored value alone. All the setters, and ResetTrigger, pass through here before
// touching the table.
const AnimatorParameter* Animator::Param(const std::string& name, AnimatorParameterType type) const {
    if (_controller)
        for (auto& p : _controller->parameters)
            if (p.name == name && p.type == type) return &p;
    Log::Warning("[Animator] " + Path() + " has no parameter \"" + name + "\" of that type");
    return nullptr;
}

bool Animator::HasParameter(const std::string& name) const { return _values.count(name) != 0; }

// Every parameter type shares one float table: a bool or trigger is 1 or 0, an integer its float
// value. That lets Satisfied compare any of them in the same way.
void Animator::SetBool(const std::string& name, bool value) {
    if (Param(name, AnimatorParameterType::Bool)) _values[name] = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Param(name, AnimatorParameterType::Int)) _values[name] = static_cast<float>(value);
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Param(name, AnimatorParameterType::Float)) _values[name] = value;
}
void Animator::SetTrigger(const std::string& name) {
    if (Param(name, AnimatorParameterType::Trigger)) _values[name] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Param(name, AnimatorParameterType::Trigger)) _values[name] = 0;
}
// Getters check no type and log nothing: an unknown name reads as false or 0, and GetInteger cuts
// a stored 2.7 down to 2.
bool Animator::GetBool(const std::string& name) const {
    auto it = _values.find(name);
    return it != _values.end() && it->second != 0;
}
int Animator::GetInteger(const std::string& name) const {
    auto it = _values.find(name);
    return it != _values.end() ? static_cast<int>(it->second) : 0;
}
float Animator::GetFloat(const std::string& name) const {
    auto it = _values.find(name);
    return it != _values.end() ? it->second : 0.0f;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (_controller) {
        for (size_t l = 0; l < _controller->layers.size(); ++l) {
            // Any negative layer searches them all, and the first match in layer order wins, so
            // only one layer ever jumps.
            if (layer >= 0 && static_cast<size_t>(layer) != l) continue;
            auto& states = _controller->layers[l].states;
            for (size_t s = 0; s < states.size(); ++s) {
                if (states[s].name != state) continue;
                // Layer time is kept in seconds, so the normalized start is scaled by the clip:
                // 0.5 of a 2 second clip enters at 1 second. A state without a clip enters at 0.
                float len = states[s].clip ? states[s].clip->length : 0.0f;
                Enter(l, static_cast<int>(s), normalizedTime * len);
                return;
            }
        }
    }
    Log::Error("[Animator] " + Path() + " has no state \"" + state + "\"");
}

const std::string& Animator::CurrentStateName(int layer) const {
    // Gives the reference return something lasting to point at when there is no state. Otherwise
    // the name refers into the controller's own data.
    static const std::string none;
    if (!_controller || layer < 0 || static_cast<size_t>(layer) >= _layers.size()) return none;
    int s = _layers[static_cast<size_t>(layer)].state;
    return s >= 0 ? _controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(s)].name : none;
}

float Animator::NormalizedTime(int layer) const {
    if (!_controller || layer < 0 || static_cast<size_t>(layer) >= _layers.size()) return 0;
    const LayerState& ls = _layers[static_cast<size_t>(layer)];
    if (ls.state < 0) return 0;
    auto& st = _controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
    float len = st.clip ? st.clip->length : 0.0f;
    // A state with no clip or a zero length counts as finished. A clip that doesn't loop can pass
    // 1, since its time runs on: 3 seconds into a 2 second clip gives 1.5.
    return len > 0 ? ls.time / len : 1.0f;
}

void Animator::AddEventReceiver(std::string function, EventReceiver receiver) {
    _receivers[std::move(function)] = std::move(receiver);
}

void Animator::Enter(size_t layer, int state, float time) {
    // Marking the state fresh lets the next Advance fire events placed at time 0.
    _layers[layer] = {state, time, true};
    if (state < 0) return;
    auto& st = _controller->layers[layer].states[static_cast<size_t>(state)];
    if (st.clip) _bindings.Apply(Object(), *st.clip, time);
}

// Needs a layer with a current state, as it indexes by ls.state. The source state, the exit time
// and every condition must all agree.
bool Animator::Satisfied(const AnimatorTransition& t, const LayerState& ls, const AnimatorLayer& layer) const {
    const AnimatorState& cur = layer.states[static_cast<size_t>(ls.state)];
    if (!t.from.empty() && t.from != cur.name) return false;
    if (t.from.empty() && t.to == cur.name) return false;  // "any state" never re-enters itself
    if (t.hasExitTime) {
        float len = cur.clip ? cur.clip->length : 0.0f;
        // With an exit time of 0.75 and a 2 second clip, the transition waits until 1.5 seconds. A
        // state without a clip is at 1 from the start.
        float nt = len > 0 ? ls.time / len : 1.0f;
        if (nt < t.exitTime) return false;
    }
    for (auto& c : t.conditions) {
        float v = GetFloat(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            case ConditionMode::Equals: ok = v == c.threshold; break;
            case ConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    // A transition with neither conditions nor an exit time never fires; otherwise it would leave
    // its state on the first frame.
    return !t.conditions.empty() || t.hasExitTime;
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    for (auto& e : clip.events) {
        // The range excludes its start and includes its end, so adjoining ranges never fire an
        // event twice. An event at 0 therefore needs a start below 0, for which callers pass -1.
        if (e.time <= from || e.time > to) continue;
        auto it = _receivers.find(e.function);
        if (it != _receivers.end()) it->second(e);
    }
}

void Animator::Advance(float delta) {
    if (!_controller) return;
    for (size_t l = 0; l < _layers.size(); ++l) {
        const AnimatorLayer& layer = _controller->layers[l];
        LayerState& ls = _layers[l];
        if (ls.state < 0) continue;
        const AnimatorState& st = layer.states[static_cast<size_t>(ls.state)];
        // Events fire once when the time passes them: (before, now]; a fresh state includes 0.
        float before = ls.fresh && ls.time <= 0 ? -1.0f : ls.time;
        ls.fresh = false;
        ls.time += delta * speed * st.speed;
        if (st.clip) {
            const AnimationClip& clip = *st.clip;
            float len = clip.length;
            // At 0.9 of a 1 second loop, a step of 0.3 reaches 1.2: events in (0.9, 1.0] fire,
            // time wraps to 0.2, and the call below fires those from 0 to 0.2.
            if (clip.loop && len > 0 && ls.time >= len) {
                FireEvents(clip, before, len);
                ls.time = std::fmod(ls.time, len);
                before = -1.0f;
            }
            // A clip that doesn't loop holds its last pose while ls.time keeps growing, so exit
            // times above 1 can still be reached. Once past the end the event range is empty and
            // nothing fires again.
            float now = clip.loop ? ls.time : std::min(ls.time, len);
            FireEvents(clip, before, now);
            _bindings.Apply(Object(), clip, now);
        }
        // Authored order is priority: the first satisfied transition is taken and the loop ends,
        // so a layer changes state at most once per Advance. Parameters are shared, so a trigger
        // consumed here already reads 0 for later layers.
        for (auto& t : layer.transitions) {
            if (!Satisfied(t, ls, layer)) continue;
            // A trigger is consumed by the transition it fires.
            for (auto& c : t.conditions) {
                for (auto& p : _controller->parameters)
                    if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) _values[p.name] = 0;
            }
            for (size_t s = 0; s < layer.states.size(); ++s)
                if (layer.states[s].name == t.to) Enter(l, static_cast<int>(s), 0);
            break;
        }
    }
}

}  // namespace Platform
