/*
 * Turns a text key into the string to show. A lookup fetches the record from the framework's or
 * the game's registry, TextLocalized chooses the language, and ReplaceX fills in a value if one is
 * given. A missing registry throws, while a missing translation is logged and answered with the
 * key's own text form.
 */
#include "data/InfoText.h"

#include <stdexcept>

#include "data/BaseData.h"
#include "data/CoreData.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {

CoreData& Registry() {
    // Lets a text be looked up before a game exists; the registry is still checked afterwards.
    if (!ICoreGame::Instance()) ICoreGame::InitOffline();
    CoreData* data = CoreData::Instance();
    if (!data) throw std::logic_error("[iText] text lookup before the data registry is initialized");
    return *data;
}

BaseData& GameRegistry() {
    if (!ICoreGame::Instance()) ICoreGame::InitOffline();
    ICoreGame* game = ICoreGame::Instance();
    BaseData* data = game ? game->AllDataSpecific() : nullptr;
    if (!data) throw std::logic_error("[iText] custom text lookup without a game registry");
    return *data;
}

}  // namespace

// The first match wins when a language is listed twice. The pointer reaches into allTextLocalised,
// so it holds only until that vector changes.
const TextByLang* InfoText::Find(Platform::SystemLanguage language) const {
    for (const TextByLang& t : allTextLocalised)
        if (t.Language == language) return &t;
    return nullptr;
}

std::string InfoText::TextLocalized() {
    const OptionValues& options = ICoreGame::CurrentOptions();
    const TextByLang* found = nullptr;
    // A forced language counts only while an engine is current, and it has no English fallback;
    // otherwise the device language is tried, then English.
    if (Platform::Engine::HasCurrent() && options.isForceLang) {
        found = Find(options.languageForced);
        if (!found) {
            Platform::Log::Error("[iText] DID NOT FOUND TEXT: " + TypeText.ToString());
            return TypeText.ToString();
        }
    } else {
        found = Find(Platform::Application::Current().systemLanguage());
        if (!found) found = Find(Platform::SystemLanguage::English);
        if (!found) {
            // Authoring must give every record an English text; say which one lacks it.
            Platform::Log::Error("[iText] no text in the device language nor in English: " + TypeText.ToString());
            return TypeText.ToString();
        }
    }
    // Subtracting the array's start turns the pointer into an index, 2 for the third entry. A
    // failed lookup returns earlier and leaves the previous index.
    _txtByLang = static_cast<int>(found - allTextLocalised.data());
    return found->textLocalised;
}

void InfoText::CheckIntegrity() const {
    if (TypeText.IsNone()) return;
    if (!Find(Platform::SystemLanguage::English))
        Platform::Log::Error("[iText] CheckIntegrity no English found me: " + TypeText.ToString());
}

std::string InfoText::ReplaceX(std::string text, std::string_view strX) {
    const std::string_view mark = kPlaceholder;
    // Searching resumes after the inserted text, so a strX that itself contains "#X" is not
    // replaced again and the loop ends. "#X of #X" with "10" gives "10 of 10".
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + strX.size()))
        text.replace(at, mark.size(), strX);
    return text;
}

std::string InfoText::GetTextLocalizedFrom(EnumTextType textType) { return Registry().getInfoText(textType).TextLocalized(); }

std::string InfoText::GetTextLocalizedFrom(EnumTextCustom textTypeCustom) {
    return GameRegistry().getInfoText(textTypeCustom).TextLocalized();
}

std::string InfoText::GetTextLocalizedFrom(EnumTextType textType, std::string_view strX) {
    return ReplaceX(GetTextLocalizedFrom(textType), strX);
}

std::string InfoText::GetTextLocalizedFrom(EnumTextCustom textTypeCustom, std::string_view strX) {
    return ReplaceX(GetTextLocalizedFrom(textTypeCustom), strX);
}

std::string TypeOfText::TextLocalized() const {
    if (IsNone()) {
        Platform::Log::Error("[SettingsText] TextLocalized but both enum are None!");
        return "ERROR";
    }
    return IsStandard() ? InfoText::GetTextLocalizedFrom(valStandard) : InfoText::GetTextLocalizedFrom(valCustom);
}

}  // namespace Core
