#pragma once
// The lawn game's floating joystick on a canvas of its own: invisible until touched, it shows up
// under the finger and its knob follows the finger within the stick.
#include "platform/math/Vec.h"

namespace Platform {
class Transform;
}

namespace Core::Controller {

class VirtualJoystick;

struct JoystickLayout {
    float stickSize = 300;  // canvas units of the 1080 × 1920 reference
    float knobSize = 120;
    Platform::Vec2 restPosition{0, 420};  // from the bottom centre of the screen
    int sortingOrder = 50;
};

VirtualJoystick& BuildJoystick(Platform::Transform* parent, const JoystickLayout& layout = {});

}  // namespace Core::Controller
