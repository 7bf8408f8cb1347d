#include "publishing/config/PelPublishingConfigFile.h"

#include <cctype>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"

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
    return p == P::IOSBundleID || p == P::PrototypeKey || p == P::PrototypeDBSheet || p == P::IOSSigningTeamID;
}

class Checker {
public:
    explicit Checker(std::string_view fileName) : _file(fileName) {}
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw std::runtime_error(_file + ": " + field + ": " + problem);
    }
    void Warn(const std::string& field, const std::string& problem) const {
        Platform::Log::Warning("[PelPublishingConfig] " + _file + ": " + field + ": " + problem);
    }
    const std::string& File() const { return _file; }

private:
    std::string _file;
};

std::string EntryName(size_t i) {
    std::string name = std::string(kListProperties) + "[" + std::to_string(i) + "]";
    if (i < static_cast<size_t>(PelPublishingConfig::kPropertyCount))
        name += " (" + std::string(PelPublishingConfig::PropertyName(static_cast<P>(i))) + ")";
    return name;
}

PelPublishingConfig::PropertyInfo ReadEntry(const Json& entry, size_t i, const Checker& check) {
    const std::string name = EntryName(i);
    if (!entry.is_object()) check.Fail(name, "must be an object with \"Tooltip\" and \"Value\"");
    for (const auto& [key, value] : entry.items())
        if (key != kTooltip && key != kValue) check.Fail(name, "unknown field \"" + key + "\"");
    std::string texts[2];
    int n = 0;
    for (std::string_view field : {kTooltip, kValue}) {
        auto it = entry.find(field);
        if (it == entry.end()) check.Fail(name, "has no \"" + std::string(field) + "\"");
        if (!it->is_string()) check.Fail(name + "." + std::string(field), "must be a text");
        texts[n++] = it->get<std::string>();
    }
    return {std::move(texts[0]), std::move(texts[1])};
}

void CheckValues(const PelPublishingConfig& config, const Checker& check) {
    const auto& list = config.ListProperties;
    for (size_t i = 0; i < list.size() && i < static_cast<size_t>(PelPublishingConfig::kPropertyCount); ++i) {
        const P p = static_cast<P>(i);
        const std::string& value = list[i].Value();
        if (!HasOwnTooltip(p) && list[i].Tooltip != PelPublishingConfig::DefaultTooltip(p))
            check.Warn(EntryName(i) + "." + std::string(kTooltip),
                       "is \"" + list[i].Tooltip + "\" where \"" + std::string(PelPublishingConfig::DefaultTooltip(p)) +
                           "\" belongs; entries are read by position");
        if ((p == P::EndPointDev || p == P::EndPointProd) && !value.empty())
            if (std::string problem = PelPublishingConfig::EndpointProblem(value); !problem.empty())
                check.Fail(EntryName(i) + "." + std::string(kValue), "the endpoint " + problem);
        // Keys go into request headers: anything but letters and digits is a mistake in the file.
        if (p == P::TrakliDevKey || p == P::IOSXAppKey || p == P::AndroidXAppKey)
            for (unsigned char c : value)
                if (!std::isalnum(c)) check.Fail(EntryName(i) + "." + std::string(kValue), "a key holds only letters and digits");
    }
}

}  // namespace

PelPublishingConfig PelPublishingConfigFile::Parse(std::string_view text, std::string_view fileName) {
    const Checker check(fileName);
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        check.Fail("the document", std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object()) check.Fail("the document", "must be an object");
    for (const auto& [key, value] : root.items())
        if (key != kListProperties && key != kIsRelease) check.Fail(key, "unknown field");

    PelPublishingConfig config;
    if (auto it = root.find(kIsRelease); it != root.end()) {
        if (!it->is_boolean()) check.Fail(std::string(kIsRelease), "must be true or false");
        // Straight into the flag: the setter would also rewrite the Release entry.
        config._isRelease = it->get<bool>();
    }
    auto list = root.find(kListProperties);
    if (list == root.end()) check.Fail(std::string(kListProperties), "is missing");
    if (!list->is_array()) check.Fail(std::string(kListProperties), "must be a list");
    for (size_t i = 0; i < list->size(); ++i) config.ListProperties.push_back(ReadEntry((*list)[i], i, check));

    const size_t count = config.ListProperties.size();
    const auto expected = static_cast<size_t>(PelPublishingConfig::kPropertyCount);
    if (count < expected)
        check.Warn(std::string(kListProperties), "has " + std::to_string(count) + " entries, not " + std::to_string(expected) +
                                                     "; the properties from " +
                                                     std::string(PelPublishingConfig::PropertyName(static_cast<P>(count))) +
                                                     " on cannot be read");
    else if (count > expected)
        check.Warn(std::string(kListProperties), "has " + std::to_string(count) + " entries; those after " +
                                                     std::to_string(expected) + " belong to no property");
    CheckValues(config, check);
    return config;
}

PelPublishingConfig PelPublishingConfigFile::Load(const std::filesystem::path& file) {
    std::optional<std::string> text = Platform::Files::ReadText(file);
    if (!text) throw std::runtime_error(file.string() + ": cannot be read (missing or unreadable)");
    return Parse(*text, file.string());
}

}  // namespace ScriptsCore::Tools
