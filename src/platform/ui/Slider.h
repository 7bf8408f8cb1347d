#pragma once
// A value between a minimum and a maximum, set by code or by pressing and dragging along the
// slider's rectangle. Listeners hear only changes made after they were wired, and never a
// SetValueWithoutNotify.
#include "platform/scene/Handle.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiSelectable.h"

namespace Platform {

class UiRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public UiSelectable, public DragHandler {
public:
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    // Changing a bound clamps the value again, which notifies when the value moves.
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    float Value() const { return _value; }
    // Clamped to the bounds (and rounded for whole numbers); listeners run when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    // Optional visuals kept in step with the value: the fill spans the track up to the value,
    // the handle sits at it (both through their anchors).
    void SetFillRect(UiRect* fill);
    void SetHandleRect(UiRect* handle);

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

protected:
    void OnCreate() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float Constrain(float value) const;
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    UiEvent<float> _onValueChanged;
    Ref<UiRect> _fill;
    Ref<UiRect> _handle;
};

}  // namespace Platform
