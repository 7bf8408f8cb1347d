#pragma once
// Reading an authored JSON file. Every problem is one error line that names the file and what is
// wrong; the fields of an entry are read with JsonFields.
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "utils/JsonFields.h"

namespace Core {

class JsonFile {
public:
    // The parsed document; none (and "<tag><file name>: <reason>") when missing or malformed.
    static std::optional<Json> Read(const std::filesystem::path& file, std::string_view tag);
};

}  // namespace Core
