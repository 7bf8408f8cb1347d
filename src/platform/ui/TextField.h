#pragma once
// A one-line text input. A click focuses it; while focused it types the keys pressed (letters,
// digits, space; shift for capitals), Backspace deletes, Enter or Escape or a press elsewhere
// ends the edit. The placeholder shows while the text is empty.
#include <cstdint>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiSelectable.h"

namespace Platform {

class Text;

class TextField : public UiSelectable, public PointerClickHandler {
public:
    const std::string& GetText() const { return _text; }
    // Cut to the character limit; listeners run when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // In characters; 0 means no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    // The text that shows what was typed (its rich text is switched off) and the placeholder.
    void SetTextComponent(Text* text);
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetPlaceholder(Text* placeholder);
    Text* Placeholder() const { return _placeholder.Get(); }

    UiEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UiEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

    bool IsFocused() const { return _focused; }
    void Focus();
    void EndEdit();

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnCreate() override { Sync(); }
    void OnDeactivate() override;

private:
    void Set(std::string text, bool notify);
    void Sync();
    void TypeKeys();
    Routine Editing(uint64_t session);

    std::string _text;
    int _characterLimit = 0;
    Ref<Text> _textComponent;
    Ref<Text> _placeholder;
    UiEvent<const std::string&> _onValueChanged;
    UiEvent<const std::string&> _onEndEdit;
    bool _focused = false;
    uint64_t _session = 0;  // a focus ended and started again in one frame leaves one editing routine
};

}  // namespace Platform
