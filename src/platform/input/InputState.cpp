/*
 * Folds raw events into flags and positions that hold until the next frame. BeginFrame clears the
 * one-frame values and passes the events to Apply; held buttons, keys, touches and the pointer
 * carry over. Mouse and primary touch both go through Press and Release, which share one button.
 * _touches and _touchFingers run in parallel, so an entry must be added to or erased from both.
 */
#include "platform/input/InputState.h"

#include <algorithm>

namespace Platform {

// A press and release in one batch are both kept: down at (10, 10) and up at (12, 10) leave
// ButtonDown and ButtonUp true, Button false, the pointer at (12, 10) and PressPosition at (10,
// 10).
void InputState::BeginFrame(const std::vector<InputEvent>& events) {
    _buttonDown = _buttonUp = false;
    _keysDown.fill(false);
    _keysUp.fill(false);
    _wheel = 0;
    for (const InputEvent& e : events) Apply(e);
}

Vec2 InputState::Touch(int index) const {
    return index >= 0 && index < TouchCount() ? _touches[static_cast<size_t>(index)] : Vec2{};
}

// A negative key cast to size_t becomes huge, so the one comparison rejects both ends of the
// range; such a key reads as not set.
bool InputState::Flag(const KeyFlags& flags, Platform::Key key) {
    const auto i = static_cast<size_t>(key);
    return i < flags.size() && flags[i];
}

void InputState::SetFlag(KeyFlags& flags, Platform::Key key, bool value) {
    const auto i = static_cast<size_t>(key);
    if (i < flags.size()) flags[i] = value;
}

void InputState::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::PointerDown: Press(e.position); break;
        case InputEventType::PointerMove: _pointer = e.position; break;
        case InputEventType::PointerUp: Release(e.position); break;
        case InputEventType::TouchDown: {
            // A repeated down for a finger we already track is only a move.
            const int i = FindTouch(e.finger);
            if (i >= 0) {
                _touches[static_cast<size_t>(i)] = e.position;
            } else {
                _touches.push_back(e.position);
                _touchFingers.push_back(e.finger);
            }
            if (!_primaryFinger) {
                _primaryFinger = e.finger;
                Press(e.position);
            } else if (*_primaryFinger == e.finger) {
                _pointer = e.position;
            }
            break;
        }
        case InputEventType::TouchMove: {
            const int i = FindTouch(e.finger);
            if (i < 0) break;
            _touches[static_cast<size_t>(i)] = e.position;
            if (_primaryFinger == e.finger) _pointer = e.position;
            break;
        }
        case InputEventType::TouchUp: {
            const int i = FindTouch(e.finger);
            if (i < 0) break;
            _touches.erase(_touches.begin() + i);
            _touchFingers.erase(_touchFingers.begin() + i);
            // The remaining fingers are not promoted: with 1 and 2 down, lifting 1 releases the
            // button while 2 stays listed, and the next TouchDown picks the new primary.
            if (_primaryFinger == e.finger) {
                _primaryFinger.reset();
                Release(e.position);
            }
            break;
        }
        case InputEventType::KeyDown:
            // Auto-repeat downs while held are not new presses.
            if (!Key(e.key)) SetFlag(_keysDown, e.key, true);
            SetFlag(_keys, e.key, true);
            break;
        case InputEventType::KeyUp:
            // Tests the held flag before the next line clears it, so an up without a down raises
            // nothing.
            if (Key(e.key)) SetFlag(_keysUp, e.key, true);
            SetFlag(_keys, e.key, false);
            break;
        case InputEventType::Wheel: _wheel += e.wheel; break;
    }
}

void InputState::Press(Vec2 at) {
    _pointer = at;
    // A second down while held (mouse and finger together) is not a new press.
    if (_button) return;
    _button = true;
    _buttonDown = true;
    _pressedAt = at;
}

// The first release ends a shared press; a later one from the other device only moves the pointer.
void InputState::Release(Vec2 at) {
    _pointer = at;
    if (!_button) return;
    _button = false;
    _buttonUp = true;
}

int InputState::FindTouch(int finger) const {
    const auto it = std::find(_touchFingers.begin(), _touchFingers.end(), finger);
    return it == _touchFingers.end() ? -1 : static_cast<int>(it - _touchFingers.begin());
}

}  // namespace Platform
