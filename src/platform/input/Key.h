#pragma once
// Keyboard keys the game and its tools care about; names are what replay files store.
#include <optional>
#include <string_view>

namespace Platform {

enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Escape,
    Enter,
    Tab,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    LeftCtrl,
};

inline constexpr int KeyCount = static_cast<int>(Key::LeftCtrl) + 1;

// "A".."Z", "0".."9", "Space", "F1", "LeftShift"...; empty for a value outside the enum.
std::string_view KeyName(Key key);
// Exact, case-sensitive inverse of KeyName.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Platform
