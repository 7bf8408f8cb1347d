/*
 * Sends pointer clicks and direct presses through one interactable check.
 */
#include "platform/ui/Button.h"

namespace Platform {

void Button::Press() {
    if (IsInteractable()) _onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace Platform
