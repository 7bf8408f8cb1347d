#pragma once
// The text form of a value for debug listings and log lines: ToString() when the type has one,
// numbers in their shortest round-trip form, strings as they are.
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Core {

// Shortest text that reads back as the same float: 7 is "7", 0.5 is "0.5".
inline std::string FloatText(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}
inline std::string FloatText(double value) {
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}
// Readable name of a type, for objects that have no text form of their own.
std::string TypeNameOf(const std::type_info& type);

inline std::string BoolText(bool value) { return value ? "True" : "False"; }

// The text form of a value: the basic types have theirs, every other type gives its ToString().
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return BoolText(value);
    else if constexpr (std::is_floating_point_v<T>) return FloatText(value);
    else if constexpr (std::is_arithmetic_v<T>) return std::to_string(value);
    else if constexpr (std::is_convertible_v<const T&, std::string_view>) return std::string(std::string_view(value));
    else return value.ToString();
}

}  // namespace Core
