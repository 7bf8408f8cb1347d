// Compass directions: steps, offsets, opposites, borders and quarter turns, with their errors.
#include <gtest/gtest.h>

#include "frame/support/LogLines.h"
#include "platform/log/Log.h"
#include "utils/Direction.h"

namespace Core {
namespace {

using D = EnumDirection;
using Platform::LogSeverity;

TEST(DirectionTest, StepsAndOffsetsAgreeForEveryDirection) {
    struct Case {
        D dir;
        int x, y;
    };
    const Case cases[] = {{D::None, 0, 0},       {D::North, 0, 1},       {D::South, 0, -1},
                          {D::West, -1, 0},      {D::East, 1, 0},        {D::NorthEast, 1, 1},
                          {D::SouthEast, 1, -1}, {D::SouthWest, -1, -1}, {D::NorthWest, -1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Direction::OffsetFromDir(c.dir), (Platform::Vec3Int{c.x, 0, c.y})) << EnumName(c.dir);
        EXPECT_EQ(Direction::GetDirFromOffset(c.x, c.y), c.dir) << EnumName(c.dir);
        if (c.dir == D::None) continue;
        int x = 5, y = 5;
        EXPECT_TRUE(Direction::SetGridIdxFromOriginAndDir(x, y, c.dir, 0, 0));
        EXPECT_EQ(x, 5 + c.x);
        EXPECT_EQ(y, 5 + c.y);
        EXPECT_EQ(Direction::GetOpposite(Direction::GetOpposite(c.dir)), c.dir);
        EXPECT_EQ(Direction::OffsetFromDir(Direction::GetOpposite(c.dir)), (Platform::Vec3Int{-c.x, 0, -c.y}));
    }
    EXPECT_EQ(Direction::AllDir8[4], D::NorthEast);
    EXPECT_EQ(Direction::AllDir8[5], D::NorthWest);
}

TEST(DirectionTest, GridStepsCheckOnlyTheSizedAxes) {
    int x = 0, y = 0;
    EXPECT_FALSE(Direction::SetGridIdxFromOriginAndDir(x, y, D::SouthWest, 4, 4));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    x = y = 0;
    EXPECT_TRUE(Direction::SetGridIdxFromOriginAndDir(x, y, D::SouthWest, 0, 0));
    EXPECT_EQ(x, -1);
    x = 3, y = 0;
    EXPECT_FALSE(Direction::SetGridIdxFromOriginAndDir(x, y, D::East, 4, 0));  // 4 is at the size
    x = 3, y = 0;
    EXPECT_TRUE(Direction::SetGridIdxFromOriginAndDir(x, y, D::East, 0, 4));
}

TEST(DirectionTest, BordersAndTurns) {
    EXPECT_EQ(Direction::GetBorderDirForGrid(0, 3, 0, 3, 0, 3), D::NorthWest);
    EXPECT_EQ(Direction::GetBorderDirForGrid(3, 1, 0, 3, 0, 3), D::East);
    EXPECT_EQ(Direction::GetBorderDirForGrid(1, 1, 0, 3, 0, 3), D::None);
    EXPECT_EQ(Direction::GetDirectionAfterRot(D::North, EnumRotation::Rot90Clockwise), D::East);
    EXPECT_EQ(Direction::GetDirectionAfterRot(D::West, EnumRotation::Rot90Clockwise), D::North);
    EXPECT_EQ(Direction::GetDirectionAfterRot(D::North, EnumRotation::Rot90Counterclockwise), D::West);
    EXPECT_EQ(Direction::GetDirectionAfterRot(D::East, EnumRotation::Rot90Counterclockwise), D::North);
    EXPECT_EQ(Direction::GetDirectionAfterRot(D::NorthEast, EnumRotation::Rot180), D::SouthWest);
    EXPECT_EQ(Direction::GetDirectionAfterRot(D::South, EnumRotation::None), D::South);
    EXPECT_EQ(Direction::GetDirectionAfterRot(D::None, EnumRotation::Rot180), D::None);
    EXPECT_EQ(Direction::GetAngleFromRotationDegClockwise(EnumRotation::Rot90Clockwise), -90);
    EXPECT_EQ(Direction::GetAngleFromRotationDegClockwise(EnumRotation::Rot90Counterclockwise), 90);
    EXPECT_EQ(Direction::GetAngleFromRotationDegClockwise(EnumRotation::Rot180), 180);
    EXPECT_EQ(Direction::GetDirCardinalFromDir(D::SouthEast), (std::vector<D>{D::South, D::East}));
    EXPECT_EQ(Direction::GetDirCardinalFromDir(D::NorthWest), (std::vector<D>{D::North, D::West}));
    EXPECT_EQ(Direction::GetDirCardinalFromDir(D::West), (std::vector<D>{D::West}));
}

TEST(DirectionTest, UnsupportedValuesLogTheirNamesAndGiveTheNeutralAnswer) {
    Platform::ScopedLogCapture log;
    int x = 2, y = 2;
    EXPECT_FALSE(Direction::SetGridIdxFromOriginAndDir(x, y, D::None, 0, 0));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(Direction::GetDirFromOffset(2, 0), D::None);
    EXPECT_EQ(Direction::GetOpposite(D::None), D::None);
    EXPECT_EQ(Direction::GetDirectionAfterRot(D::NorthEast, EnumRotation::Rot90Clockwise), D::None);
    EXPECT_EQ(Direction::GetAngleFromRotationDegClockwise(EnumRotation::None), 0);
    EXPECT_EQ(Direction::GetDirCardinalFromDir(D::None), (std::vector<D>{D::None}));
    EXPECT_EQ(Direction::OffsetFromDir(static_cast<D>(12)), (Platform::Vec3Int{}));
    const char* lines[] = {
        "[Direction] SetGridIdxFromOriginAndDir but None is not cardinal!",
        "[Direction] GetDirFromOffset ERROR xOffset_: 2 yOffset_: 0",
        "[Direction] GetOpposite ERROR dir_: None",
        "[Direction] GetDirectionAfterRot but Rot90Clockwise / NorthEast not supported",
        "[Direction] GetAngleFromRotationDegClockwise None not supported",
        "[Direction] GetDirCardinalFromDir ERROR dir_: None",
        "[Direction] OffsetFromDir 12 not supported",
    };
    for (const char* line : lines) EXPECT_TRUE(Testing::HasLine(log.Sink(), line, LogSeverity::Error)) << line;
}

}  // namespace
}  // namespace Core
