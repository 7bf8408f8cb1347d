#pragma once
// One row of the tweakables list: the field's title and current value, an input (a text box, an
// on/off toggle or a drop-down list), plus and minus buttons for numbers, and the apply button.
// Rows are made from a template (TweakableRowAuthoring.h) and pooled by the tweakable manager.
#include <string>
#include <vector>

#include "devtools/Tweakable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class Button;
class Dropdown;
class Text;
class TextField;
class Toggle;
}  // namespace Platform

namespace Core {

class TweakableDisplayer : public Platform::Component {
public:
    // Authored by the row template.
    Platform::Ref<Platform::Text> descripion;
    Platform::Ref<Platform::Text> currentValue;
    Platform::Ref<Platform::Button> applyButton;
    Platform::Ref<Platform::Button> addButton;
    Platform::Ref<Platform::Button> substractButton;
    Platform::Ref<Platform::TextField> inputField;
    Platform::Ref<Platform::Toggle> toggleButton;
    Platform::Ref<Platform::Dropdown> dropdown;
    EnumTweakableInputType inputType = EnumTweakableInputType::inputField;

    // Shows the input of `inputType_` (and the plus and minus buttons when asked), hides the others.
    void ChooseInput(EnumTweakableInputType inputType_, bool showPlusMinus);
    // The drop-down's options: the member names, in order.
    void SetUpDropdown(const std::vector<std::string>& memberNames);
    // The text box's text, "True" / "False", or the selected option's caption.
    std::string GetInputValue() const;
    // The text box takes the text; the toggle reads it as a bool ("true" or "false", any case;
    // anything else leaves it); the drop-down selects, without notifying, the first option with
    // that caption, if any.
    void SetInputValue(const std::string& text);
    // Removes the apply, plus and minus handlers.
    void ClearValues();
};

}  // namespace Core
