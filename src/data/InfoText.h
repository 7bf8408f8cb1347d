#pragma once
// A localized text record: one text per language, chosen by the forced language of the options
// or by the device's language with English as the fallback. "#X" marks where a value goes.
#include <string>
#include <string_view>
#include <vector>

#include "data/TextByLang.h"
#include "data/TypeOfText.h"

namespace Core {

class InfoText {
public:
    TypeOfText TypeText;
    std::vector<TextByLang> allTextLocalised;

    // The text in the current language; the key's text form (and an error line) when the forced
    // language is missing.
    std::string TextLocalized();
    // An error line when the record has no English text.
    void CheckIntegrity() const;

    static std::string GetTextLocalizedFrom(EnumTextType textType);
    static std::string GetTextLocalizedFrom(EnumTextCustom textTypeCustom);
    static std::string GetTextLocalizedFrom(EnumTextType textType, std::string_view strX);
    static std::string GetTextLocalizedFrom(EnumTextCustom textTypeCustom, std::string_view strX);
    // Every "#X" replaced by `strX`.
    static std::string ReplaceX(std::string text, std::string_view strX);

    static constexpr const char* kPlaceholder = "#X";

private:
    const TextByLang* Find(Platform::SystemLanguage language) const;
    int _txtByLang = -1;  // index of the entry found by the last lookup
};

}  // namespace Core
