#pragma once
// Checked reading of the music files' JSON: every wrong value names its field by path
// ("tracks[0].notes[3].midi") and what is wrong with it.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace MusicTool::Scripts::Data {

using Json = nlohmann::ordered_json;

// Thrown by the readers below; the file readers turn it into one "<file>: <field>: <problem>" line.
struct FieldError : std::runtime_error {
    FieldError(std::string field_, const std::string& problem_)
        : std::runtime_error(field_ + ": " + problem_), field(std::move(field_)), problem(problem_) {}
    std::string field;
    std::string problem;
};

std::string FieldPath(std::string_view parent, std::string_view key);
std::string ItemPath(std::string_view parent, size_t index);

// The object at `path`, holding no key outside `known` when `known` is not empty.
const Json& RequireObject(const Json& value, const std::string& path, std::initializer_list<const char*> known = {});
// The member `key` of `object`; FieldError when it is missing.
const Json& Member(const Json& object, const std::string& path, const char* key);
// The member, or null when it is absent.
const Json* OptionalMember(const Json& object, const char* key);

double Number(const Json& value, const std::string& path);
double NonNegative(const Json& value, const std::string& path);
// A number from 0 to 1.
double Fraction(const Json& value, const std::string& path);
int Integer(const Json& value, const std::string& path);
bool Boolean(const Json& value, const std::string& path);
std::string Text(const Json& value, const std::string& path);
const Json& Array(const Json& value, const std::string& path);

// The document in `text`; FieldError with an empty field when it is not JSON (or holds a number
// no double can hold).
Json ParseDocument(const std::string& text);

}  // namespace MusicTool::Scripts::Data
