/*
 * Reads typed fields out of a parsed JSON object and turns each problem into one uniform message.
 * JsonReport::Parse produces the document, a BasicJsonFields wraps one object of it, and its
 * readers fetch a value through Take, check it, and write the output only once it is good.
 * Failures pass through Fail or FailHere to the shared JsonReport, which throws or logs. Each
 * lookup that finds a field also records its name, so RejectUnknown must be called after all the
 * readers.
 */
#include "utils/JsonFields.h"

#include <cmath>
#include <cstdint>

#include "platform/log/Log.h"

namespace Core {

std::string JsonMessage(std::string_view file, std::string_view field, std::string_view problem) {
    std::string m(file);
    m += ": ";
    if (!field.empty()) {
        m += field;
        m += ": ";
    }
    m += problem;
    return m;
}

std::string JsonPath(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

std::string JsonPath(std::string_view path, size_t index) { return std::string(path) + "[" + std::to_string(index) + "]"; }

JsonReport::JsonReport(std::string file, Mode mode, std::string tag)
    : _file(std::move(file)), _mode(mode), _tag(std::move(tag)) {}

void JsonReport::Problem(std::string_view field, std::string_view problem) {
    // Set before the throw, so Ok() is false in Stop mode too.
    _ok = false;
    const std::string message = JsonMessage(_file, field, problem);
    if (_mode == Mode::Stop) throw JsonProblem(message);
    Platform::Log::Error(_tag + message);
}

void JsonReport::Warn(std::string_view field, std::string_view problem) const {
    Platform::Log::Warning(_tag + JsonMessage(_file, field, problem));
}

template <class J>
std::optional<J> JsonReport::Parse(std::string_view text) {
    try {
        return J::parse(text);
    } catch (const typename J::exception& e) {
        // Every error the library raises while parsing (syntax, a number past the double range, …),
        // without its exception number: "parse error at line 1, column 3: …".
        std::string detail = e.what();
        if (const size_t end = detail.find("] "); detail.rfind("[json.exception.", 0) == 0 && end != std::string::npos)
            detail.erase(0, end + 2);
        // In Stop mode this throws, so the empty result below is reached only in Log mode.
        Problem("", "not valid JSON (" + detail + ")");
        return std::nullopt;
    }
}

// The report and the value are held by reference, so both must outlive this reader.
template <class J>
BasicJsonFields<J>::BasicJsonFields(JsonReport& report, const J& value, std::string path)
    : _report(report), _value(value), _path(std::move(path)) {
    if (!_value.is_object()) FailHere("must be an object");
}

template <class J>
const J* BasicJsonFields<J>::Find(std::string_view key) {
    if (!IsObject()) return nullptr;
    auto it = _value.find(key);
    if (it == _value.end()) return nullptr;
    // Marked as read before any type check, so a field of the wrong type is not reported a second
    // time as unknown.
    _read.emplace(key);
    return &*it;
}

template <class J>
const J* BasicJsonFields<J>::Require(std::string_view key) {
    const J* v = Find(key);
    // When the value is not an object the constructor has already reported it, so its fields are
    // not each reported as missing.
    if (!v && IsObject()) Fail(key, "missing");
    return v;
}

template <class J>
const J* BasicJsonFields<J>::Take(std::string_view key, Need need) {
    return need == Need::Required ? Require(key) : Find(key);
}

template <class J>
bool BasicJsonFields<J>::Bool(std::string_view key, bool& out, Need need) {
    const J* v = Take(key, need);
    if (!v) return false;
    if (!v->is_boolean()) return Fail(key, "must be true or false");
    out = v->template get<bool>();
    return true;
}

template <class J>
bool BasicJsonFields<J>::Int(std::string_view key, int& out, Need need) {
    const J* v = Take(key, need);
    if (!v) return false;
    // The test is on the stored type, not the value: 3.0 is parsed as a floating-point number and
    // refused.
    if (!v->is_number_integer()) return Fail(key, "must be a whole number");
    // Read as unsigned first: a value past the signed range would wrap.
    if (v->is_number_unsigned() && v->template get<uint64_t>() > static_cast<uint64_t>(INT32_MAX))
        return Fail(key, "is out of range");
    // An unsigned value is at most INT32_MAX by now, so this conversion is exact; the lower bound
    // catches values such as -3000000000.
    const auto x = v->template get<int64_t>();
    if (x < INT32_MIN || x > INT32_MAX) return Fail(key, "is out of range");
    out = static_cast<int>(x);
    return true;
}

template <class J>
bool BasicJsonFields<J>::Float(std::string_view key, float& out, Need need) {
    const J* v = Take(key, need);
    if (!v) return false;
    if (!v->is_number()) return Fail(key, "must be a number");
    // The finite test follows the narrowing because a number such as 1e39 fits a double but not a
    // float.
    const auto f = static_cast<float>(v->template get<double>());
    if (!std::isfinite(f)) return Fail(key, "must be a finite number");
    out = f;
    return true;
}

template <class J>
bool BasicJsonFields<J>::Positive(std::string_view key, float& out, Need need) {
    // Read into a local first, so a value of 0 or less is reported without touching the caller's
    // variable.
    float v = 0;
    if (!Float(key, v, need)) return false;
    if (!(v > 0)) return Fail(key, "must be greater than 0");
    out = v;
    return true;
}

template <class J>
bool BasicJsonFields<J>::String(std::string_view key, std::string& out, Need need) {
    const J* v = Take(key, need);
    if (!v) return false;
    if (!v->is_string()) return Fail(key, "must be a text");
    out = v->template get<std::string>();
    return true;
}

template <class J>
bool BasicJsonFields<J>::Point(std::string_view key, Platform::Vec3& out, Need need) {
    const J* v = Take(key, need);
    if (!v) return false;
    if (!v->is_array() || v->size() != 3) return Fail(key, "must be an array of 3 numbers");
    // The numbers are gathered here and copied out together, so a bad third element does not leave
    // the point half changed.
    float c[3];
    for (size_t i = 0; i < 3; ++i) {
        if (!(*v)[i].is_number()) return Fail(key, "must be an array of 3 numbers");
        c[i] = static_cast<float>((*v)[i].template get<double>());
        if (!std::isfinite(c[i])) return Fail(key, "must be an array of 3 finite numbers");
    }
    out = {c[0], c[1], c[2]};
    return true;
}

template <class J>
bool BasicJsonFields<J>::Language(std::string_view key, Platform::SystemLanguage& out) {
    const J* v = Find(key);
    if (!v) return false;
    // A value that is not a text is treated as Unknown, so it gets the same message as an
    // unrecognised name.
    const Platform::SystemLanguage lang =
        v->is_string() ? Platform::SystemLanguageFromName(v->template get<std::string>()) : Platform::SystemLanguage::Unknown;
    if (lang == Platform::SystemLanguage::Unknown) return Fail(key, "must name a language, such as \"French\"");
    out = lang;
    return true;
}

template <class J>
const J* BasicJsonFields<J>::Array(std::string_view key, Need need) {
    const J* v = Take(key, need);
    if (!v) return nullptr;
    // Only the type is checked: an empty array is returned like a filled one, and the elements are
    // left to the caller.
    if (!v->is_array()) {
        Fail(key, "must be an array");
        return nullptr;
    }
    return v;
}

// In Log mode each unread field gets its own error; in Stop mode the first one throws. Optional
// fields must have been asked for, or passed to Ignore, to count as known.
template <class J>
void BasicJsonFields<J>::RejectUnknown() {
    if (!IsObject()) return;
    for (auto it = _value.begin(); it != _value.end(); ++it)
        if (!_read.count(it.key())) Fail(it.key(), "unknown field");
}

template <class J>
bool BasicJsonFields<J>::Fail(std::string_view key, std::string_view problem) {
    // Recorded before reporting, which may throw. The constant false lets a reader report and
    // return in one statement.
    _ok = false;
    _report.Problem(Field(key), problem);
    return false;
}

template <class J>
bool BasicJsonFields<J>::FailHere(std::string_view problem) {
    _ok = false;
    _report.Problem(_path, problem);
    return false;
}

// The member bodies live in this source file and the header declares these instantiations extern,
// so using another JSON type needs its own lines here.
template class BasicJsonFields<nlohmann::json>;
template class BasicJsonFields<nlohmann::ordered_json>;
template std::optional<nlohmann::json> JsonReport::Parse<nlohmann::json>(std::string_view);
template std::optional<nlohmann::ordered_json> JsonReport::Parse<nlohmann::ordered_json>(std::string_view);

}  // namespace Core
