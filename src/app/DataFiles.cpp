#include "app/DataFiles.h"

#include <array>
#include <system_error>

#include "platform/services/ServiceRecorder.h"
#include "publishing/events/EventJournal.h"
#include "publishing/events/GameEventStorage.h"

namespace LawnCrew {
namespace {

// The stores' names, each also the start of the names beside it: "<store>.tmp", the previous
// generation, a corrupt copy moved aside, a rotated log, the event file's journal, its lock.
std::string_view EventFileStem() {
    std::string_view name = ScriptsCore::Tools::Events::GameEventStorage::kEventStorageFileName;
    if (name.starts_with('/')) name.remove_prefix(1);
    return name.substr(0, name.rfind('.'));
}

bool IsStoreName(const std::string& name) {
    const std::array<std::string_view, 4> stores{kPreferencesFileName, EventFileStem(), Platform::ServiceRecorder::kFileName,
                                                 ScriptsCore::Tools::Events::EventJournal::kFileName};
    for (std::string_view store : stores)
        if (std::string_view(name).starts_with(store)) return true;
    return false;
}

std::filesystem::path Canonical(const std::filesystem::path& p) {
    std::error_code ec;
    std::filesystem::path c = std::filesystem::weakly_canonical(std::filesystem::absolute(p, ec), ec);
    return ec ? p : c;
}

}  // namespace

std::string DataFileClash(std::string_view option, const std::filesystem::path& file, const std::filesystem::path& dataDir) {
    const std::filesystem::path target = Canonical(file);
    if (target.parent_path() != Canonical(dataDir) || !IsStoreName(target.filename().string())) return {};
    return std::string(option) + ": " + file.string() + " is one of the data directory's own files; choose another name";
}

}  // namespace LawnCrew
