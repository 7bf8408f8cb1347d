#pragma once
// The eight compass directions and the quarter turns of grid-based games. Values index arrays
// (a tile's neighbours, the grids around a grid): such arrays have 9 entries, entry 0 empty.
#include <array>
#include <string_view>

#include "utils/EnumInfo.h"

namespace Core {

enum class EnumDirection {
    None = 0,
    North = 1,
    South = 2,
    West = 3,
    East = 4,
    NorthEast = 5,
    SouthEast = 6,
    SouthWest = 7,
    NorthWest = 8,
};

enum class EnumRotation {
    None = 0,
    Rot90Clockwise = 1,
    Rot90Counterclockwise = 2,
    Rot180 = 3,
};

template <>
struct EnumInfo<EnumDirection> {
    static constexpr std::array<std::string_view, 9> names{"None",      "North",     "South",     "West",     "East",
                                                           "NorthEast", "SouthEast", "SouthWest", "NorthWest"};
};

template <>
struct EnumInfo<EnumRotation> {
    static constexpr std::array<std::string_view, 4> names{"None", "Rot90Clockwise", "Rot90Counterclockwise", "Rot180"};
};

}  // namespace Core
