#pragma once
// Conversions between compass directions, grid steps and quarter turns. Grid coordinates have
// x towards East and y towards North; world steps lie in the horizontal plane (x, z).
#include <array>
#include <vector>

#include "platform/math/Vec.h"
#include "utils/EnumDirection.h"

namespace Core {

class Direction {
public:
    static constexpr std::array<EnumDirection, 4> AllDirCardinal{EnumDirection::North, EnumDirection::South, EnumDirection::West,
                                                                 EnumDirection::East};
    static constexpr std::array<EnumDirection, 8> AllDir8{
        EnumDirection::North,     EnumDirection::South,     EnumDirection::West,      EnumDirection::East,
        EnumDirection::NorthEast, EnumDirection::NorthWest, EnumDirection::SouthEast, EnumDirection::SouthWest};

    // The horizontal world step (x, 0, z) of a direction; (0, 0, 0) for None.
    static Platform::Vec3Int OffsetFromDir(EnumDirection dir_);
    // Moves (x, y) one step. False when an axis with a size above 0 leaves 0 .. size - 1 (a size
    // of 0 or less does not check its axis), or, with an error line and nothing moved, for None.
    static bool SetGridIdxFromOriginAndDir(int& xOrigin_, int& yOrigin_, EnumDirection dir_, int sizeGridX_, int sizeGridY_);
    static EnumDirection GetDirFromOffset(int xOffset_, int yOffset_);
    static EnumDirection GetOpposite(EnumDirection dir_);
    // The border of the grid on which a cell lies (None inside).
    static EnumDirection GetBorderDirForGrid(int xIdx_, int yIdx_, int xGridOrigin_, int xGridEnd_, int yGridOrigin_,
                                             int yGridEnd_);
    static float GetAngleFromRotationDegClockwise(EnumRotation rot_);
    static EnumDirection GetDirectionAfterRot(EnumDirection dir_, EnumRotation rot_);
    // The cardinal parts of a direction: itself for a cardinal, two for a diagonal.
    static std::vector<EnumDirection> GetDirCardinalFromDir(EnumDirection dir_);
};

}  // namespace Core
