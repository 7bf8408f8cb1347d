/*
 * Keeps the chosen index and builds the open list as scene objects under the root canvas. A click
 * on the control toggles between Show and Hide; while open, a row reports to SelectItem and the
 * blocker to Hide. SetValue and SetValueWithoutNotify share Set, which clamps, updates the caption
 * and then notifies if asked. Edits to the options adjust the value and caption directly, without
 * calling listeners.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

// One row of the open list.
class DropdownItem : public Component, public PointerClickHandler {
public:
    DropdownItem(Dropdown& owner, int index) : _owner(owner), _index(index) {}
    void OnPointerClick(const PointerEventData&) override {
        // The row can outlast its drop-down, whose OnDestroyed merely queues the list for removal,
        // so the owner is looked up at each click.
        if (Dropdown* d = _owner.Get()) d->SelectItem(_index);
    }

private:
    Ref<Dropdown> _owner;
    int _index;
};

// Covers the canvas under the open list: a click beside the list closes it.
class DropdownBlocker : public Component, public PointerClickHandler {
public:
    explicit DropdownBlocker(Dropdown& owner) : _owner(owner) {}
    void OnPointerClick(const PointerEventData&) override {
        if (Dropdown* d = _owner.Get()) d->Hide();
    }

private:
    Ref<Dropdown> _owner;
};

void Discard(Ref<SceneObject>& ref, bool hideNow) {
    if (SceneObject* o = ref.Get()) {
        if (hideNow) o->SetActive(false);  // out of the pointer's way at once; removed at the end of the frame
        Destroy(*o);
    }
    // IsExpanded tests the list's handle, so clearing it makes the drop-down count as closed now,
    // while the object itself lasts until the end of the frame.
    ref.Reset();
}

}  // namespace

// With three options, 7 becomes 2. With none, the inner max lifts the upper bound from -1 to 0, as
// std::clamp needs bounds in order.
int Dropdown::Clamp(int value) const { return std::clamp(value, 0, std::max(0, static_cast<int>(_options.size()) - 1)); }

void Dropdown::Set(int value, bool notify) {
    value = Clamp(value);
    // Compared after clamping: asking for 9 when the last of three options is already selected
    // changes nothing and calls no listener.
    if (value == _value) return;
    _value = value;
    RefreshShownValue();
    if (notify) _onValueChanged.Invoke(_value);
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    _options = std::move(options);
    _value = Clamp(_value);
    // Needed even when the index stays the same, since the text at that index may be different.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    // Appending shifts no index, so the value stays valid; added to an empty list, the first text
    // becomes the selection.
    for (const std::string& t : texts) _options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

const DropdownOption* Dropdown::Selected() const { return _options.empty() ? nullptr : &_options[static_cast<size_t>(_value)]; }

void Dropdown::SetCaptionText(Text* caption) {
    _caption = caption;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = _caption.Get()) caption->SetText(Selected() ? Selected()->text : std::string());
}

void Dropdown::SelectItem(int index) {
    // Closing first means listeners run with the list already closed. The clicked row belongs to
    // that list, which works because its removal is deferred.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::OnDeactivate() {
    UiSelectable::OnDeactivate();
    // The list hangs under the root canvas, not under this object, so it would stay on screen if
    // it were not closed here.
    Hide();
}

void Dropdown::Show() {
    // A second list would overwrite the handles and leave the first with nothing to close it.
    if (IsExpanded()) return;
    const UiRect* own = Object().Get<UiRect>();
    Canvas* canvas = own ? own->GetRootCanvas() : nullptr;
    if (!canvas) return;  // nowhere to draw the list
    Transform& root = canvas->Tf();

    // Made before the list, which has to lie on top of it for the rows to get their clicks.
    SceneObject& blocker = SceneObject::Create("Dropdown Blocker", &root);
    blocker.AddComponent<UiRect>().Stretch();
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    blocker.AddComponent<DropdownBlocker>(*this);
    _blocker = &blocker;

    // The list hangs below the drop-down, as wide as it, one row per option.
    const float width = own->Rect().width;
    const int count = static_cast<int>(_options.size());
    SceneObject& list = SceneObject::Create("Dropdown List", &root);
    UiRect& listRect = list.AddComponent<UiRect>();
    // With the pivot at the top left, the position set below is that corner, and the height
    // extends downwards: three rows of 80 make 240.
    listRect.SetPivot({0, 1});
    listRect.SetSizeDelta({width, _itemHeight * static_cast<float>(count)});
    list.Tf().SetPosition(own->WorldCorners()[0]);
    list.AddComponent<Image>();
    _list = &list;

    for (int i = 0; i < count; ++i) {
        SceneObject& item = SceneObject::Create("Item " + std::to_string(i), &list.Tf());
        UiRect& r = item.AddComponent<UiRect>();
        // Anchored to both ends of the list's top edge, so a width delta of 0 means as wide as the
        // list. Row 2 at a height of 80 then sits at -160.
        r.SetAnchors({0, 1}, {1, 1});
        r.SetPivot({0.5f, 1});
        r.SetSizeDelta({0, _itemHeight});
        r.SetAnchoredPosition({0, -_itemHeight * static_cast<float>(i)});
        item.AddComponent<Image>();
        item.AddComponent<DropdownItem>(*this, i);

        SceneObject& label = SceneObject::Create("Item Label", &item.Tf());
        label.AddComponent<UiRect>().Stretch();
        Text& text = label.AddComponent<Text>(_options[static_cast<size_t>(i)].text);
        // The click handler is on the row, so the label must not catch the pointer in front of it.
        text.SetRaycastTarget(false);
        text.SetAlignment(UiAlignment::MiddleLeft);
        text.SetColor(Color::Black());
    }
}

void Dropdown::Hide() {
    Discard(_list, true);
    Discard(_blocker, true);
}

void Dropdown::OnDestroyed() {
    // The scene may be tearing down around the list: only queue it.
    Discard(_list, false);
    Discard(_blocker, false);
}

}  // namespace Platform
