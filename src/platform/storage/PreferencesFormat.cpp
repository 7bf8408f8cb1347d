/*
 * Turns preference entries into a JSON document and back, with a CRC-32 over the entries to detect
 * damage. Encode wraps each value in an object whose single key names its type, so the int 1 and
 * the float 1 stay distinct. Decode checks from the outside in: syntax, format number, entries
 * object, checksum, then the entries one by one. The first failure ends it with no entries and an
 * error worded to follow the store's name in a log line. Both directions share Checksum, so a
 * change to how values are printed affects stores already on disk.
 */
#include "platform/storage/PreferencesFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <zlib.h>

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

// JSON has no way to write NaN or infinity as numbers, so they travel as strings that ReadFloat
// knows. Other floats widen to double without loss, and casting back restores the same value.
Json EncodeFloat(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);
}

Json EncodeValue(const PreferenceValue& value) {
    struct Visitor {
        // The doubled braces make a list of one key and value pair, which nlohmann turns into an
        // object: 5 becomes {"i":5}.
        Json operator()(int i) const { return {{"i", i}}; }
        Json operator()(float f) const { return {{"f", EncodeFloat(f)}}; }
        Json operator()(const std::string& s) const { return {{"s", s}}; }
    };
    return std::visit(Visitor{}, value);
}

// Each reader fills `out` and returns true, or returns false when the JSON value does not fit the type.
bool ReadInt(const Json& j, PreferenceValue& out) {
    // The parser stores non-negative whole numbers as unsigned, so they are compared in 64 bits
    // before narrowing: 2147483648 is refused rather than wrapped to a negative int.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    // Negative whole numbers pass on to the signed check below; 5.0 is a floating-point number to
    // the parser and is refused.
    if (!j.is_number_integer()) return false;
    auto i = j.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
}

bool ReadFloat(const Json& j, PreferenceValue& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        constexpr float inf = std::numeric_limits<float>::infinity();
        if (s == "inf") {
            out = inf;
        } else if (s == "-inf") {
            out = -inf;
        } else if (s == "nan") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else {
            return false;
        }
        return true;
    }
    // Whole numbers are accepted too, so 2 reads as 2.0f.
    if (!j.is_number()) return false;
    auto d = j.get<double>();
    // Converting a double outside the float range is undefined, and such a value was never written by us.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadString(const Json& j, PreferenceValue& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

std::string Quoted(const std::string& key) { return "\"" + key + "\""; }

// Returns what is wrong with one entry, or an empty string.
std::string DecodeEntry(const std::string& key, const Json& j, PreferenceEntries& entries) {
    const std::string where = "entry " + Quoted(key);
    // This must come before the tag is read: key() throws for anything but an object, and an empty
    // object has no first member.
    if (!j.is_object() || j.size() != 1) return where + " must be an object with exactly one of \"i\", \"f\", \"s\"";
    const std::string& tag = j.begin().key();
    const Json& raw = j.begin().value();
    PreferenceValue value;
    if (tag == "i") {
        if (!ReadInt(raw, value)) return where + ": \"i\" must be a whole number in the int range";
    } else if (tag == "f") {
        if (!ReadFloat(raw, value)) return where + ": \"f\" must be a number in the float range or \"inf\", \"-inf\", \"nan\"";
    } else if (tag == "s") {
        if (!ReadString(raw, value)) return where + ": \"s\" must be a string";
    } else {
        return where + ": unknown type " + Quoted(tag);
    }
    entries.emplace(key, std::move(value));
    return {};
}

// The checksum covers the entries as the compact dump prints them: parsing keeps their order and
// reprints every value written by Encode byte for byte, so a reread store gives the same text.
std::string Checksum(const Json& entries) {
    const std::string text = entries.dump();
    // The inner call, given no buffer, returns the starting value for the CRC.
    const auto crc = crc32_z(crc32_z(0, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.data()), text.size());
    // Room for eight digits and the terminator. Leading zeros are kept, so a CRC of 0x2a gives
    // "0000002a" and the text comparison in Decode works.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08lx", static_cast<unsigned long>(crc));
    return hex;
}

std::string WithoutExceptionId(const char* what) {
    std::string_view s(what);
    // Drops the library's bracketed prefix: "[id] syntax error" becomes "syntax error". A message
    // without such a prefix is kept whole.
    if (auto end = s.find("] "); !s.empty() && s.front() == '[' && end != std::string_view::npos) s.remove_prefix(end + 2);
    return std::string(s);
}

}  // namespace

std::string PreferencesFormat::Encode(const PreferenceEntries& entries) {
    // A default Json is null, so without this an empty store would be written as null, which
    // Decode refuses.
    Json out = Json::object();
    for (const auto& [key, value] : entries) out[key] = EncodeValue(value);
    Json doc;
    doc["format"] = kVersion;
    // Has to be computed before `out` is moved into the document, which empties it.
    doc["checksum"] = Checksum(out);
    doc["entries"] = std::move(out);
    // Indentation is for readers only: the checksum is taken over the compact dump, so spacing
    // between values does not affect it.
    return doc.dump(2) + "\n";
}

DecodedPreferences PreferencesFormat::Decode(std::string_view text) {
    DecodedPreferences result;
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {  // syntax, and numbers past the double range (out_of_range)
        result.error = "is not valid JSON (" + WithoutExceptionId(e.what()) + ")";
        return result;
    }
    if (!doc.is_object()) {
        result.error = "is not a JSON object";
        return result;
    }
    auto format = doc.find("format");
    // The type is tested before get(), which would throw on a string; a fractional number such as
    // 2.5 is refused as well.
    const bool known = format != doc.end() && format->is_number_integer() &&
                       (format->get<std::int64_t>() == kVersion || format->get<std::int64_t>() == kUncheckedVersion);
    if (!known) {
        result.error = "has no \"format\" or an unsupported one (expected " + std::to_string(kVersion) + ")";
        return result;
    }
    auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_object()) {
        result.error = "has no \"entries\" object";
        return result;
    }
    // The unchecked format is accepted without a checksum; encoding its entries again writes
    // kVersion with one.
    if (format->get<std::int64_t>() == kVersion) {
        auto checksum = doc.find("checksum");
        if (checksum == doc.end() || !checksum->is_string()) {
            result.error = "has no \"checksum\"";
            return result;
        }
        if (checksum->get_ref<const std::string&>() != Checksum(*entries)) {
            result.error = "fails its checksum (a damaged file)";
            return result;
        }
    }
    for (const auto& [key, value] : entries->items()) {
        std::string wrong = DecodeEntry(key, value, result.entries);
        if (!wrong.empty()) {
            // Entries decoded before the bad one are dropped, so a caller gets the whole store or
            // nothing.
            result.entries.clear();
            // DecodeEntry's text starts with "entry", which gives, for example: has a bad entry
            // "a": unknown type "x".
            result.error = "has a bad " + wrong;
            return result;
        }
    }
    return result;
}

// dump() throws type_error on invalid UTF-8, so a trial dump applies exactly the rule that Encode
// will meet later.
bool PreferencesFormat::Encodable(std::string_view text) {
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

}  // namespace Platform
