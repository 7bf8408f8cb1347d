/*
 * Keeps a number within two bounds and mirrors it onto a fill and a handle. Code and pointer input
 * both end in Set, which constrains the value, stores it, moves the visuals and then tells the
 * listeners. The visuals are placed from the value's normalized position, so a changed bound or
 * direction redraws them even when the value stays put.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }

}  // namespace

float Slider::Constrain(float value) const {
    // The bounds may be given in either order: a minimum of 10 and a maximum of 0 still clamp to
    // 0..10.
    const float lo = std::min(_min, _max), hi = std::max(_min, _max);
    value = Mathf::Clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    value = Constrain(value);
    // Compared after constraining, so dragging past an end or setting the same value again from a
    // listener stops here.
    if (value == _value) return;
    _value = value;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(_value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float min) {
    _min = min;
    Set(_value, true);
    // Set skips the redraw when the value holds, yet its place on the track moves: 5 in 0..10 sits
    // at 0.5, and at 0.75 once the minimum is -10.
    UpdateVisuals();
}

void Slider::SetMaxValue(float max) {
    _max = max;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (_max == _min) return 0;
    return Mathf::InverseLerp(_min, _max, _value);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(_min, _max, normalized)); }

void Slider::SetFillRect(UiRect* fill) {
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(UiRect* handle) {
    _handle = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = Vertical(_direction) ? 1 : 0;
    const bool reversed = Reversed(_direction);
    auto pick = [axis](Vec2 v, float a) {
        if (axis == 0) v.x = a;
        else v.y = a;
        return v;
    };
    // At a normalized 0.25 the fill spans 0 to 0.25 along the axis, or 0.75 to 1 when reversed;
    // the other axis keeps its full span.
    if (UiRect* fill = _fill.Get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        if (reversed) lo = pick(lo, 1 - n);
        else hi = pick(hi, n);
        fill->SetAnchors(lo, hi);
    }
    if (UiRect* handle = _handle.Get()) {
        const float at = reversed ? 1 - n : n;
        handle->SetAnchors(pick({0, 0}, at), pick({1, 1}, at));
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    const UiRect* rect = Object().Get<UiRect>();
    // Checked on each press and drag, so a drag stops moving the value once the slider is no
    // longer interactable.
    if (!rect || !IsInteractable()) return;
    const UiArea area = rect->Rect();
    const Vec2 local = rect->ScreenToLocal(screen);
    float n = Vertical(_direction) ? Mathf::InverseLerp(area.y, area.y + area.height, local.y)
                                   : Mathf::InverseLerp(area.x, area.x + area.width, local.x);
    if (Reversed(_direction)) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    UiSelectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace Platform
