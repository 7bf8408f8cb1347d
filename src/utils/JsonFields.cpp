#include "utils/JsonFields.h"

#include <cstdint>

#include "platform/log/Log.h"

namespace Core {

JsonFields::JsonFields(const Json& entry, std::string where) : _entry(entry), _where(std::move(where)) {
    if (!_entry.is_object()) {
        _ok = false;
        Platform::Log::Error(_where + ": must be an object");
    }
}

const Json* JsonFields::Find(const char* key) {
    if (!_entry.is_object()) return nullptr;
    auto it = _entry.find(key);
    if (it == _entry.end()) return nullptr;
    _read.insert(key);
    return &*it;
}

void JsonFields::Fail(std::string_view key, const std::string& what) {
    _ok = false;
    Platform::Log::Error(_where + ": field \"" + std::string(key) + "\" " + what);
}

void JsonFields::Bool(const char* key, bool& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_boolean()) return Fail(key, "must be true or false");
    out = v->get<bool>();
}

void JsonFields::Int(const char* key, int& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_number_integer()) return Fail(key, "must be a whole number");
    const auto x = v->get<long long>();
    if (x < INT32_MIN || x > INT32_MAX) return Fail(key, "is out of range");
    out = static_cast<int>(x);
}

void JsonFields::Float(const char* key, float& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_number()) return Fail(key, "must be a number");
    out = v->get<float>();
}

void JsonFields::String(const char* key, std::string& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_string()) return Fail(key, "must be a text");
    out = v->get<std::string>();
}

void JsonFields::Language(const char* key, Platform::SystemLanguage& out) {
    const Json* v = Find(key);
    if (!v) return;
    const Platform::SystemLanguage lang =
        v->is_string() ? Platform::SystemLanguageFromName(v->get<std::string>()) : Platform::SystemLanguage::Unknown;
    if (lang == Platform::SystemLanguage::Unknown) return Fail(key, "must name a language, such as \"French\"");
    out = lang;
}

void JsonFields::RejectUnknown() {
    if (!_entry.is_object()) return;
    for (auto it = _entry.begin(); it != _entry.end(); ++it)
        if (!_read.count(it.key())) Fail(it.key(), "is not a known field");
}

}  // namespace Core
