#pragma once
// Loads the standard gamestat table from its JSON file: one entry per EnumGamestatTypeStd in
// value order, each naming its kind. Problems are logged with the file and the entry; the table
// always comes back complete, so every lookup by kind works.
#include <filesystem>
#include <vector>

#include "data/InfoGamestat.h"

namespace Core {

class GamestatTable {
public:
    static std::vector<InfoGamestat> Load(const std::filesystem::path& file);
};

}  // namespace Core
