#pragma once
// The admin screen's controls: a text input and a labelled on/off switch, in the panel's colours.
#include <string>

#include "platform/math/Vec.h"
#include "ui/UiAuthoring.h"

namespace Platform {
class Button;
class SceneObject;
class TextField;
}  // namespace Platform

namespace Core {
class ToggleButton;
}  // namespace Core

namespace Admin::AdminWidgets {

constexpr Platform::Color kPanel{0.08f, 0.09f, 0.12f, 1};
constexpr Platform::Color kButton{0.25f, 0.45f, 0.75f, 1};
constexpr Platform::Color kWin{0.22f, 0.62f, 0.3f, 1};
constexpr Platform::Color kFail{0.75f, 0.28f, 0.25f, 1};
constexpr Platform::Color kInk{0.1f, 0.1f, 0.1f, 1};
constexpr Platform::Color kHint{0.55f, 0.55f, 0.55f, 1};
constexpr float kTextSize = 34;

// A white input box on `object` (which has its rectangle) with a grey placeholder.
Platform::TextField& Input(Platform::SceneObject& object, const std::string& placeholder);

// A row: the label on the left, an ON / OFF switch on the right; `button` presses it.
struct Switch {
    Core::ToggleButton* toggle = nullptr;
    Platform::Button* button = nullptr;
};
Switch LabelledSwitch(Platform::SceneObject& parent, const std::string& name, const Core::UiAuthoring::Place& place,
                      const std::string& label);

}  // namespace Admin::AdminWidgets
