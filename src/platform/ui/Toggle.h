#pragma once
// An on/off control: a click flips it. Listeners hear changes made after they were wired, never
// a SetIsOnWithoutNotify.
#include "platform/scene/Handle.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiSelectable.h"

namespace Platform {

class UiGraphic;

class Toggle : public UiSelectable, public PointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }

    // Optional check mark, enabled exactly while the toggle is on.
    void SetGraphic(UiGraphic* graphic);

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnCreate() override { UpdateGraphic(); }

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool _isOn = false;
    UiEvent<bool> _onValueChanged;
    Ref<UiGraphic> _graphic;
};

}  // namespace Platform
