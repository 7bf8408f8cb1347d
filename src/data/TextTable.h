#pragma once
// Loads the standard text table from its JSON file: entries in EnumTextType order, each with its
// kind and its texts by language name. Problems are logged with the file and the entry; the
// position of each entry is left to the registry's integrity check.
#include <filesystem>
#include <vector>

#include "data/InfoText.h"

namespace Core {

class TextTable {
public:
    static std::vector<InfoText> Load(const std::filesystem::path& file);
};

}  // namespace Core
