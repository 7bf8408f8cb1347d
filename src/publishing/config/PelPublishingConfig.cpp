/*
 * Holds the default property table, the lookups by position and the check of event endpoints. A
 * list is filled first, from the defaults or from the asset, then InitProperties indexes it, and
 * only then can settings be read. The table also supplies the names and tooltips that messages and
 * checks use, whatever the list holds.
 */
#include "publishing/config/PelPublishingConfig.h"

#include <charconv>
#include <system_error>

#include <array>
#include <stdexcept>

namespace ScriptsCore::Tools {
namespace {

// A row is tied to its property by position alone. An array with fewer rows than kPropertyCount
// still compiles and ends in blank rows, so change the enumeration, the count and the table
// together.
struct Row {
    std::string_view name;
    std::string_view tooltip;
    std::string_view value;
};

// Used by the table and by SetIsRelease, which finds an entry by comparing its tooltip with this
// text.
constexpr std::string_view kReleaseTooltip = "Is release ?";
constexpr std::string_view kUnowned = "Unowned";
constexpr std::string_view kGivenByUa = "Given by UA";
constexpr std::string_view kPlaceholderTooltip = "[placeholder tooltip]";
constexpr std::string_view kBundleId = "com.lawncrew.game";
constexpr std::string_view kPrototypeSheet = "https://sheets.lawncrew.invalid/prototypes";
constexpr std::string_view kSigningTeam = "LAWNCREW01";

// In enumeration order. The secret keys have no default here: their values are in the asset.
constexpr std::array<Row, PelPublishingConfig::kPropertyCount> kRows = {{
    {"AppName", "Proto Name", ""},
    {"PrototypeCode", "012-XYZ", ""},
    {"IOSBundleID", kBundleId, kBundleId},
    {"IOSAppID", "Given by Dev creating app on AppStore", ""},
    {"AndroidPackageName", "[Android package tooltip]", ""},
    {"Developer", kUnowned, kUnowned},
    {"Designer", kUnowned, kUnowned},
    {"DateStarted", "Data the project started (DD/MM/YY)", ""},
    {"PrototypeKey", "Name of the prototype, with _ for spaces", "demo_prototype_app"},
    {"FBAppID", kGivenByUa, ""},
    {"FBPageID", kGivenByUa, ""},
    {"InstagramID", kPlaceholderTooltip, ""},
    {"CampaignID", kPlaceholderTooltip, ""},
    {"AdsetID", kPlaceholderTooltip, ""},
    {"TrakliDevKey", "[Trakli dev key]", ""},
    {"EndPointDev", "[End point DEV]", "http://127.0.0.1:8765/ev"},
    {"EndPointProd", "[End point PROD]", "https://events.lawncrew.invalid/ev"},
    {"IOSXAppKey", "iOS X App Key", ""},
    {"AndroidXAppKey", "Android X App Key", ""},
    {"Release", kReleaseTooltip, "true"},
    {"PrototypeDBSheet", kPrototypeSheet, kPrototypeSheet},
    {"LatestBuildNumber", "00", "00"},
    {"IOSSigningTeamID", kSigningTeam, kSigningTeam},
}};

// The cast to an unsigned type turns a negative value into a huge one, so the single upper bound
// refuses both ends.
const Row& RowOf(PelPublishingConfig::PropertiesEnum p) {
    const auto i = static_cast<size_t>(p);
    if (i >= kRows.size()) throw std::out_of_range("no such publishing property: " + std::to_string(i));
    return kRows[i];
}

// "localhost", "[::1]" or a dotted address 127.x.y.z; "127.example.com" is not this machine.
bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    int parts = 0;
    while (!host.empty()) {
        const size_t dot = host.find('.');
        const std::string_view part = host.substr(0, dot);
        // Only one to three digits get past this line, so the std::stoi below has a number to read
        // and cannot overflow.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos) return false;
        if (std::stoi(std::string(part)) > 255 || (parts == 0 && part != "127")) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        host.remove_prefix(dot + 1);
        // Refuses a trailing dot: without this, "127.0.0.1." would end the loop with four parts
        // and be accepted.
        if (host.empty()) return false;
    }
    // Short forms are refused: "127.1" arrives here with two parts.
    return parts == 4;
}

}  // namespace

// Stores positions rather than pointers, so the index survives the list moving in memory. Call it
// again after the list grows, or the new entries are not found.
void PelPublishingConfig::InitProperties() {
    _properties.clear();
    for (size_t i = 0; i < ListProperties.size(); ++i) _properties[static_cast<PropertiesEnum>(i)] = i;
    _indexed = true;
}

// Leaves the index alone; on a fresh object InitProperties must still follow before a property is
// read.
void PelPublishingConfig::CreatePropertyList() {
    ListProperties.clear();
    for (const Row& r : kRows) ListProperties.emplace_back(std::string(r.tooltip), std::string(r.value));
}

// Reading before indexing is a mistake in the order of calls and throws, while a list that is too
// short is a matter of data and gives null.
const PelPublishingConfig::PropertyInfo* PelPublishingConfig::FindProperty(PropertiesEnum property) const {
    if (!_indexed) throw std::logic_error("PelPublishingConfig: a property was read before InitProperties");
    auto it = _properties.find(property);
    // The second test covers a list that was shortened after it was indexed.
    if (it == _properties.end() || it->second >= ListProperties.size()) return nullptr;
    return &ListProperties[it->second];
}

// With 19 entries the last readable property is LatestBuildNumber's predecessor by far,
// AndroidXAppKey at position 18; asking for Release, at 19, throws. The reference points into the
// list, so it does not outlive a change to the list.
const std::string& PelPublishingConfig::GetSetting(PropertiesEnum property) const {
    if (const PropertyInfo* p = FindProperty(property)) return p->Value();
    throw std::out_of_range("PelPublishingConfig has no property " + std::string(PropertyName(property)) + ": its " +
                            std::to_string(ListProperties.size()) + " entries end before it");
}

// The caller's argument decides; the stored release flag is not consulted.
const std::string& PelPublishingConfig::GetEventEndpoint(bool isRelease) const {
    return GetSetting(isRelease ? PropertiesEnum::EndPointProd : PropertiesEnum::EndPointDev);
}

const std::string& PelPublishingConfig::XAppKey() const { return GetSetting(PropertiesEnum::AndroidXAppKey); }

void PelPublishingConfig::SetIsRelease(bool isRelease) {
    _isRelease = isRelease;
    const std::string text = isRelease ? "True" : "False";
    // Before InitProperties the index is empty and this write is skipped; the tooltip search below
    // still works then. In a list that is in order both writes reach the same entry.
    if (auto it = _properties.find(PropertiesEnum::Release); it != _properties.end() && it->second < ListProperties.size())
        ListProperties[it->second].SetValue(text);
    for (PropertyInfo& p : ListProperties)
        if (p.Tooltip == kReleaseTooltip) {
            p.SetValue(text);
            break;
        }
}

std::string_view PelPublishingConfig::PropertyName(PropertiesEnum property) { return RowOf(property).name; }

std::string_view PelPublishingConfig::DefaultTooltip(PropertiesEnum property) { return RowOf(property).tooltip; }

// Returns the first problem found, worded to follow "the endpoint" in a message. The steps narrow
// the text from scheme to authority to host and port, each relying on the ones before.
std::string PelPublishingConfig::EndpointProblem(std::string_view url) {
    // The unsigned type matters: as negative chars, bytes above 0x7F would count as below a space
    // and be refused here.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return "holds a space or a control character";
    bool secure = url.starts_with("https://");
    if (!secure && !url.starts_with("http://")) return "must start with https:// (or http:// to this machine)";
    std::string_view rest = url.substr(secure ? 8 : 7);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return "must not hold a user name";
    std::string_view host = authority;
    if (host.starts_with("[")) {
        // An address in brackets holds colons itself, so the cut is after the bracket:
        // "[::1]:8765" gives the host "[::1]". With no closing bracket the whole authority is
        // taken as host.
        host = host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return "has no host";
    if (authority.size() > host.size()) {
        // An unusable port would be retried for ever.
        if (authority[host.size()] != ':') return "has something after the host that is not a port";
        const std::string_view port = authority.substr(host.size() + 1);
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // Comparing the end pointer catches trailing text such as "80a", and the error code
        // catches numbers too big for the type.
        if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
            return "has a port that is not a number from 1 to 65535";
    }
    if (!secure && !IsLoopbackHost(host)) return "plain http is only for this machine (127.0.0.1, localhost); use https";
    return {};
}

}  // namespace ScriptsCore::Tools
