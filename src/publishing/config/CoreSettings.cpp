/*
 * Reads the build target out of a small JSON text and turns targets into the names used there.
 */
#include "publishing/config/CoreSettings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "utils/JsonFields.h"

namespace PEL::Core::Settings {
namespace {
constexpr std::string_view kCurrentBuildTarget = "CurrentBuildTarget";
}  // namespace

std::string_view CoreSettings::ToString(BuildTarget target) { return target == BuildTarget::Prototype ? "Prototype" : "Pel"; }

CoreSettings CoreSettings::Parse(std::string_view text, std::string_view fileName) {
    ::Core::JsonReport report(std::string(fileName), ::Core::JsonReport::Mode::Stop);
    // In Stop mode a problem is thrown when found, so there is a parsed value to dereference here.
    const nlohmann::json root = *report.Parse<nlohmann::json>(text);
    ::Core::BasicJsonFields<nlohmann::json> fields(report, root);
    CoreSettings settings;
    // A missing field is no problem: the default, Pel, stays.
    if (const nlohmann::json* v = fields.Find(kCurrentBuildTarget)) {
        // A value that is not a string becomes an empty name, which matches neither target and so
        // ends in the same failure as a misspelt one.
        const std::string name = v->is_string() ? v->get<std::string>() : "";
        if (name == ToString(BuildTarget::Pel)) settings.CurrentBuildTarget = BuildTarget::Pel;
        else if (name == ToString(BuildTarget::Prototype)) settings.CurrentBuildTarget = BuildTarget::Prototype;
        else fields.Fail(kCurrentBuildTarget, "must be \"Pel\" or \"Prototype\"");
    }
    fields.RejectUnknown();
    return settings;
}

}  // namespace PEL::Core::Settings
