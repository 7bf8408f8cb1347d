#pragma once
// Whether a sound kind plays as music or as an effect; the sound manager's volume rules differ.
#include <array>
#include <string_view>

#include "utils/EnumInfo.h"

namespace Core {

enum class SoundStyle { Music = 0, SFX = 1 };

template <>
struct EnumInfo<SoundStyle> {
    static constexpr std::array<std::string_view, 2> names{"Music", "SFX"};
};

}  // namespace Core
