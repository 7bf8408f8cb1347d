#pragma once
// A two-state button of the developer screens: its image, and optionally one of two texts, show
// the current state. Whoever owns it decides what a press does; usually a button's click calls
// Toggle() and the owner reads State or listens to Toggled.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/UiEvent.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Core {

class ToggleButton : public Platform::Component {
public:
    bool State = false;

    // ---- Authored ---------------------------------------------------------------------------
    std::string _toggleOn;   // sprite shown while State is true
    std::string _toggleOff;  // sprite shown while State is false
    bool _useText = false;
    Platform::Ref<Platform::Text> _textOn;   // shown only while on, when _useText
    Platform::Ref<Platform::Text> _textOff;  // shown only while off, when _useText
    Platform::Ref<Platform::Image> _buttonImage;

    // Raised by Toggle() with the new state.
    Platform::UiEvent<bool> Toggled;

    // Shows the current State.
    void InitToggle();
    // Inverts State, shows it, then raises Toggled.
    void Toggle();
};

}  // namespace Core
