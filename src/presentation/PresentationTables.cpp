/*
 * Turns a JSON array into a vector of records through one shared loop, to which each table passes
 * a small reader for its own fields. The sound table keeps a single SoundTableReader for the whole
 * loop, so entries that name the same clip file share one loaded clip.
 */
#include "presentation/PresentationTables.h"

#include "data/KeyFields.h"
#include "presentation/SoundTableReader.h"

namespace Core {
namespace {
constexpr const char* kTag = "[AllData] ";

// Each entry of `file` read by `readEntry(fields, record)`.
template <class Record, class ReadEntry>
std::vector<Record> LoadEntries(const std::filesystem::path& file, ReadEntry readEntry) {
    std::vector<Record> table;
    JsonReport report(file.filename().string(), JsonReport::Mode::Log, kTag);
    std::optional<Json> doc = JsonFile::Read(file, report);
    if (!doc) return table;
    if (!doc->is_array()) {
        report.Problem("", "must be an array of entries");
        return table;
    }
    for (size_t i = 0; i < doc->size(); ++i) {
        JsonFields f(report, (*doc)[i], JsonPath("", i));
        Record record;
        readEntry(f, record);
        f.RejectUnknown();
        // An entry with reported problems is still added, so the entries after it keep their
        // positions.
        table.push_back(std::move(record));
    }
    return table;
}
}  // namespace

std::vector<SoundInfos> PresentationTables::LoadSounds(const std::filesystem::path& file) {
    SoundTableReader sounds(SoundTableReader::FolderFor(file));
    return LoadEntries<SoundInfos>(file, [&sounds](JsonFields& f, SoundInfos& s) {
        // The key is read first because sounds.Read builds the default play from it.
        ReadKey(f, "TypeSound", s.TypeSound);
        sounds.Read(f, s);
    });
}

std::vector<SpecialEffectInfos> PresentationTables::LoadEffects(const std::filesystem::path& file) {
    return LoadEntries<SpecialEffectInfos>(file, [](JsonFields& f, SpecialEffectInfos& s) {
        ReadKey(f, "TypeVFX", s.TypeVFX);
        f.Int("nbPooled", s.nbPooled);
    });
}

}  // namespace Core
