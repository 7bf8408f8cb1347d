#pragma once
// Reading an authored JSON file; its fields are read with JsonFields and its problems go to the
// caller's report.
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "utils/JsonFields.h"

namespace Core {

class JsonFile {
public:
    // The parsed document; none (and the report's problem) when missing or malformed.
    static std::optional<Json> Read(const std::filesystem::path& file, JsonReport& report);
};

}  // namespace Core
