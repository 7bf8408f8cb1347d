#pragma once
// A clip: float tracks on named properties and timed events, over a length, looping or not.
#include <string>
#include <vector>

#include "platform/animation/FloatCurve.h"

namespace Platform {

// Property names: "localPosition.x", "localScale.y", "localEulerAngles.z" (on the animated object,
// or on a descendant with a "Child/Path:" prefix), or any name bound with PropertyBindings::Bind
// ("alpha", "fill", "color.r"…).
struct AnimationTrack {
    std::string property;
    FloatCurve curve;
};

struct AnimationEvent {
    float time = 0;
    std::string function;  // the receiver's name
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace Platform
