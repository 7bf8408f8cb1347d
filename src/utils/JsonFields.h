#pragma once
// Reading authored JSON: every table, level and configuration file goes through here, so every
// problem has the one form "<file>: <field>: <problem>" ("upgrades.json: coin[2].upgradeCost: must
// be a whole number"; the document as a whole has no field: "t.json: must be an object").
// A file's problems go to its JsonReport, which either stops the reading at the first one or logs
// each and lets the reading go on.
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/app/SystemLanguage.h"
#include "platform/math/Vec.h"
#include "utils/EnumInfo.h"

namespace Core {

using Json = nlohmann::ordered_json;

// "<file>: <field>: <problem>", or "<file>: <problem>" when the field is empty.
std::string JsonMessage(std::string_view file, std::string_view field, std::string_view problem);
// The path of a field: "key" at the top, "path.key" below it, "path[3]" for an element.
std::string JsonPath(std::string_view path, std::string_view key);
std::string JsonPath(std::string_view path, size_t index);

// The first problem of a file read with JsonReport::Mode::Stop; what() is the whole message.
struct JsonProblem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JsonReport {
public:
    enum class Mode {
        Stop,  // the first problem throws JsonProblem
        Log,   // each problem is an error line and the reading goes on
    };
    // `file` is how messages name the file; `tag` starts every log line ("[AllData] ").
    JsonReport(std::string file, Mode mode, std::string tag = "");

    // The problem of `field` (empty: the document): thrown or logged, as the mode says.
    void Problem(std::string_view field, std::string_view problem);
    // A warning line; the reading goes on in either mode.
    void Warn(std::string_view field, std::string_view problem) const;
    // The document; a text that is not JSON is a problem of the file (so in Stop mode there is
    // always a document when this returns).
    template <class J>
    std::optional<J> Parse(std::string_view text);

    const std::string& File() const { return _file; }
    bool Ok() const { return _ok; }

private:
    std::string _file;
    Mode _mode;
    std::string _tag;
    bool _ok = true;
};

// The fields of one JSON object at `path`. A field that is absent leaves its value as it was (or,
// when required, is reported as missing); a field of the wrong type is reported and leaves its
// value as it was. Every reader answers whether it read a good value.
template <class J>
class BasicJsonFields {
public:
    enum class Need { Optional, Required };
    static constexpr Need kRequired = Need::Required;

    // Reports `value` unless it is an object.
    BasicJsonFields(JsonReport& report, const J& value, std::string path = "");

    JsonReport& Report() const { return _report; }
    const std::string& Path() const { return _path; }
    std::string Field(std::string_view key) const { return JsonPath(_path, key); }
    bool IsObject() const { return _value.is_object(); }
    bool Has(std::string_view key) const { return IsObject() && _value.contains(key); }

    // The raw value (marked as read), or none.
    const J* Find(std::string_view key);
    // The same; an absent field is reported as missing.
    const J* Require(std::string_view key);
    // A field the file may hold that nothing reads (a comment).
    void Ignore(std::string_view key) { (void)Find(key); }

    bool Bool(std::string_view key, bool& out, Need need = Need::Optional);
    // A whole number that fits an int.
    bool Int(std::string_view key, int& out, Need need = Need::Optional);
    // A number that stays finite as a float.
    bool Float(std::string_view key, float& out, Need need = Need::Optional);
    // The same, greater than 0.
    bool Positive(std::string_view key, float& out, Need need = Need::Optional);
    bool String(std::string_view key, std::string& out, Need need = Need::Optional);
    // Three numbers.
    bool Point(std::string_view key, Platform::Vec3& out, Need need = Need::Optional);
    bool Language(std::string_view key, Platform::SystemLanguage& out);
    // An array (none when absent or of another type).
    const J* Array(std::string_view key, Need need = Need::Optional);
    // By member name.
    template <class E>
    bool Enum(std::string_view key, E& out) {
        const J* v = Find(key);
        if (!v) return false;
        if (!v->is_string()) return Fail(key, "must be the name of a member of its list");
        const auto e = EnumFromName<E>(v->template get<std::string>());
        if (!e) return Fail(key, "names no known member: \"" + v->template get<std::string>() + "\"");
        out = *e;
        return true;
    }

    // Reports every field no reader asked for (a misspelt name would silently keep a default).
    void RejectUnknown();
    // A problem of the field `key` ("a.b" reaches below it); always false.
    bool Fail(std::string_view key, std::string_view problem);
    // A problem of this object as a whole; always false.
    bool FailHere(std::string_view problem);
    // No problem was reported for this object.
    bool Ok() const { return _ok; }

private:
    const J* Take(std::string_view key, Need need);

    JsonReport& _report;
    const J& _value;
    std::string _path;
    std::set<std::string, std::less<>> _read;
    bool _ok = true;
};

using JsonFields = BasicJsonFields<Json>;

extern template class BasicJsonFields<nlohmann::json>;
extern template class BasicJsonFields<nlohmann::ordered_json>;
extern template std::optional<nlohmann::json> JsonReport::Parse<nlohmann::json>(std::string_view);
extern template std::optional<nlohmann::ordered_json> JsonReport::Parse<nlohmann::ordered_json>(std::string_view);

}  // namespace Core
