#pragma once
// A choice among options. A click opens the list of options on top of the canvas; a click on an
// option selects it, a click anywhere else closes the list. Listeners hear changes made after
// they were wired, never a SetValueWithoutNotify.
#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiSelectable.h"

namespace Platform {

class SceneObject;
class Text;

struct DropdownOption {
    std::string text;
    std::string sprite;
    bool operator==(const DropdownOption&) const = default;
};

class Dropdown : public UiSelectable, public PointerClickHandler {
public:
    const std::vector<DropdownOption>& Options() const { return _options; }
    // The value is kept when still in range, else moved into it without notifying.
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // The selected option, or null when there are no options.
    const DropdownOption* Selected() const;

    int Value() const { return _value; }
    // Clamped to the options; listeners run when it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UiEvent<int>& OnValueChanged() { return _onValueChanged; }

    // The text that shows the selected option's caption.
    void SetCaptionText(Text* caption);
    Text* CaptionText() const { return _caption.Get(); }
    void RefreshShownValue();

    // The open list, built under the root canvas.
    bool IsExpanded() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();
    SceneObject* ListObject() const { return _list.Get(); }
    float ItemHeight() const { return _itemHeight; }
    void SetItemHeight(float height) { _itemHeight = height > 0 ? height : _itemHeight; }

    void OnPointerClick(const PointerEventData& e) override;
    // Called by the list's items.
    void SelectItem(int index);

protected:
    void OnCreate() override { RefreshShownValue(); }
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    int Clamp(int value) const;
    void Set(int value, bool notify);

    std::vector<DropdownOption> _options;
    int _value = 0;
    UiEvent<int> _onValueChanged;
    Ref<Text> _caption;
    float _itemHeight = 80;
    Ref<SceneObject> _list;
    Ref<SceneObject> _blocker;
};

}  // namespace Platform
