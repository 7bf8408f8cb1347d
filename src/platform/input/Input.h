/*
 * Static shorthands over one shared InputState: the queries forward to it and keep nothing
 * themselves, so answers change only when that state does. Read the down and up queries in the
 * frame they belong to, as the next BeginFrame clears them.
 */
#pragma once
// The current frame's input for game code. The frame loop advances it with State().BeginFrame(events).
#include "platform/input/InputState.h"

namespace Platform {

class Input {
public:
    // Mutable, because BeginFrame is called through it.
    static InputState& State();

    static bool GetButtonDown() { return State().ButtonDown(); }
    static bool GetButton() { return State().Button(); }
    static bool GetButtonUp() { return State().ButtonUp(); }
    static Vec2 PointerPosition() { return State().PointerPosition(); }
    static Vec2 PressPosition() { return State().PressPosition(); }
    static int TouchCount() { return State().TouchCount(); }
    static Vec2 Touch(int index) { return State().Touch(index); }
    static bool GetKeyDown(Key key) { return State().KeyDown(key); }
    static bool GetKey(Key key) { return State().Key(key); }
    static bool GetKeyUp(Key key) { return State().KeyUp(key); }
    static float Wheel() { return State().Wheel(); }
};

}  // namespace Platform
