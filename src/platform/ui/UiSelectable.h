#pragma once
// Base of the controls (button, slider, toggle, drop-down, text field): an interactable flag that
// combines with the groups above, and the highlighted / pressed state the pointer gives it.
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {

enum class SelectableState { Normal, Highlighted, Pressed, Disabled };

class UiSelectable : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Its own flag, the groups above, and an active, enabled component.
    bool IsInteractable() const;

    bool IsHighlighted() const { return _hovered; }
    bool IsPressed() const { return _pressed; }
    // Pressed while held with the pointer over it; highlighted while the pointer is over it.
    SelectableState State() const;

    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

protected:
    void OnDeactivate() override;

private:
    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace Platform
