/*
 * Converts between directions, grid steps and turns, mostly through one table of steps indexed by
 * direction value. StepOf reads that table forwards for the two step methods, and GetDirFromOffset
 * searches it backwards, which also serves GetBorderDirForGrid. Unsupported input logs an error
 * and yields a neutral result (a zero step, None, false or 0) instead of stopping the game.
 */
#include "utils/Direction.h"

#include <string>

#include "platform/log/Log.h"

namespace Core {

using D = EnumDirection;

namespace {

struct Step {
    int x, y;
};

// Grid steps by direction value, None first; false for values outside the enumeration.
bool StepOf(D dir, Step& out) {
    // The order must follow the values of EnumDirection: SouthEast is 6, and entry 6 is {1, -1}. A
    // reordered enumeration would silently turn every step.
    static constexpr std::array<Step, 9> steps{{{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    const auto i = static_cast<int>(dir);
    if (i < 0 || i >= static_cast<int>(steps.size())) return false;
    out = steps[static_cast<size_t>(i)];
    return true;
}

}  // namespace

Platform::Vec3Int Direction::OffsetFromDir(D dir_) {
    Step s{};
    if (!StepOf(dir_, s)) {
        Platform::Log::Error("[Direction] OffsetFromDir " + EnumName(dir_) + " not supported");
        return {};
    }
    // The grid's y becomes the world's z; height stays 0.
    return {s.x, 0, s.y};
}

bool Direction::SetGridIdxFromOriginAndDir(int& xOrigin_, int& yOrigin_, D dir_, int sizeGridX_, int sizeGridY_) {
    Step s{};
    // None needs its own test because StepOf accepts it as a step of (0, 0).
    if (dir_ == D::None || !StepOf(dir_, s)) {
        Platform::Log::Error("[Direction] SetGridIdxFromOriginAndDir but " + EnumName(dir_) + " is not cardinal!");
        return false;
    }
    // The indices move before the range checks and are not restored: from x = 4, East on a grid 5
    // wide returns false and leaves x at 5.
    xOrigin_ += s.x;
    yOrigin_ += s.y;
    if (sizeGridX_ > 0 && (xOrigin_ < 0 || xOrigin_ >= sizeGridX_)) return false;
    if (sizeGridY_ > 0 && (yOrigin_ < 0 || yOrigin_ >= sizeGridY_)) return false;
    return true;
}

D Direction::GetDirFromOffset(int xOffset_, int yOffset_) {
    // Starts at None, so (0, 0) gives None without an error. An offset longer than one step, such
    // as (2, 0), matches nothing and is logged.
    for (int i = 0; i <= static_cast<int>(D::NorthWest); ++i) {
        Step s{};
        StepOf(static_cast<D>(i), s);
        if (s.x == xOffset_ && s.y == yOffset_) return static_cast<D>(i);
    }
    Platform::Log::Error("[Direction] GetDirFromOffset ERROR xOffset_: " + std::to_string(xOffset_) +
                         " yOffset_: " + std::to_string(yOffset_));
    return D::None;
}

D Direction::GetOpposite(D dir_) {
    switch (dir_) {
        case D::North: return D::South;
        case D::South: return D::North;
        case D::West: return D::East;
        case D::East: return D::West;
        case D::NorthEast: return D::SouthWest;
        case D::SouthWest: return D::NorthEast;
        case D::SouthEast: return D::NorthWest;
        case D::NorthWest: return D::SouthEast;
        default: break;
    }
    Platform::Log::Error("[Direction] GetOpposite ERROR dir_: " + EnumName(dir_));
    return D::None;
}

D Direction::GetBorderDirForGrid(int xIdx_, int yIdx_, int xGridOrigin_, int xGridEnd_, int yGridOrigin_, int yGridEnd_) {
    // The end indices are inclusive: on a grid from 0 to 4, cell (4, 2) gives (1, 0), hence East,
    // and corner (4, 4) gives NorthEast. The origin is tested first, so on a grid one cell wide
    // the west side wins.
    const int ox = xIdx_ == xGridOrigin_ ? -1 : (xIdx_ == xGridEnd_ ? 1 : 0);
    const int oy = yIdx_ == yGridOrigin_ ? -1 : (yIdx_ == yGridEnd_ ? 1 : 0);
    return GetDirFromOffset(ox, oy);
}

// Clockwise turns are negative angles. EnumRotation::None is not accepted here: it logs an error
// and returns 0.
float Direction::GetAngleFromRotationDegClockwise(EnumRotation rot_) {
    switch (rot_) {
        case EnumRotation::Rot90Clockwise: return -90;
        case EnumRotation::Rot90Counterclockwise: return 90;
        case EnumRotation::Rot180: return 180;
        default: break;
    }
    Platform::Log::Error("[Direction] GetAngleFromRotationDegClockwise " + EnumName(rot_) + " not supported");
    return 0;
}

D Direction::GetDirectionAfterRot(D dir_, EnumRotation rot_) {
    if (dir_ == D::None) return D::None;
    if (rot_ == EnumRotation::None) return dir_;
    if (rot_ == EnumRotation::Rot180) return GetOpposite(dir_);
    // The cardinal ring clockwise: North, East, South, West.
    static constexpr std::array<D, 4> ring{D::North, D::East, D::South, D::West};
    // A counterclockwise quarter is three clockwise steps: North at 0 goes to index 3, West; from
    // East, (1 + 3) % 4 gives North. An unknown rotation leaves 0, which skips the loop and
    // reaches the error.
    const int turn = rot_ == EnumRotation::Rot90Clockwise ? 1 : (rot_ == EnumRotation::Rot90Counterclockwise ? 3 : 0);
    for (size_t i = 0; i < ring.size() && turn != 0; ++i)
        if (ring[i] == dir_) return ring[(i + static_cast<size_t>(turn)) % ring.size()];
    // Diagonals end here on a quarter turn, as the ring holds cardinals only; a half turn handles
    // them through GetOpposite.
    Platform::Log::Error("[Direction] GetDirectionAfterRot but " + EnumName(rot_) + " / " + EnumName(dir_) + " not supported");
    return D::None;
}

std::vector<D> Direction::GetDirCardinalFromDir(D dir_) {
    switch (dir_) {
        case D::North:
        case D::South:
        case D::West:
        case D::East: return {dir_};
        case D::NorthEast: return {D::North, D::East};
        case D::SouthEast: return {D::South, D::East};
        case D::SouthWest: return {D::South, D::West};
        case D::NorthWest: return {D::North, D::West};
        default: break;
    }
    Platform::Log::Error("[Direction] GetDirCardinalFromDir ERROR dir_: " + EnumName(dir_));
    // The list is never empty, even on failure: the caller gets a single None.
    return {D::None};
}

}  // namespace Core
