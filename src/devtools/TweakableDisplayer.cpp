/*
 * Switches one row between its three kinds of input and carries the row's value in and out as
 * text. ChooseInput records the kind, and GetInputValue and SetInputValue then act on that control
 * alone, so it has to run before either of them. A drop-down also needs its options before a value
 * can be selected. Controls that are not set are skipped, and reading one gives "False" for the
 * toggle and an empty text for the others.
 */
#include "devtools/TweakableDisplayer.h"

#include <algorithm>
#include <cctype>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"

namespace Core {
namespace {

// Hides the control's whole object, so whatever sits under it goes too.
template <class T>
void ShowIf(const Platform::Ref<T>& control, bool shown) {
    if (T* c = control.Get()) c->Object().SetActive(shown);
}

// The unsigned char parameter matters: std::tolower is undefined for negative values, which bytes
// above 127 become where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void TweakableDisplayer::ChooseInput(EnumTweakableInputType inputType_, bool showPlusMinus) {
    inputType = inputType_;
    ShowIf(inputField, inputType == EnumTweakableInputType::inputField);
    ShowIf(toggleButton, inputType == EnumTweakableInputType::toggleButton);
    ShowIf(dropdown, inputType == EnumTweakableInputType::dropDown);
    ShowIf(addButton, showPlusMinus);
    ShowIf(substractButton, showPlusMinus);
}

void TweakableDisplayer::SetUpDropdown(const std::vector<std::string>& memberNames) {
    if (Platform::Dropdown* d = dropdown.Get()) {
        // A pooled row may still hold the options of the field it showed before.
        d->ClearOptions();
        d->AddOptions(memberNames);
    }
}

std::string TweakableDisplayer::GetInputValue() const {
    switch (inputType) {
        case EnumTweakableInputType::toggleButton: {
            const Platform::Toggle* t = toggleButton.Get();
            // SetInputValue ignores case, so this text can be fed back to it unchanged.
            return t && t->IsOn() ? "True" : "False";
        }
        case EnumTweakableInputType::dropDown: {
            const Platform::Dropdown* d = dropdown.Get();
            const Platform::DropdownOption* selected = d ? d->Selected() : nullptr;
            return selected ? selected->text : std::string();
        }
        default: {
            const Platform::TextField* f = inputField.Get();
            return f ? f->GetText() : std::string();
        }
    }
}

void TweakableDisplayer::SetInputValue(const std::string& text) {
    switch (inputType) {
        case EnumTweakableInputType::toggleButton:
            if (Platform::Toggle* t = toggleButton.Get()) {
                const std::string lower = Lower(text);
                if (lower == "true" || lower == "false") t->SetIsOnWithoutNotify(lower == "true");
            }
            break;
        case EnumTweakableInputType::dropDown:
            if (Platform::Dropdown* d = dropdown.Get()) {
                const auto& options = d->Options();
                for (size_t i = 0; i < options.size(); ++i)
                    if (options[i].text == text) {
                        // Captions are matched exactly, case included; with no match the earlier
                        // selection stays.
                        d->SetValueWithoutNotify(static_cast<int>(i));
                        break;
                    }
            }
            break;
        default:
            if (Platform::TextField* f = inputField.Get()) f->SetText(text);
            break;
    }
}

void TweakableDisplayer::ClearValues() {
    // Needed before a row is reused: a handler left behind would still act for the previous field
    // when the button is clicked.
    for (const Platform::Ref<Platform::Button>* b : {&applyButton, &addButton, &substractButton})
        if (Platform::Button* button = b->Get()) button->OnClick().RemoveAllListeners();
}

}  // namespace Core
