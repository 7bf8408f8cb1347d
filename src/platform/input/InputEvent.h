#pragma once
// One raw input event as a platform backend, a script or a replay delivers it.
#include "platform/input/Key.h"
#include "platform/math/Vec.h"

namespace Platform {

enum class InputEventType { PointerDown, PointerMove, PointerUp, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Wheel };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    Vec2 position{};   // pixels, origin bottom-left, y up; pointer and touch events
    int finger = 0;    // touch events
    Key key = Key::A;  // key events
    float wheel = 0;   // wheel events: notches, positive away from the user

    constexpr bool operator==(const InputEvent&) const = default;

    static constexpr InputEvent PointerDown(Vec2 p) { return {.type = InputEventType::PointerDown, .position = p}; }
    static constexpr InputEvent PointerMove(Vec2 p) { return {.type = InputEventType::PointerMove, .position = p}; }
    static constexpr InputEvent PointerUp(Vec2 p) { return {.type = InputEventType::PointerUp, .position = p}; }
    static constexpr InputEvent TouchDown(int id, Vec2 p) { return Touch(InputEventType::TouchDown, id, p); }
    static constexpr InputEvent TouchMove(int id, Vec2 p) { return Touch(InputEventType::TouchMove, id, p); }
    static constexpr InputEvent TouchUp(int id, Vec2 p) { return Touch(InputEventType::TouchUp, id, p); }
    static constexpr InputEvent KeyDown(Key k) { return {.type = InputEventType::KeyDown, .key = k}; }
    static constexpr InputEvent KeyUp(Key k) { return {.type = InputEventType::KeyUp, .key = k}; }
    static constexpr InputEvent Wheel(float notches) { return {.type = InputEventType::Wheel, .wheel = notches}; }

private:
    static constexpr InputEvent Touch(InputEventType t, int id, Vec2 p) { return {.type = t, .position = p, .finger = id}; }
};

// An event together with the frame it is delivered before.
struct TimedInputEvent {
    int frame = 0;
    InputEvent event;
    constexpr bool operator==(const TimedInputEvent&) const = default;
};

}  // namespace Platform
