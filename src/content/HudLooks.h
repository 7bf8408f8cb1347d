#pragma once
// Looks of the game's on-screen controls that their builders leave plain.
namespace Core::Controller {
class VirtualJoystick;
}

namespace Content {

// The stick becomes a ring and its knob a disc (sprites painted in code).
void RoundJoystick(Core::Controller::VirtualJoystick& joystick);

}  // namespace Content
