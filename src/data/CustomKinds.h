#pragma once
// The game's own kinds, which index the game registry's tables. The lawn game defines none, so
// each holds only None.
#include "utils/EnumInfo.h"

namespace Core {

enum class EnumGamestatTypeCustom { None = 0 };
enum class EnumTextCustom { None = 0 };
enum class EnumSoundCustom { None = 0 };
enum class EnumEffectVFXCustom { None = 0 };
enum class EnumTutorialScreen { None = 0 };

template <>
struct EnumInfo<EnumGamestatTypeCustom> {
    static constexpr std::array<std::string_view, 1> names{"None"};
};
template <>
struct EnumInfo<EnumTextCustom> {
    static constexpr std::array<std::string_view, 1> names{"None"};
};
template <>
struct EnumInfo<EnumSoundCustom> {
    static constexpr std::array<std::string_view, 1> names{"None"};
};
template <>
struct EnumInfo<EnumEffectVFXCustom> {
    static constexpr std::array<std::string_view, 1> names{"None"};
};
template <>
struct EnumInfo<EnumTutorialScreen> {
    static constexpr std::array<std::string_view, 1> names{"None"};
};

}  // namespace Core
