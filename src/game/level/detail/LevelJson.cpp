/*
 * Turns JSON values into checked numbers, texts, vectors and colours, and throws a
 * LevelFileProblem with the field's path at the first value that does not fit. A JsonObject checks
 * its keys on construction, and its getters then look up, type-check and convert one field each.
 * The getters with a fallback use it only when the key is absent; a present but wrong value still
 * fails. JsonObject refers to the JSON without copying it, so the parsed document must outlive it.
 */
#include "game/level/detail/LevelJson.h"

#include <cmath>
#include <cstdint>

namespace CustomGame::LevelDetail {

using Platform::Vec3;

namespace {

float FiniteNumber(const Json& v, const std::string& field) {
    if (!v.is_number()) Fail(field, "must be a number");
    // Finiteness is tested after narrowing: 1e39 is a valid double but too large for a float.
    const auto f = static_cast<float>(v.get<double>());
    if (!std::isfinite(f)) Fail(field, "must be a finite number");
    return f;
}

Vec3 Vector(const Json& v, const std::string& field) {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        Fail(field, "must be an array of 3 numbers");
    return {FiniteNumber(v[0], field), FiniteNumber(v[1], field), FiniteNumber(v[2], field)};
}

// The array is static because List hands out a reference, which must stay valid after the call.
const Json& EmptyArray() {
    static const Json empty = Json::array();
    return empty;
}

}  // namespace

// Since this never returns, callers go on to use the value right after their check.
void Fail(std::string field, std::string problem) { throw LevelFileProblem{std::move(field), std::move(problem)}; }

// "ground[2]" and "layer" give "ground[2].layer"; an empty path gives just "layer", without a
// leading dot.
std::string Join(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

std::string Indexed(std::string_view path, size_t index) { return std::string(path) + "[" + std::to_string(index) + "]"; }

// Unknown keys are refused because a misspelled optional field would otherwise silently take its
// fallback. The object test has to come first, as the loop reads keys.
JsonObject::JsonObject(const Json& value, std::string path, std::initializer_list<std::string_view> known)
    : _value(value), _path(std::move(path)) {
    if (!_value.is_object()) Fail(_path, _path.empty() ? "the document must be an object" : "must be an object");
    for (auto it = _value.begin(); it != _value.end(); ++it) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || it.key() == k;
        if (!ok) Fail(Field(it.key()), "unknown field");
    }
}

// A key holding null counts as present, so it does not get the fallback but fails the type check
// of its getter.
const Json* JsonObject::Find(std::string_view key) const {
    auto it = _value.find(key);
    return it == _value.end() ? nullptr : &*it;
}

const Json& JsonObject::Require(std::string_view key) const {
    const Json* v = Find(key);
    if (!v) Fail(Field(key), "missing");
    return *v;
}

std::string JsonObject::Text(std::string_view key) const {
    const Json& v = Require(key);
    if (!v.is_string()) Fail(Field(key), "must be a text");
    return v.get<std::string>();
}

std::string JsonObject::Text(std::string_view key, std::string fallback) const {
    return Find(key) ? Text(key) : std::move(fallback);
}

float JsonObject::Number(std::string_view key) const { return FiniteNumber(Require(key), Field(key)); }

float JsonObject::Number(std::string_view key, float fallback) const { return Find(key) ? Number(key) : fallback; }

float JsonObject::Positive(std::string_view key) const {
    const float v = Number(key);
    if (!(v > 0)) Fail(Field(key), "must be greater than 0");
    return v;
}

float JsonObject::Positive(std::string_view key, float fallback) const { return Find(key) ? Positive(key) : fallback; }

int JsonObject::Integer(std::string_view key) const {
    const Json& v = Require(key);
    // A number written as 3.0 is parsed as floating point and refused here, even though its value
    // is whole.
    if (!v.is_number_integer()) Fail(Field(key), "must be a whole number");
    // Reading 64 bits first lets 3000000000 be refused by the range test instead of being changed
    // by the narrowing to int.
    const auto x = v.get<int64_t>();
    if (x < INT32_MIN || x > INT32_MAX) Fail(Field(key), "is out of range");
    return static_cast<int>(x);
}

Vec3 JsonObject::Point(std::string_view key) const { return Vector(Require(key), Field(key)); }

Vec3 JsonObject::Point(std::string_view key, Vec3 fallback) const { return Find(key) ? Point(key) : fallback; }

std::optional<Vec3> JsonObject::OptionalPoint(std::string_view key) const {
    if (!Find(key)) return std::nullopt;
    return Point(key);
}

Vec3 JsonObject::Size(std::string_view key) const {
    const Vec3 s = Point(key);
    if (!(s.x > 0 && s.y > 0 && s.z > 0)) Fail(Field(key), "every edge must be greater than 0");
    return s;
}

Platform::Color JsonObject::Colour(std::string_view key, Platform::Color fallback) const {
    const Json* v = Find(key);
    if (!v) return fallback;
    const std::string field = Field(key);
    const char* shape = "must be an array of 3 or 4 numbers from 0 to 1";
    if (!v->is_array() || (v->size() != 3 && v->size() != 4)) Fail(field, shape);
    // Alpha starts at 1, so a colour of three numbers is opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number()) Fail(field, shape);
        c[i] = static_cast<float>((*v)[i].get<double>());
        // Out-of-range components are refused, not clamped, so a colour written on a 0 to 255
        // scale is reported.
        if (!(c[i] >= 0 && c[i] <= 1)) Fail(field, shape);
    }
    return {c[0], c[1], c[2], c[3]};
}

const Json& JsonObject::List(std::string_view key, bool required) const {
    const Json* v = required ? &Require(key) : Find(key);
    // Only an optional list gets here absent, as Require has already failed for a required one.
    // The empty array lets callers loop without a special case.
    if (!v) return EmptyArray();
    if (!v->is_array()) Fail(Field(key), "must be an array");
    return *v;
}

}  // namespace CustomGame::LevelDetail
