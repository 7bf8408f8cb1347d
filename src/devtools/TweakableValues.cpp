/*
 * Converts the value of a tweakable field to text and a tester's text back to a value, choosing
 * the conversion by the field's type. Enumerations are tested first, through their member table;
 * other types are compared one by one. Number and Bool do the strict reading and throw on bad
 * text, which Parse passes on to its caller, while the two step functions catch it and start from
 * 0.
 */
#include "devtools/TweakableValues.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Core::TweakableValues {
namespace {

using Platform::FieldInfo;
using GameObject = Platform::Ref<Platform::SceneObject>;

// The result is a view into the caller's text, so that text must outlive it. " 12 " has its first
// character at 1 and its last at 2, giving a length of 2; a text of spaces gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::invalid_argument NotA(const std::string& type, const std::string& text) {
    return std::invalid_argument("\"" + text + "\" is not a valid " + type);
}

// The whole text (spaces around it aside) must be the number; a leading '+' is allowed.
template <class T>
T Number(const std::string& text, const std::string& type) {
    std::string_view t = Trimmed(text);
    // std::from_chars does not take a leading plus, so it is dropped here. The check of the next
    // character keeps "+-5" from being read as -5, and a lone "+" stays and is rejected.
    if (t.size() > 1 && t[0] == '+' && t[1] != '-' && t[1] != '+') t.remove_prefix(1);
    T value{};
    // Reads independently of the locale, so the decimal separator is a point on every device. For
    // an unsigned type a minus sign does not parse: "-1" as a uint is invalid, not out of range.
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (error == std::errc::result_out_of_range) throw std::out_of_range("\"" + text + "\" is out of the range of " + type);
    // from_chars stops at the first character it cannot use and still reports success, so
    // comparing `end` with the end of the text is what rejects "12abc".
    if (error != std::errc() || end != t.data() + t.size() || t.empty()) throw NotA(type, text);
    return value;
}

bool Bool(const std::string& text) {
    std::string t(Trimmed(text));
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true") return true;
    if (t == "false") return false;
    throw NotA("bool", text);
}

template <class T>
std::string Shortest(T value) {
    // The shortest form of a double takes at most 24 characters, so 64 cannot run out and the
    // result's error code is not checked.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

template <class T>
bool Is(const FieldInfo& field) {
    return field.ValueType() == std::type_index(typeid(T));
}

}  // namespace

const std::map<std::type_index, std::string>& TypesDict() {
    static const std::map<std::type_index, std::string> types{
        {typeid(int32_t), "int"}, {typeid(uint32_t), "uint"},      {typeid(int64_t), "long"},  {typeid(float), "float"},
        {typeid(bool), "bool"},   {typeid(std::string), "string"}, {typeid(double), "double"}, {typeid(GameObject), "gameObject"},
    };
    return types;
}

std::string FieldTypeStr(const FieldInfo& field) {
    // Must come before the table lookup, because enumeration types are not in the table. A type
    // missing from both gives an empty name, which IsSupported reads as a no.
    if (field.Enumeration()) return "enum";
    const auto& types = TypesDict();
    const auto found = types.find(field.ValueType());
    return found == types.end() ? std::string() : found->second;
}

bool IsSupported(const FieldInfo& field) { return !FieldTypeStr(field).empty(); }

std::string ToText(const FieldInfo& field, const std::any& value) {
    if (const Platform::EnumMembers* members = field.Enumeration()) {
        const auto index = members->IndexOf(value);
        // A value that matches no member is shown as its number.
        return index ? members->names[*index] : std::to_string(members->toNumber(value));
    }
    if (Is<int32_t>(field)) return std::to_string(std::any_cast<int32_t>(value));
    if (Is<uint32_t>(field)) return std::to_string(std::any_cast<uint32_t>(value));
    if (Is<int64_t>(field)) return std::to_string(std::any_cast<int64_t>(value));
    if (Is<float>(field)) return Shortest(std::any_cast<float>(value));
    if (Is<double>(field)) return Shortest(std::any_cast<double>(value));
    if (Is<bool>(field)) return std::any_cast<bool>(value) ? "True" : "False";
    if (Is<std::string>(field)) return std::any_cast<const std::string&>(value);
    if (Is<GameObject>(field)) {
        const Platform::SceneObject* o = std::any_cast<const GameObject&>(value).Get();
        return o ? o->Name() : std::string();
    }
    return {};
}

std::any Parse(const FieldInfo& field, const std::string& text) {
    if (const Platform::EnumMembers* members = field.Enumeration()) {
        // The text is passed on untrimmed, unlike the text of numbers and bools.
        const auto index = members->IndexOf(std::string_view(text));
        if (!index) throw NotA("member of " + field.ValueTypeName(), text);
        return members->fromNumber(members->values[*index]);
    }
    if (Is<std::string>(field)) return text;
    if (Is<int32_t>(field)) return Number<int32_t>(text, "int");
    if (Is<uint32_t>(field)) return Number<uint32_t>(text, "uint");
    if (Is<int64_t>(field)) return Number<int64_t>(text, "long");
    if (Is<float>(field)) return Number<float>(text, "float");
    if (Is<double>(field)) return Number<double>(text, "double");
    if (Is<bool>(field)) return Bool(text);
    throw std::invalid_argument("a " + field.ValueTypeName() + " cannot be written from a text");
}

int ParseInt(const std::string& text) { return Number<int32_t>(text, "int"); }
float ParseFloat(const std::string& text) { return Number<float>(text, "float"); }

std::string StepInt(const std::string& text, int delta) {
    // Wider than an int so that the sum cannot overflow before it is clamped: 2147483647 plus 1 is
    // 2147483648 here, then held at 2147483647.
    int64_t value = 0;
    try {
        value = Number<int32_t>(text, "int");
    } catch (const std::exception&) {
        // Covers a number that does not fit as well as text that is none: "99999999999" with a
        // delta of 1 gives "1".
        value = 0;
    }
    // Held at the ends of the range rather than wrapped round to the other end.
    value = std::clamp<int64_t>(value + delta, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return std::to_string(value);
}

std::string StepFloat(const std::string& text, float delta) {
    float value = 0;
    try {
        value = Number<float>(text, "float");
    } catch (const std::exception&) {
        value = 0;
    }
    // Written in the shortest form, so "1.5" moved by 0.5 becomes "2", without a decimal point.
    return Shortest(value + delta);
}

}  // namespace Core::TweakableValues
