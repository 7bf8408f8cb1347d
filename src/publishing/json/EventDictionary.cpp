/*
 * Stores entries in a vector and writes them as JSON by recursion. The Add overloads reduce their
 * argument to one of the Value alternatives and go through Put, the one place that appends.
 * AppendJson visits each value with ValueWriter, which calls back into AppendJson for a nested
 * map.
 */
#include "publishing/json/EventDictionary.h"

#include <charconv>
#include <stdexcept>

#include "publishing/events/Event.h"
#include "publishing/json/JsonFloat.h"

namespace ScriptsCore::Tools::Events {
namespace {

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    Event::AppendEscaped(out, text);
    out += '"';
}

struct ValueWriter {
    std::string& out;
    void operator()(std::nullptr_t) const { out += "null"; }
    void operator()(bool b) const { out += b ? "true" : "false"; }
    void operator()(std::int64_t v) const {
        // The longest value, -9223372036854775808, takes 20 characters. to_chars adds no
        // terminator, so the length comes from the end it returns.
        char digits[24];
        out.append(digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, v).ptr - digits));
    }
    void operator()(float v) const { JsonFloat::Append(out, v); }
    void operator()(const std::string& s) const { AppendString(out, s); }
    void operator()(const std::shared_ptr<const EventDictionary>& map) const {
        if (map) map->AppendJson(out);
        else out += "null";
    }
};

}  // namespace

EventDictionary& EventDictionary::Put(std::string_view key, Value value) {
    // The search comes before the append, so a rejected key leaves the map unchanged.
    if (Find(key)) throw std::invalid_argument("[EventDictionary] the key is already there: " + std::string(key));
    _entries.push_back({std::string(key), std::move(value)});
    return *this;
}

EventDictionary& EventDictionary::Add(std::string_view key, std::nullptr_t) { return Put(key, nullptr); }
EventDictionary& EventDictionary::Add(std::string_view key, bool value) { return Put(key, value); }
EventDictionary& EventDictionary::Add(std::string_view key, float value) { return Put(key, value); }
EventDictionary& EventDictionary::Add(std::string_view key, std::string_view value) { return Put(key, std::string(value)); }

EventDictionary& EventDictionary::Add(std::string_view key, const char* value) {
    // A null pointer must be caught here, since std::string cannot be built from one.
    return value ? Put(key, std::string(value)) : Put(key, nullptr);
}

EventDictionary& EventDictionary::Add(std::string_view key, const std::optional<std::string_view>& value) {
    return value ? Put(key, std::string(*value)) : Put(key, nullptr);
}

EventDictionary& EventDictionary::Add(std::string_view key, const EventDictionary* value) {
    if (!value) return Put(key, nullptr);
    // The copy is taken now, so later changes to the caller's map do not reach this entry.
    return Put(key, std::make_shared<const EventDictionary>(*value));
}

// The result points into _entries and holds until the next Add or Clear, which may move or destroy
// the entry.
const EventDictionary::Value* EventDictionary::Find(std::string_view key) const {
    for (const Entry& e : _entries)
        if (e.key == key) return &e.value;
    return nullptr;
}

void EventDictionary::AppendJson(std::string& out) const {
    out += '{';
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (i) out += ',';
        AppendString(out, _entries[i].key);
        out += ':';
        std::visit(ValueWriter{out}, _entries[i].value);
    }
    out += '}';
}

std::string EventDictionary::ToJson() const {
    std::string out;
    AppendJson(out);
    return out;
}

}  // namespace ScriptsCore::Tools::Events
