#pragma once
// Where a pointer press lands on a button, for scripted input (the bot, tests): the centre of the
// button's rectangle on screen, when the button is shown, takes input and is the topmost element
// there.
#include <optional>

#include "platform/math/Vec.h"

namespace Platform {
class Button;
}

namespace Core {

// Screen pixels, origin bottom-left; none while the button cannot be pressed.
std::optional<Platform::Vec2> PressPoint(const Platform::Button* button);

}  // namespace Core
