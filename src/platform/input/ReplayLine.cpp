/*
 * Converts one input event to a line of JSON and back, with one table tying each event type to its
 * written name and to the kind of fields it carries. Writing looks a type up by enum value,
 * reading looks it up by name, and both then switch on the same field kind, so the two directions
 * must change together. Reading goes through a small checked reader that stops at the first bad
 * field and leaves the reason in the caller's error string.
 */
#include "platform/input/ReplayLine.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <nlohmann/json.hpp>

namespace Platform::ReplayLine {
namespace {

using Json = nlohmann::json;
// Written in a fixed field order so files read naturally and diff cleanly.
using OrderedJson = nlohmann::ordered_json;

enum class Payload { Pointer, Touch, Key, Wheel };

struct TypeInfo {
    InputEventType type;
    std::string_view name;
    Payload payload;
};

// A type without a row here passes in neither direction: Format returns an empty string for it and
// Parse reports an unknown type. The array size is spelled out, so a tenth row also needs the
// count raised.
constexpr std::array<TypeInfo, 9> Types{{
    {InputEventType::PointerDown, "down", Payload::Pointer},
    {InputEventType::PointerMove, "move", Payload::Pointer},
    {InputEventType::PointerUp, "up", Payload::Pointer},
    {InputEventType::TouchDown, "touch_down", Payload::Touch},
    {InputEventType::TouchMove, "touch_move", Payload::Touch},
    {InputEventType::TouchUp, "touch_up", Payload::Touch},
    {InputEventType::KeyDown, "key_down", Payload::Key},
    {InputEventType::KeyUp, "key_up", Payload::Key},
    {InputEventType::Wheel, "wheel", Payload::Wheel},
}};

// The pointer refers to the constant table and stays valid for the whole run; null means no row
// matched.
const TypeInfo* FindType(InputEventType type) {
    for (const TypeInfo& t : Types)
        if (t.type == type) return &t;
    return nullptr;
}

const TypeInfo* FindType(std::string_view name) {
    for (const TypeInfo& t : Types)
        if (t.name == name) return &t;
    return nullptr;
}

// Whole pixels are the common case and are written as integers; anything else keeps full precision.
OrderedJson Number(float v) {
    // The bound keeps the cast inside int64 range and sends infinity to the branch below. 540.0f
    // is written as 540, while 0.1f becomes 0.10000000149011612, which Fields::Float turns back
    // into the same float.
    if (std::trunc(v) == v && std::fabs(v) < 1e15f) return static_cast<int64_t>(v);
    return static_cast<double>(v);
}

// Reads the fields of one line's object; the first failure is kept in `error`.
class Fields {
public:
    // Both arguments are held by reference, so the object and the string must outlive the reader.
    Fields(const Json& object, std::string& error) : _object(object), _error(error) {}

    // Leaves `out` untouched on failure. 12.0 is refused because it is stored as floating point,
    // and 3000000000 because it is above the int maximum of 2147483647.
    bool Int(const char* name, int& out) {
        const Json* v = Find(name);
        if (!v) return false;
        constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        // Non-negative integers are stored unsigned and may exceed int64's range.
        const bool fits = v->is_number_unsigned() ? v->get<uint64_t>() <= static_cast<uint64_t>(hi)
                                                  : v->is_number_integer() && v->get<int64_t>() >= lo && v->get<int64_t>() <= hi;
        if (!fits) return Fail(name, "must be a whole number in int range");
        out = static_cast<int>(v->get<int64_t>());
        return true;
    }

    // Integers are accepted too, since Number writes whole pixels that way.
    bool Float(const char* name, float& out) {
        const Json* v = Find(name);
        if (!v) return false;
        // Out-of-range doubles cannot be converted to float safely.
        if (!v->is_number() || !std::isfinite(v->get<double>()) ||
            std::fabs(v->get<double>()) > static_cast<double>(std::numeric_limits<float>::max()))
            return Fail(name, "must be a finite number");
        out = static_cast<float>(v->get<double>());
        return true;
    }

    bool String(const char* name, std::string& out) {
        const Json* v = Find(name);
        if (!v) return false;
        if (!v->is_string()) return Fail(name, "must be a string");
        out = v->get<std::string>();
        return true;
    }

    // Overwrites whatever is stored, so the first failure survives only because callers stop at
    // the first false.
    bool Fail(std::string_view what) {
        _error = what;
        return false;
    }

private:
    // The pointer refers into the parsed object. Null means the error text is already set, so
    // callers just return false.
    const Json* Find(const char* name) {
        const auto it = _object.find(name);
        if (it == _object.end()) {
            Fail(std::string("missing \"") + name + "\"");
            return nullptr;
        }
        return &*it;
    }

    bool Fail(const char* name, const char* what) { return Fail(std::string("\"") + name + "\" " + what); }

    const Json& _object;
    std::string& _error;
};

// May leave `e` partly filled on failure, for instance a touch with its id but no y; Parse then
// drops the whole event.
bool ReadPayload(Fields& fields, Payload payload, InputEvent& e) {
    switch (payload) {
        case Payload::Touch:
            if (!fields.Int("id", e.finger)) return false;
            [[fallthrough]];
        case Payload::Pointer: return fields.Float("x", e.position.x) && fields.Float("y", e.position.y);
        case Payload::Key: {
            std::string name;
            if (!fields.String("key", name)) return false;
            const auto key = KeyFromName(name);
            if (!key) return fields.Fail("unknown key \"" + name + "\"");
            e.key = *key;
            return true;
        }
        case Payload::Wheel: return fields.Float("delta", e.wheel);
    }
    return false;
}

}  // namespace

std::string Format(const TimedInputEvent& timed) {
    const InputEvent& e = timed.event;
    const TypeInfo* info = FindType(e.type);
    if (!info) return {};
    OrderedJson j;
    j["frame"] = timed.frame;
    j["type"] = info->name;
    switch (info->payload) {
        // A touch is a pointer position plus a finger id, so it carries on to write x and y as
        // well.
        case Payload::Touch: j["id"] = e.finger; [[fallthrough]];
        case Payload::Pointer:
            j["x"] = Number(e.position.x);
            j["y"] = Number(e.position.y);
            break;
        case Payload::Key: j["key"] = KeyName(e.key); break;
        case Payload::Wheel: j["delta"] = Number(e.wheel); break;
    }
    // Without an indent argument the object stays on one line, which the one-event-per-line format
    // depends on. No newline is appended.
    return j.dump();
}

std::optional<TimedInputEvent> Parse(std::string_view line, std::string& error) {
    // With exceptions off, bad syntax gives a discarded value instead of a throw. Valid JSON that
    // is not an object, such as [1], is refused by the same check.
    const Json j = Json::parse(line.begin(), line.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Fields fields(j, error);
    TimedInputEvent timed;
    std::string typeName;
    // The frame is read first, so a line lacking both fields reports the frame. Fields nobody asks
    // for are ignored.
    if (!fields.Int("frame", timed.frame) || !fields.String("type", typeName)) return std::nullopt;
    if (timed.frame < 0) {
        fields.Fail("\"frame\" must not be negative");
        return std::nullopt;
    }
    const TypeInfo* info = FindType(typeName);
    if (!info) {
        fields.Fail("unknown type \"" + typeName + "\"");
        return std::nullopt;
    }
    timed.event.type = info->type;
    if (!ReadPayload(fields, info->payload, timed.event)) return std::nullopt;
    return timed;
}

}  // namespace Platform::ReplayLine
