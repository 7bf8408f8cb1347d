#pragma once
// Member names of the framework's enumerations. Values index tables and reach stored data, so each
// enumeration lists its names once, in value order, in a specialisation of EnumInfo; an empty name
// marks a value that has no member.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Core {

template <class E>
struct EnumInfo;  // specialise with: static constexpr std::array<std::string_view, N> names{...};

template <class E>
constexpr int EnumCount() {
    return static_cast<int>(EnumInfo<E>::names.size());
}

// The member's name, or its number where the value has no member.
template <class E>
std::string EnumName(E value) {
    const auto i = static_cast<long long>(value);
    const auto& names = EnumInfo<E>::names;
    if (i >= 0 && i < static_cast<long long>(names.size()) && !names[static_cast<size_t>(i)].empty())
        return std::string(names[static_cast<size_t>(i)]);
    return std::to_string(i);
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumInfo<E>::names;
    for (size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty() && names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

template <class E>
constexpr auto EnumValue(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace Core
