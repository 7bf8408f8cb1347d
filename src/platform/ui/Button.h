#pragma once
// A clickable control: a click while interactable calls the click listeners in order.
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiSelectable.h"

namespace Platform {

class Button : public UiSelectable, public PointerClickHandler {
public:
    UiEvent<>& OnClick() { return _onClick; }
    // What a click does; ignored while not interactable. For code that presses the button itself.
    void Press();

    void OnPointerClick(const PointerEventData& e) override;

private:
    UiEvent<> _onClick;
};

}  // namespace Platform
