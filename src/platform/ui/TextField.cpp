/*
 * Edits a string from key presses and shows it through a text and a placeholder. Focus starts the
 * Editing routine, which wakes once a frame, ends the edit on a press elsewhere and otherwise lets
 * TypeKeys apply the keys. Typed and code-set text both pass through Set, which trims, stores,
 * syncs the visuals and then notifies.
 */
#include "platform/ui/TextField.h"

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Platform {

void TextField::Set(std::string text, bool notify) {
    if (_characterLimit > 0) {
        while (Utf8Length(text) > static_cast<size_t>(_characterLimit)) Utf8PopBack(text);
    }
    // Compared after trimming, so typing into a full field changes nothing and notifies nobody.
    if (text == _text) return;
    _text = std::move(text);
    Sync();
    if (notify) _onValueChanged.Invoke(_text);
}

void TextField::SetText(std::string text) { Set(std::move(text), true); }
void TextField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void TextField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    Set(_text, true);
}

void TextField::SetTextComponent(Text* text) {
    _textComponent = text;
    if (text) text->SetRichTextEnabled(false);
    Sync();
}

void TextField::SetPlaceholder(Text* placeholder) {
    _placeholder = placeholder;
    Sync();
}

void TextField::Sync() {
    if (Text* t = _textComponent.Get()) t->SetText(_text);
    if (Text* p = _placeholder.Get()) p->SetEnabled(_text.empty());
}

void TextField::Focus() {
    if (_focused || !IsInteractable()) return;
    _focused = true;
    StartRoutine(Editing(++_session));
}

void TextField::EndEdit() {
    if (!_focused) return;
    // Cleared before the listeners run, so one that calls EndEdit again returns at once.
    _focused = false;
    _onEndEdit.Invoke(_text);
}

void TextField::OnPointerClick(const PointerEventData&) { Focus(); }

void TextField::OnDeactivate() {
    UiSelectable::OnDeactivate();
    EndEdit();
}

Routine TextField::Editing(uint64_t session) {
    while (_focused && session == _session) {
        // Waiting first keeps the press that gave focus, and the keys of that frame, out of the
        // edit.
        co_await NextFrame();
        if (!_focused || session != _session) break;
        const UiRect* rect = Object().Get<UiRect>();
        if (Input::GetButtonDown() && !(rect && rect->ContainsScreenPoint(Input::PointerPosition()))) {
            EndEdit();
            break;
        }
        TypeKeys();
    }
}

void TextField::TypeKeys() {
    // Works on a copy, so several keys in one frame bring at most one change notification. Keys
    // apply in key-code order, not in the order pressed.
    std::string text = _text;
    const bool shift = Input::GetKey(Key::LeftShift);
    for (int k = 0; k < KeyCount; ++k) {
        const auto key = static_cast<Key>(k);
        if (!Input::GetKeyDown(key)) continue;
        if (key >= Key::A && key <= Key::Z) {
            text += static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(Key::A)));
        } else if (key >= Key::Num0 && key <= Key::Num9) {
            text += static_cast<char>('0' + (k - static_cast<int>(Key::Num0)));
        } else if (key == Key::Space) {
            text += ' ';
        } else if (key == Key::Backspace) {
            Utf8PopBack(text);
        } else if (key == Key::Enter || key == Key::Escape) {
            // Stored before the edit ends, so the end listeners get the keys already gathered this
            // frame.
            SetText(std::move(text));
            EndEdit();
            return;
        }
    }
    SetText(std::move(text));
}

}  // namespace Platform
