/*
 * Checks single JSON values for the file readers and hands them back as plain C++ values or as
 * references into the document. The path argument serves only the message: callers build it with
 * FieldPath and ItemPath while descending, and a failed check throws it inside a FieldError.
 * Member and OptionalMember find a value, and the typed functions then check its kind and range.
 */
#include "music/JsonInput.h"

#include <cmath>
#include <limits>

namespace MusicTool::Scripts::Data {

// A field at the top level has an empty parent and no leading dot: "" and "name" give "name",
// "tracks[0]" and "name" give "tracks[0].name".
std::string FieldPath(std::string_view parent, std::string_view key) {
    return parent.empty() ? std::string(key) : std::string(parent) + "." + std::string(key);
}

std::string ItemPath(std::string_view parent, size_t index) { return std::string(parent) + "[" + std::to_string(index) + "]"; }

const Json& RequireObject(const Json& value, const std::string& path, std::initializer_list<const char*> known) {
    if (!value.is_object()) throw FieldError(path.empty() ? "(document)" : path, "must be an object");
    // An empty list means that any key is allowed, which the MIDI export reader relies on.
    if (known.size() == 0) return value;
    for (const auto& [key, member] : value.items()) {
        bool listed = false;
        for (const char* k : known) listed = listed || key == k;
        if (!listed) throw FieldError(FieldPath(path, key), "is not a known field");
    }
    return value;
}

// The reference points into the object, so the document must stay alive while it is used.
const Json& Member(const Json& object, const std::string& path, const char* key) {
    const Json* m = OptionalMember(object, key);
    if (!m) throw FieldError(FieldPath(path, key), "is missing");
    return *m;
}

// A key whose value is JSON null counts as present, so the typed check that follows refuses it.
const Json* OptionalMember(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

double Number(const Json& value, const std::string& path) {
    if (!value.is_number()) throw FieldError(path, "must be a number");
    return value.get<double>();
}

double NonNegative(const Json& value, const std::string& path) {
    const double v = Number(value, path);
    if (v < 0) throw FieldError(path, "must not be negative (is " + value.dump() + ")");
    // The limit is that of float, although the result is a double, because callers narrow it: 1e39
    // would not fit.
    if (v > std::numeric_limits<float>::max()) throw FieldError(path, "is too large (" + value.dump() + ")");
    return v;
}

double Fraction(const Json& value, const std::string& path) {
    const double v = Number(value, path);
    // Both ends are allowed, so 0 and 1 pass.
    if (v < 0 || v > 1) throw FieldError(path, "must lie between 0 and 1 (is " + value.dump() + ")");
    return v;
}

int Integer(const Json& value, const std::string& path) {
    // Goes by how the number is written: 3 passes, 3.0 does not.
    if (!value.is_number_integer()) throw FieldError(path, "must be a whole number");
    // Read as 64 bits first, so that 3000000000 is reported as out of range instead of being cut
    // down to an int.
    const auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw FieldError(path, "is out of range (" + value.dump() + ")");
    return static_cast<int>(v);
}

bool Boolean(const Json& value, const std::string& path) {
    if (!value.is_boolean()) throw FieldError(path, "must be true or false");
    return value.get<bool>();
}

std::string Text(const Json& value, const std::string& path) {
    if (!value.is_string()) throw FieldError(path, "must be a text");
    return value.get<std::string>();
}

const Json& Array(const Json& value, const std::string& path) {
    if (!value.is_array()) throw FieldError(path, "must be an array");
    return value;
}

Json ParseDocument(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // Not only parse errors: a number past the double range is an out_of_range.
        // "[json.exception.parse_error.101] parse error at line 1, column 2: …": the part after the id.
        std::string what = e.what();
        // Adding 2 skips the bracket and the space; a message without them is kept whole.
        const size_t start = what.find("] ");
        throw FieldError("", start == std::string::npos ? what : what.substr(start + 2));
    }
}

}  // namespace MusicTool::Scripts::Data
