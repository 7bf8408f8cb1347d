/*
 * Keeps an on/off state that clicks and code both change through Set, which updates the graphic
 * before it calls the listeners.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/UiGraphic.h"

namespace Platform {

void Toggle::Set(bool on, bool notify) {
    // Stops a listener that sets the same state again from looping.
    if (on == _isOn) return;
    _isOn = on;
    UpdateGraphic();
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGraphic(UiGraphic* graphic) {
    _graphic = graphic;
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (UiGraphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace Platform
