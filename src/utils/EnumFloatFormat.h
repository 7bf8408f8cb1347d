#pragma once
// How Tools::Format writes a float. Values are authored in the gamestat table.
#include "utils/EnumInfo.h"

namespace Core {

enum class EnumFloatFormat { None = 0, Int = 1, DurationSecs = 2, Distance = 3, Float_F2 = 4 };

template <>
struct EnumInfo<EnumFloatFormat> {
    static constexpr std::array<std::string_view, 5> names{"None", "Int", "DurationSecs", "Distance", "Float_F2"};
};

}  // namespace Core
