#pragma once
// A scratch folder that is the data directory (preferences, event file, service records) for a
// scope: what a test or benchmark writes there never reaches the player's own folder, and the
// previous data directory comes back afterwards.
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace Platform::Testing {

class ScopedDataDirectory {
public:
    ScopedDataDirectory();
    ~ScopedDataDirectory();
    ScopedDataDirectory(const ScopedDataDirectory&) = delete;
    ScopedDataDirectory& operator=(const ScopedDataDirectory&) = delete;

    const std::filesystem::path& Path() const { return _folder.Path(); }
    std::filesystem::path operator/(const std::string& name) const { return _folder / name; }
    std::vector<std::string> NamesStartingWith(const std::string& prefix) const { return _folder.NamesStartingWith(prefix); }

private:
    TempFolder _folder;
    std::filesystem::path _previous;
};

}  // namespace Platform::Testing
