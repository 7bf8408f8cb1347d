/*
 * Shows a two-state button's State through its image sprite and optional texts, skipping whichever
 * part is not set.
 */
#include "ui/ToggleButton.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Core {
namespace {

void Show(const Platform::Ref<Platform::Text>& text, bool shown) {
    if (Platform::Text* t = text.Get()) t->Object().SetActive(shown);
}

}  // namespace

void ToggleButton::InitToggle() {
    if (Platform::Image* image = _buttonImage.Get()) image->SetSprite(State ? _toggleOn : _toggleOff);
    if (!_useText) return;
    Show(_textOn, State);
    Show(_textOff, !State);
}

void ToggleButton::Toggle() {
    State = !State;
    // Redrawn before the event, so listeners find both State and the visuals already changed.
    InitToggle();
    Toggled.Invoke(State);
}

}  // namespace Core
