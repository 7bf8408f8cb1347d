/*
 * Turns pointer events into hover and press flags, from which State derives the look at each
 * query, so a change in a group above shows without any notification.
 */
#include "platform/ui/UiSelectable.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiGroup.h"

namespace Platform {

bool UiSelectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && UiGroup::EffectiveInteractable(Object());
}

SelectableState UiSelectable::State() const {
    if (!IsInteractable()) return SelectableState::Disabled;
    // A press dragged off the control reads Normal, and Pressed again on return, because the flag
    // lasts until release or deactivation.
    if (_pressed && _hovered) return SelectableState::Pressed;
    if (_hovered) return SelectableState::Highlighted;
    return SelectableState::Normal;
}

void UiSelectable::OnPointerEnter(const PointerEventData&) { _hovered = true; }
void UiSelectable::OnPointerExit(const PointerEventData&) { _hovered = false; }

void UiSelectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) _pressed = true;
}

// Unconditional, so a control disabled during a press still lets go.
void UiSelectable::OnPointerUp(const PointerEventData&) { _pressed = false; }

void UiSelectable::OnDeactivate() {
    // A hidden control forgets the pointer: it may never see the exit or the release.
    _hovered = false;
    _pressed = false;
}

}  // namespace Platform
