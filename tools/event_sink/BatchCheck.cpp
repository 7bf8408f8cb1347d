/*
 * Checks a request in two independent steps: its headers through a lookup supplied by the caller,
 * then its body as a JSON batch. Each check stops at the first problem and returns it as text
 * naming the header, event or field, and an empty text means success. No state is kept between
 * calls.
 */
#include "tools/event_sink/BatchCheck.h"

#include <nlohmann/json.hpp>

#include "publishing/events/EventFieldNames.h"
#include "publishing/events/PublisherHeaders.h"

namespace LawnCrew::EventSink {
namespace {

namespace H = ScriptsCore::Tools::Events::PublisherHeaders;
namespace F = ScriptsCore::Tools::Events::EventFieldNames;
using Json = nlohmann::json;

enum class Kind { Text, Boolean, Integer };

// The order decides which problem is reported first: a record lacking several of these is refused
// for the earliest one.
constexpr std::pair<std::string_view, Kind> kRequired[] = {
    {F::kEventType, Kind::Text}, {F::kValue, Kind::Text},     {F::kInstallationId, Kind::Text},   {F::kVendorId, Kind::Text},
    {F::kTrakliId, Kind::Text},  {F::kOnline, Kind::Boolean}, {F::kLocalTsMillis, Kind::Integer},
};

// A number written as 1.0 parses as floating point, so it does not pass as an Integer, while 1
// does.
bool IsKind(const Json& v, Kind kind) {
    switch (kind) {
        case Kind::Text: return v.is_string();
        case Kind::Boolean: return v.is_boolean();
        case Kind::Integer: return v.is_number_integer();
    }
    return false;
}

std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Text: return "a text";
        case Kind::Boolean: return "a boolean";
        case Kind::Integer: return "an integer";
    }
    return "?";
}

std::string CheckEvent(const Json& e, size_t i) {
    const std::string at = "events[" + std::to_string(i) + "]";
    if (!e.is_object()) return at + ": must be an object";
    for (const auto& [name, kind] : kRequired) {
        auto it = e.find(name);
        if (it == e.end()) return at + ": has no \"" + std::string(name) + "\"";
        if (!IsKind(*it, kind)) return at + "." + std::string(name) + ": must be " + std::string(KindName(kind));
    }
    // Covers the fields beyond the required ones: null, fractions, lists and nested objects are
    // refused, which keeps a record flat.
    for (const auto& [key, value] : e.items())
        if (!value.is_string() && !value.is_boolean() && !value.is_number_integer())
            return at + "." + key + ": must be a text, a boolean or an integer";
    return {};
}

}  // namespace

std::string CheckHeaders(const HeaderLookup& header) {
    // The comparison is exact, so different letter case or a parameter after the content type is
    // refused.
    auto expect = [&](std::string_view name, std::string_view wanted) -> std::string {
        const std::string got = header(name);
        if (got == wanted) return {};
        return "header " + std::string(name) + " is \"" + got + "\", expected \"" + std::string(wanted) + "\"";
    };
    if (std::string p = expect(H::kContentType, H::kJsonContentType); !p.empty()) return p;
    if (std::string p = expect(H::kDeviceType, H::kAndroidDeviceType); !p.empty()) return p;
    const std::string version = header(H::kAppVersion);
    if (version.empty()) return "header " + std::string(H::kAppVersion) + " is missing or empty";
    if (header(H::kAppKey).empty()) return "header " + std::string(H::kAppKey) + " is missing or empty";
    const std::string agent = header(H::kUserAgent);
    // With version 1.2 the tail is "-android-1.2", 12 characters, so the agent needs at least 13
    // to leave room for a bundle name. The size test must come first, since the subtraction after
    // it would wrap around on a shorter agent.
    const std::string tail = "-" + std::string(H::kAndroidDeviceType) + "-" + version;
    if (agent.size() <= tail.size() || agent.compare(agent.size() - tail.size(), tail.size(), tail) != 0)
        return "header " + std::string(H::kUserAgent) + " is \"" + agent + "\", expected <bundle>" + tail;
    return {};
}

BodyCheck CheckBatchBody(std::string_view body) {
    BodyCheck r;
    Json doc;
    try {
        doc = Json::parse(body);
    } catch (const Json::exception& e) {  // syntax, and numbers past the double range
        r.problem = std::string("the body is not one JSON document (") + e.what() + ")";
        return r;
    }
    // The size and contains tests together rule out extra members, and they ensure that the
    // lookups of "events" below find an existing entry.
    if (!doc.is_object() || doc.size() != 1 || !doc.contains("events"))
        r.problem = "the body must be an object with \"events\" and nothing else";
    else if (!doc["events"].is_array()) r.problem = "\"events\" must be a list";
    if (!r.problem.empty()) return r;
    const Json& events = doc["events"];
    for (size_t i = 0; i < events.size(); ++i)
        if (std::string p = CheckEvent(events[i], i); !p.empty()) {
            r.problem = p;
            return r;
        }
    // Reached only when each event passed, so a refused body leaves the count at 0 and the line
    // empty. An empty list passes with a count of 0.
    r.eventCount = events.size();
    // A raw line break in valid JSON can only be whitespace between tokens, and dump() without an
    // indent writes none, so the result stays on one line.
    r.line = body.find_first_of("\r\n") == std::string_view::npos ? std::string(body) : doc.dump();
    return r;
}

}  // namespace LawnCrew::EventSink
