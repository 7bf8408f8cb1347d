#pragma once
// One analytics event on its way to the event service: a flat record of text, boolean and 64-bit
// integer fields, each kind kept in the order it was put. Immutable once built.
//
// JSON: text fields first, then booleans, then integers, in put order, no whitespace. Keys and
// text values are written as JSON strings: backslash, double quote and control characters are
// escaped and malformed UTF-8 becomes U+FFFD, so a batch is always one valid JSON document and a
// value that holds a JSON document of its own keeps its own escapes. Text without backslashes,
// control characters or malformed UTF-8 comes out with only its double quotes escaped.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ScriptsCore::Tools::Events {

class Event {
public:
    using StringMap = std::vector<std::pair<std::string, std::string>>;
    using BooleanMap = std::vector<std::pair<std::string, bool>>;
    using LongMap = std::vector<std::pair<std::string, std::int64_t>>;

    class Builder;

    // An event from maps made elsewhere (the event file). Fails with "Two times the same key: "
    // and the key when a key is in two maps or twice in one.
    Event(StringMap stringFields, BooleanMap booleanFields, LongMap longFields);

    const StringMap& StringFields() const { return _stringFields; }
    const BooleanMap& BooleanFields() const { return _booleanFields; }
    const LongMap& LongFields() const { return _longFields; }
    // The "event_type" and "value" text fields; empty when absent.
    std::string_view EventType() const;
    std::string_view Value() const;

    static std::string ToJson(const Event& event);
    static std::string ToJson(std::span<const Event> events);
    // The same document from events held elsewhere (a batch picked from several lists).
    static std::string ToJson(std::span<const Event* const> events);
    static std::string EscapeQuote(std::string_view text);

    void AppendJson(std::string& out) const { out += _json; }
    static void AppendEscaped(std::string& out, std::string_view text);
    // Written once, when the event is made: an event never changes, and a batch (sent again
    // after a failure, maybe) is then only these texts put together.
    const std::string& Json() const { return _json; }

    bool operator==(const Event& other) const {
        return _stringFields == other._stringFields && _booleanFields == other._booleanFields && _longFields == other._longFields;
    }

private:
    void EnsureValidEvent() const;
    size_t ComputeJsonSize() const;
    // Writes the JSON at `out`, which has ComputeJsonSize() bytes of room; returns the end.
    char* WriteJson(char* out) const;
    std::string_view FindString(std::string_view key) const;

    StringMap _stringFields;
    BooleanMap _booleanFields;
    LongMap _longFields;
    std::string _json;
};

// Puts fields one by one, refusing a key put before under any kind, then builds the event. The
// event owns copies: changing the builder later does not change it. A failed put changes nothing.
class Event::Builder {
public:
    // Fails with "Should not be null" when either is absent; puts "event_type", then "value".
    Builder(std::optional<std::string_view> eventType, std::optional<std::string_view> eventValue);

    Builder& Put(std::optional<std::string_view> name, std::optional<std::string_view> value);
    Builder& Put(std::optional<std::string_view> name, const char* value);  // a null value is absent
    Builder& Put(std::optional<std::string_view> name, bool value);
    Builder& Put(std::optional<std::string_view> name, std::int64_t value);
    // The counters and indices callers have go in as 64-bit integers.
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, std::int64_t> &&
             (std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t))) Builder& Put(std::optional<std::string_view> name,
                                                                                     T value) {
        return Put(name, static_cast<std::int64_t>(value));
    }

    Event Build() const&;
    // Moves the fields into the event instead of copying them.
    Event Build() &&;

private:
    std::string CheckNewKey(std::optional<std::string_view> name) const;

    std::vector<std::string> _keys;
    StringMap _stringFields;
    BooleanMap _booleanFields;
    LongMap _longFields;
};

}  // namespace ScriptsCore::Tools::Events
