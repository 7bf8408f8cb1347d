#pragma once
// One frame's input, built from that frame's raw events.
// Down/up flags last exactly one frame. The mouse and the primary touch both drive the primary button:
// the primary touch is the finger that lands while no other finger is primary, and it alone moves the
// pointer, so a second finger brushing the screen does not yank a drag around.
#include <array>
#include <optional>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/Key.h"
#include "platform/math/Vec.h"

namespace Platform {

class InputState {
public:
    // Clears last frame's one-frame flags, then applies `events` in order.
    void BeginFrame(const std::vector<InputEvent>& events);
    void Reset() { *this = InputState{}; }

    bool ButtonDown() const { return _buttonDown; }
    bool Button() const { return _button; }
    bool ButtonUp() const { return _buttonUp; }
    Vec2 PointerPosition() const { return _pointer; }
    // Where the last press landed: a pointer moved within the frame of its press has left it.
    Vec2 PressPosition() const { return _pressedAt; }

    // Touches in the order the fingers landed; Touch(i) is the zero vector when out of range.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    Vec2 Touch(int index) const;
    const std::vector<Vec2>& Touches() const { return _touches; }

    // Spelled Platform::Key throughout: the member Key() hides the enum inside this class.
    bool KeyDown(Platform::Key key) const { return Flag(_keysDown, key); }
    bool Key(Platform::Key key) const { return Flag(_keys, key); }
    bool KeyUp(Platform::Key key) const { return Flag(_keysUp, key); }

    // Wheel notches this frame.
    float Wheel() const { return _wheel; }

private:
    using KeyFlags = std::array<bool, KeyCount>;
    static bool Flag(const KeyFlags& flags, Platform::Key key);
    static void SetFlag(KeyFlags& flags, Platform::Key key, bool value);

    void Apply(const InputEvent& e);
    void Press(Vec2 at);
    void Release(Vec2 at);
    int FindTouch(int finger) const;

    bool _buttonDown = false, _button = false, _buttonUp = false;
    Vec2 _pointer;
    Vec2 _pressedAt;
    std::vector<Vec2> _touches;
    std::vector<int> _touchFingers;  // finger id of each entry in _touches
    std::optional<int> _primaryFinger;
    KeyFlags _keysDown{}, _keys{}, _keysUp{};
    float _wheel = 0;
};

}  // namespace Platform
