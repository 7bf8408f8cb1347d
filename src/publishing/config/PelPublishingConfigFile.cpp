/*
 * Turns the configuration asset into a PelPublishingConfig. Load reads the file and passes its
 * text to Parse, which reads the flag and the entries in order, compares the length of the list
 * with the number of properties and then checks the values. One report object goes through all of
 * it, so every message names the file. The result is not indexed yet: call InitProperties before
 * reading a property from it.
 */
#include "publishing/config/PelPublishingConfigFile.h"

#include <cctype>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"
#include "utils/JsonFields.h"

namespace ScriptsCore::Tools {
namespace {

using Json = nlohmann::json;
using P = PelPublishingConfig::PropertiesEnum;

constexpr std::string_view kListProperties = "ListProperties";
constexpr std::string_view kIsRelease = "IsRelease";
constexpr std::string_view kTooltip = "Tooltip";
constexpr std::string_view kValue = "Value";

// Properties whose tooltip is the application's own text rather than a fixed one.
bool HasOwnTooltip(P p) {
    // These four are left out of the tooltip comparison in CheckValues, since a differing text
    // there does not show that an entry is out of place.
    return p == P::IOSBundleID || p == P::PrototypeKey || p == P::PrototypeDBSheet || p == P::IOSSigningTeamID;
}

using Fields = ::Core::BasicJsonFields<Json>;

// Adds the property's name to the position for messages. The bound is needed because PropertyName
// throws for a position past the last property, and surplus entries are read too.
std::string EntryName(size_t i) {
    std::string name = ::Core::JsonPath(kListProperties, i);
    if (i < static_cast<size_t>(PelPublishingConfig::kPropertyCount))
        name += " (" + std::string(PelPublishingConfig::PropertyName(static_cast<P>(i))) + ")";
    return name;
}

// Both fields must be present, though either may be empty: an unfilled property is written as an
// empty Value.
PelPublishingConfig::PropertyInfo ReadEntry(const Json& entry, size_t i, ::Core::JsonReport& report) {
    Fields fields(report, entry, EntryName(i));
    std::string tooltip, value;
    fields.String(kTooltip, tooltip, Fields::kRequired);
    fields.String(kValue, value, Fields::kRequired);
    fields.RejectUnknown();
    return {std::move(tooltip), std::move(value)};
}

// Stops at the shorter of the list and the enumeration, so a short list is checked as far as it
// goes and surplus entries are skipped.
void CheckValues(const PelPublishingConfig& config, ::Core::JsonReport& report) {
    const auto& list = config.ListProperties;
    for (size_t i = 0; i < list.size() && i < static_cast<size_t>(PelPublishingConfig::kPropertyCount); ++i) {
        const P p = static_cast<P>(i);
        const std::string& value = list[i].Value();
        const std::string valueField = ::Core::JsonPath(EntryName(i), kValue);
        // A tooltip that differs from its default hints that entries were moved or left out. It is
        // only a warning, as values are found by position and the tooltip plays no part in that.
        if (!HasOwnTooltip(p) && list[i].Tooltip != PelPublishingConfig::DefaultTooltip(p))
            report.Warn(::Core::JsonPath(EntryName(i), kTooltip), "is \"" + list[i].Tooltip + "\" where \"" +
                                                                      std::string(PelPublishingConfig::DefaultTooltip(p)) +
                                                                      "\" belongs; entries are read by position");
        // An empty endpoint passes, as it just means not filled in; EndpointProblem would refuse
        // it for its missing scheme.
        if ((p == P::EndPointDev || p == P::EndPointProd) && !value.empty())
            if (std::string problem = PelPublishingConfig::EndpointProblem(value); !problem.empty())
                report.Problem(valueField, "the endpoint " + problem);
        // Keys go into request headers: anything but letters and digits is a mistake in the file.
        if (p == P::TrakliDevKey || p == P::IOSXAppKey || p == P::AndroidXAppKey)
            for (unsigned char c : value)
                if (!std::isalnum(c)) report.Problem(valueField, "a key holds only letters and digits");
    }
}

}  // namespace

PelPublishingConfig PelPublishingConfigFile::Parse(std::string_view text, std::string_view fileName) {
    // Problems are thrown as they are found (JsonProblem is a std::runtime_error); warnings are logged.
    ::Core::JsonReport report(std::string(fileName), ::Core::JsonReport::Mode::Stop, "[PelPublishingConfig] ");
    const Json root = *report.Parse<Json>(text);
    Fields fields(report, root);
    PelPublishingConfig config;
    // Straight into the flag: the setter would also rewrite the Release entry.
    fields.Bool(kIsRelease, config._isRelease);
    // A missing required list is thrown as a problem, so the pointer can be used without a null
    // test.
    const Json* list = fields.Array(kListProperties, Fields::kRequired);
    for (size_t i = 0; i < list->size(); ++i) config.ListProperties.push_back(ReadEntry((*list)[i], i, report));
    fields.RejectUnknown();

    const size_t count = config.ListProperties.size();
    const auto expected = static_cast<size_t>(PelPublishingConfig::kPropertyCount);
    // The count is also the position of the first property without an entry: with 19 entries the
    // warning names Release. The name is looked up only in this branch, where the count is within
    // the table.
    if (count < expected)
        report.Warn(kListProperties,
                    "has " + std::to_string(count) + " entries, not " + std::to_string(expected) + "; the properties from " +
                        std::string(PelPublishingConfig::PropertyName(static_cast<P>(count))) + " on cannot be read");
    else if (count > expected)
        report.Warn(kListProperties, "has " + std::to_string(count) + " entries; those after " + std::to_string(expected) +
                                         " belong to no property");
    // Runs once all entries are in, so a malformed entry anywhere is reported before a bad
    // endpoint or key.
    CheckValues(config, report);
    return config;
}

PelPublishingConfig PelPublishingConfigFile::Load(const std::filesystem::path& file) {
    std::optional<std::string> text = Platform::Files::ReadText(file);
    // The field is left empty because the problem concerns the whole file.
    if (!text) throw ::Core::JsonProblem(::Core::JsonMessage(file.string(), "", "cannot be read (missing or unreadable)"));
    return Parse(*text, file.string());
}

}  // namespace ScriptsCore::Tools
