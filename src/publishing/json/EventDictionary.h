#pragma once
// The small ordered map behind the "value" of an event, and its compact JSON: members in the
// order they were added, no whitespace; texts as JSON strings, integers in full, floats as
// JsonFloat writes them, booleans as true / false, an absent text or map as null, a map as a
// nested object under the same rules.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace ScriptsCore::Tools::Events {

class EventDictionary {
public:
    using Value = std::variant<std::nullptr_t, bool, std::int64_t, float, std::string, std::shared_ptr<const EventDictionary>>;
    struct Entry {
        std::string key;
        Value value;
    };

    // Each fails (std::invalid_argument) when the key is already there: a JSON object names a
    // member once.
    EventDictionary& Add(std::string_view key, std::nullptr_t);
    EventDictionary& Add(std::string_view key, bool value);
    EventDictionary& Add(std::string_view key, float value);
    EventDictionary& Add(std::string_view key, std::string_view value);
    EventDictionary& Add(std::string_view key, const std::string& value) { return Add(key, std::string_view(value)); }
    EventDictionary& Add(std::string_view key, const char* value);  // null: absent
    EventDictionary& Add(std::string_view key, const std::optional<std::string_view>& value);
    EventDictionary& Add(std::string_view key, const EventDictionary* value);  // copied; null: absent
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) EventDictionary& Add(std::string_view key, T value) {
        return Put(key, static_cast<std::int64_t>(value));
    }

    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }
    size_t Size() const { return _entries.size(); }
    const std::vector<Entry>& Entries() const { return _entries; }
    // Null when absent.
    const Value* Find(std::string_view key) const;

    std::string ToJson() const;
    void AppendJson(std::string& out) const;

private:
    EventDictionary& Put(std::string_view key, Value value);

    std::vector<Entry> _entries;
};

}  // namespace ScriptsCore::Tools::Events
