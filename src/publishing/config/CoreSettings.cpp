#include "publishing/config/CoreSettings.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace PEL::Core::Settings {
namespace {
constexpr std::string_view kCurrentBuildTarget = "CurrentBuildTarget";

[[noreturn]] void Fail(std::string_view file, std::string_view field, const std::string& problem) {
    throw std::runtime_error(std::string(file) + ": " + std::string(field) + ": " + problem);
}
}  // namespace

std::string_view CoreSettings::ToString(BuildTarget target) {
    return target == BuildTarget::Prototype ? "Prototype" : "Pel";
}

CoreSettings CoreSettings::Parse(std::string_view text, std::string_view fileName) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        Fail(fileName, "the document", std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object()) Fail(fileName, "the document", "must be an object");
    CoreSettings settings;
    for (const auto& [key, value] : root.items()) {
        if (key != kCurrentBuildTarget) Fail(fileName, key, "unknown field");
        const std::string name = value.is_string() ? value.get<std::string>() : "";
        if (name == ToString(BuildTarget::Pel))
            settings.CurrentBuildTarget = BuildTarget::Pel;
        else if (name == ToString(BuildTarget::Prototype))
            settings.CurrentBuildTarget = BuildTarget::Prototype;
        else
            Fail(fileName, key, "must be \"Pel\" or \"Prototype\"");
    }
    return settings;
}

}  // namespace PEL::Core::Settings
