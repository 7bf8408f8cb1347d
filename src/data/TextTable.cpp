#include "data/TextTable.h"

#include "data/KeyFields.h"
#include "platform/log/Log.h"

namespace Core {
namespace {
constexpr const char* kTag = "[AllData] ";

std::vector<InfoText> KeysOnly() {
    std::vector<InfoText> table(static_cast<size_t>(EnumCount<EnumTextType>()));
    for (size_t i = 0; i < table.size(); ++i) table[i].TypeText = TypeOfText(static_cast<EnumTextType>(i));
    return table;
}

void ReadTexts(JsonFields& f, InfoText& record) {
    const Json* texts = f.Find("allTextLocalised");
    if (!texts) return;
    if (!texts->is_object()) return f.Fail("allTextLocalised", "must map language names to texts");
    for (auto it = texts->begin(); it != texts->end(); ++it) {
        const Platform::SystemLanguage lang = Platform::SystemLanguageFromName(it.key());
        if (lang == Platform::SystemLanguage::Unknown) {
            f.Fail("allTextLocalised", "names an unknown language: \"" + it.key() + "\"");
            continue;
        }
        if (!it->is_string()) {
            f.Fail("allTextLocalised", "gives a " + it.key() + " text that is not a text");
            continue;
        }
        record.allTextLocalised.push_back({lang, it->get<std::string>()});
    }
}
}  // namespace

std::vector<InfoText> TextTable::Load(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    std::optional<Json> doc = JsonFile::Read(file, kTag);
    if (!doc) return KeysOnly();
    if (!doc->is_array()) {
        Platform::Log::Error(kTag + name + ": must be an array of text entries");
        return KeysOnly();
    }
    std::vector<InfoText> table;
    for (size_t i = 0; i < doc->size(); ++i) {
        JsonFields f((*doc)[i], kTag + name + " entry " + std::to_string(i));
        InfoText record;
        ReadKey(f, "TypeText", record.TypeText);
        ReadTexts(f, record);
        f.RejectUnknown();
        table.push_back(std::move(record));
    }
    return table;
}

}  // namespace Core
