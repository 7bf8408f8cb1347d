/*
 * Builds events and makes sure no key occurs twice across the three kinds of field. The builder
 * refuses a repeated key at each put, and the Event constructor checks the whole set again, so
 * events made from decoded maps meet the same rule. The constructor then writes the JSON once for
 * later use.
 */
#include "publishing/events/Event.h"

#include <algorithm>
#include <stdexcept>

#include "publishing/events/EventFieldNames.h"

namespace ScriptsCore::Tools::Events {
namespace {

constexpr std::string_view kShouldNotBeNull = "Should not be null";
constexpr std::string_view kKeyAlreadyPut = "Key already put: ";
constexpr std::string_view kTwoTimesTheSameKey = "Two times the same key: ";

[[noreturn]] void Fail(std::string_view message, std::string_view detail = {}) {
    throw std::invalid_argument(std::string(message) + std::string(detail));
}

// The views collected in keys point into the maps, so the maps must outlive the list. The search
// is linear: 10 distinct fields cost 45 comparisons.
template <class Map>
void AddKeys(const Map& map, std::vector<std::string_view>& keys) {
    for (const auto& [key, value] : map) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) Fail(kTwoTimesTheSameKey, key);
        keys.push_back(key);
    }
}

}  // namespace

Event::Event(StringMap stringFields, BooleanMap booleanFields, LongMap longFields)
    : _stringFields(std::move(stringFields)), _booleanFields(std::move(booleanFields)), _longFields(std::move(longFields)) {
    // The order matters: a bad event throws before any JSON is written, and WriteJson needs the
    // full room ready because it writes through a bare pointer.
    EnsureValidEvent();
    _json.resize(ComputeJsonSize());
    WriteJson(_json.data());
}

void Event::EnsureValidEvent() const {
    // Lists of pairs, unlike maps, could hold a key twice even within one kind; that is refused too.
    std::vector<std::string_view> keys;
    keys.reserve(_stringFields.size() + _booleanFields.size() + _longFields.size());
    AddKeys(_stringFields, keys);
    AddKeys(_booleanFields, keys);
    AddKeys(_longFields, keys);
}

// The view points into this event and must not outlive it. An absent field and one holding empty
// text give the same result.
std::string_view Event::FindString(std::string_view key) const {
    for (const auto& [k, v] : _stringFields)
        if (k == key) return v;
    return {};
}

std::string_view Event::EventType() const { return FindString(EventFieldNames::kEventType); }
std::string_view Event::Value() const { return FindString(EventFieldNames::kValue); }

Event::Builder::Builder(std::optional<std::string_view> eventType, std::optional<std::string_view> eventValue) {
    if (!eventType || !eventValue) Fail(kShouldNotBeNull);
    Put(EventFieldNames::kEventType, eventType);
    Put(EventFieldNames::kValue, eventValue);
}

std::string Event::Builder::CheckNewKey(std::optional<std::string_view> name) const {
    if (!name) Fail(kShouldNotBeNull);
    if (std::find(_keys.begin(), _keys.end(), *name) != _keys.end()) Fail(kKeyAlreadyPut, *name);
    return std::string(*name);
}

Event::Builder& Event::Builder::Put(std::optional<std::string_view> name, std::optional<std::string_view> value) {
    if (!name || !value) Fail(kShouldNotBeNull);
    std::string key = CheckNewKey(name);
    // The key is copied here before the next line moves it away.
    _keys.push_back(key);
    _stringFields.emplace_back(std::move(key), std::string(*value));
    return *this;
}

// Without this overload a string literal would go to the bool one, since pointer to bool is a
// built-in conversion and string_view is not, and would be stored as true.
Event::Builder& Event::Builder::Put(std::optional<std::string_view> name, const char* value) {
    return Put(name, value ? std::optional<std::string_view>(value) : std::nullopt);
}

Event::Builder& Event::Builder::Put(std::optional<std::string_view> name, bool value) {
    std::string key = CheckNewKey(name);
    _keys.push_back(key);
    _booleanFields.emplace_back(std::move(key), value);
    return *this;
}

Event::Builder& Event::Builder::Put(std::optional<std::string_view> name, std::int64_t value) {
    std::string key = CheckNewKey(name);
    _keys.push_back(key);
    _longFields.emplace_back(std::move(key), value);
    return *this;
}

Event Event::Builder::Build() const& { return Event(_stringFields, _booleanFields, _longFields); }

Event Event::Builder::Build() && {
    // The fields are moved out below, so the key list is emptied to match.
    _keys.clear();
    return Event(std::move(_stringFields), std::move(_booleanFields), std::move(_longFields));
}

}  // namespace ScriptsCore::Tools::Events
