// Tile grids: placement, the index order of square and oblong grids, and neighbour links inside
// a grid, across into neighbouring grids and wrapping onto itself.
#include <gtest/gtest.h>

#include "frame/support/LogLines.h"
#include "platform/support/EngineFixture.h"
#include "utils/Direction.h"
#include "utils/GridOfTiles.h"

namespace Core {
namespace {

using D = EnumDirection;
using Platform::LogSeverity;
using Platform::SceneObject;

// Builds tile grids in a test scene and checks where tiles lie, how a column and row become one
// index and back, and which tile lies beyond a border. MakeGrid does the set-up: it creates and
// places a scene object, adds the grid component and has Init fill it with FarmTile, a subclass
// that lets a test see that the requested type was built. The neighbour tests call SetNeighbours
// before they read a link. Its list is either empty, which wraps the grid onto itself, or has nine
// slots indexed by EnumDirection.
class FarmTile : public BaseTile {
public:
    bool planted = false;
};

class GridOfTilesTest : public Platform::Testing::EngineFixture {
protected:
    // Tiles are one unit wide, so a 3 x 3 grid reaches 1.5 to each side of its object. The
    // returned component belongs to the scene object and must not be used once that is destroyed.
    GridOfTiles& MakeGrid(const char* name, int nx, int ny, Platform::Vec3 at = {}) {
        SceneObject& o = SceneObject::Create(name);
        o.Tf().SetPosition(at);
        auto& grid = o.AddComponent<GridOfTiles>();
        grid.Init<FarmTile>(nx, ny, {1, 1}, true);
        return grid;
    }
};

TEST_F(GridOfTilesTest, TilesSitAroundTheCentreInTheLocalPlane) {
    GridOfTiles& grid = MakeGrid("Field", 3, 3, {10, 0, 0});
    EXPECT_EQ(grid.PosBotLeftLocal(), (Platform::Vec3{-1.5f, -1.5f, 0}));
    // Half a tile in from the corner: -1.5 + 0.5 = -1 on both axes.
    EXPECT_EQ(grid.GetPosLocalOfTile(0, 0), (Platform::Vec3{-1, -1, 0}));
    // Column 2 lies at -1.5 + 2.5 = 1 locally, and the object adds 10; row 1 is the middle one,
    // hence y = 0.
    EXPECT_EQ(grid.GetPosWorldOfTile(2, 1), (Platform::Vec3{11, 0, 0}));
    EXPECT_EQ(grid.PosCenterWorld(), (Platform::Vec3{10, 0, 0}));
    ASSERT_EQ(grid.allTiles.size(), 9u);
    const BaseTile* t = grid.TileAt(1, 2);
    ASSERT_NE(dynamic_cast<const FarmTile*>(t), nullptr);
    // Column 1 of row 2: 1 + 2 * 3 = 7.
    EXPECT_EQ(t->idxInGrid, 7);
    EXPECT_EQ(t->PosWorldCenter(), (Platform::Vec3{10, 1, 0}));
    EXPECT_EQ(t->ToString(), "[BaseTile] 7_Field");
}

TEST_F(GridOfTilesTest, TheIndexOrderRoundTripsOnSquareAndOblongGrids) {
    struct Case {
        int nx, ny;
    };
    // Oblong shapes reveal a swap of width and height, which a square hides: on 3 x 2, stepping
    // rows by the height would give (0, 1) and (2, 0) the same index 2.
    for (const Case c : {Case{3, 2}, Case{2, 3}, Case{4, 4}, Case{1, 5}}) {
        GridOfTiles& grid = MakeGrid("G", c.nx, c.ny);
        std::vector<bool> seen(static_cast<size_t>(c.nx * c.ny), false);
        for (int x = 0; x < c.nx; ++x) {
            for (int y = 0; y < c.ny; ++y) {
                const int idx = grid.GetIdxInGridFromXY(x, y);
                EXPECT_EQ(idx, x + y * c.nx);
                ASSERT_GE(idx, 0);
                ASSERT_LT(idx, c.nx * c.ny);
                seen[static_cast<size_t>(idx)] = true;
                // Starting at -1, which is no valid coordinate, shows that both outputs are really
                // written.
                int bx = -1, by = -1;
                EXPECT_TRUE(grid.GetXYFromIdxInGrid(idx, bx, by));
                EXPECT_EQ(bx, x);
                EXPECT_EQ(by, y);
                EXPECT_EQ(grid.Tile(idx)->idxInGrid, idx);
            }
        }
        // There are as many coordinate pairs as slots, so a full count also proves that no two
        // pairs share an index.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), c.nx * c.ny) << c.nx << "x" << c.ny;
    }
    // The 3 x 2 grid in full: rows of three, bottom row first.
    GridOfTiles& g = MakeGrid("ThreeByTwo", 3, 2);
    const int expected[2][3] = {{0, 1, 2}, {3, 4, 5}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(g.GetIdxInGridFromXY(x, y), expected[y][x]);
}

TEST_F(GridOfTilesTest, OutOfRangeCoordinatesAndIndicesAreErrors) {
    GridOfTiles& grid = MakeGrid("G", 3, 2);
    // The fallback 0 is also the index of tile (0, 0), so only the logged error tells a refused
    // coordinate from a real one.
    EXPECT_EQ(grid.GetIdxInGridFromXY(-1, 0), 0);
    EXPECT_EQ(grid.GetIdxInGridFromXY(3, 0), 0);
    EXPECT_EQ(grid.GetIdxInGridFromXY(0, -2), 0);
    EXPECT_EQ(grid.GetIdxInGridFromXY(0, 2), 0);
    // Values other than 0 show that a failed lookup resets both outputs instead of leaving them
    // alone.
    int x = 9, y = 9;
    // 6 = 3 * 2 is the first index past the end: 6 / 3 gives row 2, and the rows are 0 and 1.
    EXPECT_FALSE(grid.GetXYFromIdxInGrid(6, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(grid.GetXYFromIdxInGrid(-1, x, y));
    const char* lines[] = {
        "[GridOfTiles] GetIdxInGridFromXY OOR x_: -1",
        "[GridOfTiles] GetIdxInGridFromXY OOR x_: 3 but _nbTilesX: 3",
        "[GridOfTiles] GetIdxInGridFromXY OOR y_: -2",
        "[GridOfTiles] GetIdxInGridFromXY OOR y_: 2 but _nbTilesY: 2",
        "[GridOfTiles] GetXYFromIdxInGrid OOR idxInGrid_: 6 y >= _nbTilesY!",
        "[GridOfTiles] GetXYFromIdxInGrid OOR idxInGrid_: -1 y < 0!",
    };
    for (const char* line : lines) EXPECT_TRUE(Testing::HasLine(*log.operator->(), line, LogSeverity::Error)) << line;
}

TEST_F(GridOfTilesTest, WithoutNeighbourGridsTheBordersWrapOntoTheGridItself) {
    GridOfTiles& grid = MakeGrid("G", 3, 2);
    // An empty list differs from nine null entries: here borders link to the opposite side, there
    // they stay open.
    grid.SetNeighbours({});
    const BaseTile* corner = grid.TileAt(0, 0);
    EXPECT_EQ(corner->Neighbour(D::East), grid.TileAt(1, 0));
    EXPECT_EQ(corner->Neighbour(D::North), grid.TileAt(0, 1));
    EXPECT_EQ(corner->Neighbour(D::NorthEast), grid.TileAt(1, 1));
    EXPECT_EQ(corner->Neighbour(D::West), grid.TileAt(2, 0));
    // Row -1 wraps to row 1. With only two rows that is the same tile as the one to the north.
    EXPECT_EQ(corner->Neighbour(D::South), grid.TileAt(0, 1));
    EXPECT_EQ(corner->Neighbour(D::SouthWest), grid.TileAt(2, 1));
    EXPECT_EQ(corner->Neighbour(D::None), nullptr);
    // Every link has its way back.
    for (const auto& t : grid.allTiles)
        for (D d : Direction::AllDir8) EXPECT_EQ(t->Neighbour(d)->Neighbour(Direction::GetOpposite(d)), t.get());
}

TEST_F(GridOfTilesTest, EmptyEntriesLeaveOpenBordersAndGivenGridsJoinBothWays) {
    GridOfTiles& west = MakeGrid("West", 3, 3);
    GridOfTiles& east = MakeGrid("East", 3, 3, {3, 0, 0});
    std::vector<GridOfTiles*> aroundWest(9, nullptr);
    aroundWest[static_cast<size_t>(D::East)] = &east;
    west.SetNeighbours(aroundWest);
    const BaseTile* edge = west.TileAt(2, 1);
    EXPECT_EQ(edge->Neighbour(D::East), east.TileAt(0, 1));
    // One step north-east of (2, 1) is (3, 2). Only the column leaves the grid, so the eastern
    // grid answers and not the north-eastern one: column 3 becomes its column 0 and row 2 stays.
    EXPECT_EQ(edge->Neighbour(D::NorthEast), east.TileAt(0, 2));
    EXPECT_EQ(east.TileAt(0, 1)->Neighbour(D::West), edge);  // written from the other side too
    EXPECT_EQ(west.TileAt(0, 1)->Neighbour(D::West), nullptr);
    EXPECT_EQ(west.TileAt(1, 2)->Neighbour(D::North), nullptr);
    EXPECT_EQ(west.TileAt(2, 2)->Neighbour(D::NorthEast), nullptr);  // the north-east grid is empty
    EXPECT_EQ(west.TileAt(1, 1)->Neighbour(D::North), west.TileAt(1, 2));

    // A destroyed neighbour grid leaves no tile behind.
    Platform::Destroy(east.Object());
    // The link is checked after a frame has passed, so nothing is promised about it between
    // Destroy and the next step.
    engine.Step();
    EXPECT_EQ(west.TileAt(2, 1)->Neighbour(D::East), nullptr);
}

TEST_F(GridOfTilesTest, ASmallerNeighbourIsEnteredByItsOwnSize) {
    GridOfTiles& big = MakeGrid("Big", 3, 3);
    // Two tiles wide around x = -2.5, the small grid spans -3.5 to -1.5 and so touches the left
    // border of the big one.
    GridOfTiles& small = MakeGrid("Small", 2, 2, {-2.5f, 0, 0});
    std::vector<GridOfTiles*> around(9, nullptr);
    around[static_cast<size_t>(D::West)] = &small;
    big.SetNeighbours(around);
    EXPECT_EQ(big.TileAt(0, 0)->Neighbour(D::West), small.TileAt(1, 0));  // its last column, not column 2
    EXPECT_EQ(big.TileAt(0, 1)->Neighbour(D::West), small.TileAt(1, 1));
    EXPECT_EQ(big.TileAt(0, 2)->Neighbour(D::West), nullptr);  // beside no tile of the small grid
    // The missing row has to be noticed before an index is asked for, or the range check of the
    // small grid would log an error.
    EXPECT_FALSE(log->Contains("[GridOfTiles]", LogSeverity::Error));
}

}  // namespace
}  // namespace Core
