/*
 * Turns the JSON text file into records, keeping as much as can be read. A file that cannot be
 * read or is not an array yields a table of keys without texts; a bad text inside an entry is
 * reported and skipped alone. Entries keep their file order, which the position check depends on.
 */
#include "data/TextTable.h"

#include "data/KeyFields.h"

namespace Core {
namespace {
constexpr const char* kTag = "[AllData] ";

std::vector<InfoText> KeysOnly() {
    std::vector<InfoText> table(static_cast<size_t>(EnumCount<EnumTextType>()));
    // Relies on the enumeration's values running from 0 without gaps, so that entry i gets key i.
    for (size_t i = 0; i < table.size(); ++i) table[i].TypeText = TypeOfText(static_cast<EnumTextType>(i));
    return table;
}

void ReadTexts(JsonFields& f, InfoText& record) {
    const Json* texts = f.Find("allTextLocalised");
    if (!texts) return;
    if (!texts->is_object()) {
        f.Fail("allTextLocalised", "must map language names to texts");
        return;
    }
    for (auto it = texts->begin(); it != texts->end(); ++it) {
        const Platform::SystemLanguage lang = Platform::SystemLanguageFromName(it.key());
        const std::string field = JsonPath("allTextLocalised", it.key());
        // One unknown language name costs only its own text; the loop goes on with the others.
        if (lang == Platform::SystemLanguage::Unknown) {
            f.Fail(field, "names no known language");
            continue;
        }
        if (!it->is_string()) {
            f.Fail(field, "must be a text");
            continue;
        }
        record.allTextLocalised.push_back({lang, it->get<std::string>()});
    }
}
}  // namespace

std::vector<InfoText> TextTable::Load(const std::filesystem::path& file) {
    JsonReport report(file.filename().string(), JsonReport::Mode::Log, kTag);
    std::optional<Json> doc = JsonFile::Read(file, report);
    if (!doc) return KeysOnly();
    if (!doc->is_array()) {
        report.Problem("", "must be an array of text entries");
        return KeysOnly();
    }
    std::vector<InfoText> table;
    for (size_t i = 0; i < doc->size(); ++i) {
        JsonFields f(report, (*doc)[i], JsonPath("", i));
        InfoText record;
        ReadKey(f, "TypeText", record.TypeText);
        ReadTexts(f, record);
        f.RejectUnknown();
        // Added even when some of its fields failed, so later entries do not move to a wrong
        // index.
        table.push_back(std::move(record));
    }
    return table;
}

}  // namespace Core
