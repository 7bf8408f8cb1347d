#pragma once
// The fields of one authored JSON entry, with their types checked. Every problem is one error line
// that names the file, the entry and what is wrong.
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/app/SystemLanguage.h"
#include "utils/EnumInfo.h"

namespace Core {

using Json = nlohmann::ordered_json;

// The fields of one JSON object. Absent fields keep the value they had; a field of the wrong type
// is reported and ignored.
class JsonFields {
public:
    // `where` starts every error line, for example "[AllData] gamestats.json entry 5".
    JsonFields(const Json& entry, std::string where);

    void Bool(const char* key, bool& out);
    void Int(const char* key, int& out);
    void Float(const char* key, float& out);
    void String(const char* key, std::string& out);
    void Language(const char* key, Platform::SystemLanguage& out);
    // By member name.
    template <class E>
    void Enum(const char* key, E& out) {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_string()) return Fail(key, "must be the name of a member of its list");
        if (auto e = EnumFromName<E>(v->get<std::string>())) out = *e;
        else Fail(key, "names no known member: \"" + v->get<std::string>() + "\"");
    }
    // The raw value (marked as read), or none.
    const Json* Find(const char* key);
    // Reports every field that no reader asked for (a misspelt name would silently keep a default).
    void RejectUnknown();
    void Fail(std::string_view key, const std::string& what);
    bool Ok() const { return _ok; }
    const std::string& Where() const { return _where; }

private:
    const Json& _entry;
    std::string _where;
    std::set<std::string, std::less<>> _read;
    bool _ok = true;
};

}  // namespace Core
