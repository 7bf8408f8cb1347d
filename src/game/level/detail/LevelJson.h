#pragma once
// Reading the fields of a level file. A problem stops the reading with the path of the field
// ("ground[2].layer") and what is wrong with it; the level file turns that into its error.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/math/Vec.h"

namespace CustomGame::LevelDetail {

using Json = nlohmann::json;

struct LevelFileProblem {
    std::string field;  // empty: the file as a whole
    std::string problem;
};

[[noreturn]] void Fail(std::string field, std::string problem);

// "field" of the document, "path.field" below it.
std::string Join(std::string_view path, std::string_view key);
std::string Indexed(std::string_view path, size_t index);

// The fields of one JSON object at `path` (empty for the document itself).
class JsonObject {
public:
    // Fails unless `value` is an object and every key it holds is one of `known`.
    JsonObject(const Json& value, std::string path, std::initializer_list<std::string_view> known);

    const std::string& Path() const { return _path; }
    std::string Field(std::string_view key) const { return Join(_path, key); }
    bool Has(std::string_view key) const { return _value.contains(key); }
    const Json* Find(std::string_view key) const;
    const Json& Require(std::string_view key) const;

    std::string Text(std::string_view key) const;
    std::string Text(std::string_view key, std::string fallback) const;
    float Number(std::string_view key) const;
    float Number(std::string_view key, float fallback) const;
    float Positive(std::string_view key) const;
    float Positive(std::string_view key, float fallback) const;
    int Integer(std::string_view key) const;
    Platform::Vec3 Point(std::string_view key) const;
    Platform::Vec3 Point(std::string_view key, Platform::Vec3 fallback) const;
    std::optional<Platform::Vec3> OptionalPoint(std::string_view key) const;
    // Every edge greater than 0.
    Platform::Vec3 Size(std::string_view key) const;
    Platform::Color Colour(std::string_view key, Platform::Color fallback) const;
    // An array (empty when absent and not required).
    const Json& List(std::string_view key, bool required) const;

private:
    const Json& _value;
    std::string _path;
};

}  // namespace CustomGame::LevelDetail
