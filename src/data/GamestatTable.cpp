#include "data/GamestatTable.h"

#include "data/KeyFields.h"

namespace Core {
namespace {
constexpr const char* kTag = "[AllData] ";

// Authored records start with zero runtime values: the -1 of a constructed record would be
// added to the cumulated total by the reset that follows loading.
InfoGamestat Fresh(size_t i) {
    InfoGamestat s{TypeOfGamestat(static_cast<EnumGamestatTypeStd>(i))};
    s.SetValueCurrentForced(0);
    s.SetValueCurrentPersistent(0);
    return s;
}
}  // namespace

std::vector<InfoGamestat> GamestatTable::Load(const std::filesystem::path& file) {
    const size_t count = static_cast<size_t>(EnumCount<EnumGamestatTypeStd>());
    std::vector<InfoGamestat> table;
    for (size_t i = 0; i < count; ++i) table.push_back(Fresh(i));

    JsonReport report(file.filename().string(), JsonReport::Mode::Log, kTag);
    std::optional<Json> doc = JsonFile::Read(file, report);
    if (!doc) return table;
    if (!doc->is_array()) {
        report.Problem("", "must be an array of gamestat entries");
        return table;
    }
    if (doc->size() != count)
        report.Problem("", "holds " + std::to_string(doc->size()) + " entries, one per standard gamestat (" +
                               std::to_string(count) + ") is needed");

    for (size_t i = 0; i < doc->size() && i < count; ++i) {
        JsonFields f(report, (*doc)[i], JsonPath("", i));
        InfoGamestat s = Fresh(i);
        ReadKey(f, "Type", s.Type);
        f.Int("Priority", s.Priority);
        f.Enum("FormatValue", s.FormatValue);
        ReadKey(f, "text", s.text);
        f.Float("ValueDefault", s.ValueDefault);
        f.Bool("isShowStatMenu_BestSection", s.isShowStatMenu_BestSection);
        f.Bool("isShowStatMenu_TotalSection", s.isShowStatMenu_TotalSection);
        f.RejectUnknown();
        // Lookups go by position: an entry of another kind here would answer for the wrong stat.
        if (s.Type.valCustom != EnumGamestatTypeCustom::None || static_cast<size_t>(s.Type.valStandard) != i) {
            f.FailHere("is \"" + s.Type.ToString() + "\" but this place is for \"" +
                       EnumName(static_cast<EnumGamestatTypeStd>(i)) + "\"; the entry is ignored");
            continue;
        }
        table[i] = std::move(s);
    }
    return table;
}

}  // namespace Core
