// Level files: what a good file gives, and the exact error of each malformed or inconsistent one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/level/LevelFile.h"
#include "platform/math/Quat.h"

namespace CustomGame {
namespace {

using Json = nlohmann::json;
using Platform::Vec3;

// An 8 × 8 lawn with its top at 1, on a 10 × 10 grid, the sell zone in a corner.
Json GoodLevel() {
    // Holds just the required fields, so cell size and y offset come from the defaults. At the
    // default cell of 0.25 the grid reaches 40 × 0.25 / 2 = 5 from the origin, one unit past the
    // lawn's edge at 4. The malformed cases below each start from this level, so it has to stay
    // valid in every respect or their expected errors change.
    return Json::parse(R"({
      "name": "Test Lawn",
      "gridSize": {"x": 40, "y": 40},
      "ground": [{"center": [0, 0.5, 0], "size": [8, 1, 8]}],
      "sellZone": {"center": [-2, 1, -2], "radius": 2, "spawnPoint": [-2, 1, -2], "seller": [-2.5, 1, -2.5]},
      "boat": [0, 0.3, -6]
    })");
}

// Goes through text, so a test covers the parser as well as the field checks. The name given here
// is the prefix of the expected errors.
LevelFileResult ParseJson(const Json& j) { return LevelFile::Parse(j.dump(), "t.json"); }

TEST(LevelFileTest, AGoodFileGivesItsFieldsAndTheDefaults) {
    Json j = GoodLevel();
    // Masks, stairs and walls name neither layer nor tag, so what is read back below is what the
    // loader gives each kind.
    j["masks"] = Json::parse(R"([{"center": [1, 1, 1], "size": [1, 0.1, 1]}])");
    j["stairs"] = Json::parse(R"([{"center": [3, 1, 3], "size": [1, 0.5, 2], "rotation": [30, 0, 0]}])");
    j["walls"] = Json::parse(R"([{"center": [0, 1.5, 4.2], "size": [8, 3, 0.4], "color": [0.1, 0.2, 0.3]}])");
    // The ends must rest on walkable ground: the bottom stands on the lawn at 1, the top on the
    // rock pushed next, whose upper face is at 1 + 2 / 2 = 2. Without that rock the file would be
    // refused for its ladder.
    j["ladders"] = Json::parse(R"([{"top": [2, 2, 2], "bottom": [0, 1, 2]}])");
    // Names its own layer and tag while the first ground piece leaves them out, so one list shows
    // both the defaults and the override.
    j["ground"].push_back(Json::parse(R"({"center": [2, 1, 2], "size": [1, 2, 1], "layer": "Level", "tag": "Rock"})"));
    const LevelFileResult r = ParseJson(j);
    ASSERT_TRUE(r.ok) << r.error;
    const LevelDescription& d = r.level;
    EXPECT_EQ(d.file, "t.json");
    EXPECT_EQ(d.name, "Test Lawn");
    EXPECT_EQ(d.gridSize.x, 40);
    EXPECT_EQ(d.gridSize.y, 40);
    EXPECT_FLOAT_EQ(d.cellSize, 0.25f);
    EXPECT_FLOAT_EQ(d.yOffset, 65.57f);
    ASSERT_EQ(d.ground.size(), 2u);
    EXPECT_EQ(d.ground[0].layer, "Ground");
    EXPECT_EQ(d.ground[0].tag, "");
    EXPECT_EQ(d.ground[1].layer, "Level");
    EXPECT_EQ(d.ground[1].tag, "Rock");
    // The index is the piece's position in its own list, counted from 0.
    EXPECT_EQ(d.ground[1].index, 1);
    ASSERT_EQ(d.masks.size(), 1u);
    EXPECT_EQ(d.masks[0].layer, "Mask");
    EXPECT_EQ(d.masks[0].tag, "Mask");
    ASSERT_EQ(d.stairs.size(), 1u);
    EXPECT_EQ(d.stairs[0].layer, "Level");
    EXPECT_EQ(d.stairs[0].tag, "Stairs");
    EXPECT_EQ(d.stairs[0].rotation, (Vec3{30, 0, 0}));
    ASSERT_EQ(d.walls.size(), 1u);
    EXPECT_EQ(d.walls[0].layer, "Level");
    // Three colour numbers are enough; the alpha is then 1.
    EXPECT_EQ(d.walls[0].color, (Platform::Color{0.1f, 0.2f, 0.3f, 1}));
    ASSERT_EQ(d.ladders.size(), 1u);
    EXPECT_FLOAT_EQ(d.ladders[0].radius, 0.75f);
    EXPECT_EQ(d.sellZone.spawnPoint, (Vec3{-2, 1, -2}));
    EXPECT_FALSE(d.firstCharacterOverrideSpawn.has_value());
    EXPECT_EQ(d.boat, (Vec3{0, 0.3f, -6}));
    // Two ground pieces, a mask, a flight of stairs and a wall. The ladder is not counted as a
    // piece.
    EXPECT_EQ(d.Pieces().size(), 5u);
}

// Rebuilds the two ends of the slope from the box's centre, size and rotation and compares them
// with the ends written in the file. The box must be as long as the slope, not as its run: for a
// rise of 0.5 over 4 that is √(16 + 0.25) ≈ 4.03.
TEST(LevelFileTest, ASlopeGivenByItsEndsIsABoxWhoseTopRunsThroughThem) {
    struct Case {
        Vec3 from, to;
    };
    // One slope along z and one along x, each given from its low end and again from its high end.
    // The order of the ends must make no difference to the surface.
    for (const Case& c : {Case{{0, 1, -2}, {0, 1.5f, 2}}, Case{{0, 1.5f, 2}, {0, 1, -2}}, Case{{-3, 1, 1}, {1, 1.8f, 1}},
                          Case{{1, 1.8f, 1}, {-3, 1, 1}}}) {
        Json j = GoodLevel();
        // In nlohmann's braces a list of pairs that start with a string becomes an object; the
        // explicit array call keeps the outer level a list holding one ramp.
        j["ramps"] = Json::array({{{"from", {c.from.x, c.from.y, c.from.z}}, {"to", {c.to.x, c.to.y, c.to.z}}, {"width", 2}}});
        const LevelFileResult r = ParseJson(j);
        ASSERT_TRUE(r.ok) << r.error;
        const LevelPiece& p = r.level.ramps[0];
        // A ramp may turn about x or about z but not both, and the axis that is not 0 tells below
        // which way it runs.
        EXPECT_TRUE(p.rotation.y == 0 && (p.rotation.x == 0 || p.rotation.z == 0));
        const Platform::Quat q = Platform::Quat::Euler(p.rotation);
        EXPECT_GT((q * Vec3::Up()).y, 0) << "the box's top faces up";
        const bool alongZ = p.rotation.x != 0;
        const float half = (alongZ ? p.size.z : p.size.x) / 2;
        // Half the box's length in its own space, along z for a turn about x and along x for a
        // turn about z.
        const Vec3 axis = alongZ ? Vec3{0, 0, half} : Vec3{half, 0, 0};
        // Middle of the upper face: from the centre, half the thickness along the box's own up
        // direction, which leans with the slope.
        const Vec3 top = p.center + q * Vec3{0, p.size.y / 2, 0};
        const Vec3 a = top - q * axis, b = top + q * axis;
        // In all four cases the low end has the smaller x or z, so it must meet the box's negative
        // end whichever end was written first.
        const Vec3 lo = c.from.y < c.to.y ? c.from : c.to, hi = c.from.y < c.to.y ? c.to : c.from;
        EXPECT_LT(Vec3::Distance(a, lo), 1e-5f);
        EXPECT_LT(Vec3::Distance(b, hi), 1e-5f);
        EXPECT_FLOAT_EQ(alongZ ? p.size.x : p.size.z, 2);
        EXPECT_FLOAT_EQ(p.size.y, 0.5f) << "default thickness";
    }
}

// Each case spoils the good level in one respect and expects the whole error text. A change that
// breaks a second rule as well may be reported under that one, so some cases adjust other fields
// to keep the rest valid.
TEST(LevelFileTest, MalformedOrInconsistentFilesAreRefusedNamingTheField) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        const char* error;
    };
    const Case cases[] = {
        {"not an object", [](Json& j) { j = Json::array(); }, "t.json: must be an object"},
        {"unknown field", [](Json& j) { j["grdSize"] = 3; }, "t.json: grdSize: unknown field"},
        {"no name", [](Json& j) { j.erase("name"); }, "t.json: name: missing"},
        {"name of another type", [](Json& j) { j["name"] = 5; }, "t.json: name: must be a text"},
        {"no grid", [](Json& j) { j.erase("gridSize"); }, "t.json: gridSize: missing"},
        {"grid of zero cells", [](Json& j) { j["gridSize"]["x"] = 0; }, "t.json: gridSize.x: must be greater than 0"},
        {"fractional grid", [](Json& j) { j["gridSize"]["y"] = 2.5; }, "t.json: gridSize.y: must be a whole number"},
        // Bounded at what the game runs at speed: a million blades would take a gigabyte.
        {"grid too large",
         [](Json& j) {
             // 131072 cells, twice the limit, with both edges under 1024, so the cell count alone
             // is at fault.
             j["gridSize"] = {{"x", 512}, {"y", 256}};
         },
         "t.json: gridSize: must hold at most 65536 cells"},
        {"grid at a million cells",
         [](Json& j) {
             // Both edges sit exactly at the permitted 1024, so the error is about the cell count
             // and not about an edge.
             j["gridSize"] = {{"x", 1024}, {"y", 1024}};
         },
         "t.json: gridSize: must hold at most 65536 cells"},
        {"grid too long",
         [](Json& j) {
             // The reverse: 1025 × 16 = 16400 cells is well within the count, and the edge is one
             // over.
             j["gridSize"] = {{"x", 1025}, {"y", 16}};
         },
         "t.json: gridSize.x: must be at most 1024"},
        {"negative cell size", [](Json& j) { j["cellSize"] = -1; }, "t.json: cellSize: must be greater than 0"},
        {"text y offset", [](Json& j) { j["yOffset"] = "high"; }, "t.json: yOffset: must be a number"},
        {"no ground", [](Json& j) { j["ground"] = Json::array(); }, "t.json: ground: must hold at least one piece"},
        {"ground not a list", [](Json& j) { j["ground"] = Json::object(); }, "t.json: ground: must be an array"},
        {"unknown layer", [](Json& j) { j["ground"][0]["layer"] = "Grond"; }, "t.json: ground[0].layer: unknown layer \"Grond\""},
        {"short size",
         [](Json& j) {
             j["ground"][0]["size"] = {8, 1};
         },
         "t.json: ground[0].size: must be an array of 3 numbers"},
        {"flat size",
         [](Json& j) {
             // Three numbers, so the shape check passes and the zero edge is what gets reported.
             j["ground"][0]["size"] = {8, 0, 8};
         },
         "t.json: ground[0].size: every edge must be greater than 0"},
        {"no centre", [](Json& j) { j["ground"][0].erase("center"); }, "t.json: ground[0].center: missing"},
        {"colour out of range",
         [](Json& j) {
             j["ground"][0]["color"] = {1.5, 0, 0};
         },
         "t.json: ground[0].color: must be an array of 3 or 4 numbers from 0 to 1"},
        {"ramp turned about two axes",
         [](Json& j) { j["ramps"] = Json::parse(R"([{"center": [0,1,0], "size": [1,1,1], "rotation": [10,0,5]}])"); },
         "t.json: ramps[0].rotation: a ramp turns about x or about z only"},
        {"ramp in both forms",
         [](Json& j) { j["ramps"] = Json::parse(R"([{"center": [0,1,0], "size": [1,1,1], "from": [0,1,0]}])"); },
         "t.json: ramps[0]: give either center, size and rotation, or from, to and width"},
        {"diagonal ramp", [](Json& j) { j["ramps"] = Json::parse(R"([{"from": [0,1,0], "to": [1,2,1], "width": 1}])"); },
         "t.json: ramps[0].to: must lie along x or along z from \"from\""},
        {"ramp without width", [](Json& j) { j["ramps"] = Json::parse(R"([{"from": [0,1,0], "to": [0,2,1]}])"); },
         "t.json: ramps[0].width: missing"},
        {"mask on a chosen layer",
         [](Json& j) { j["masks"] = Json::parse(R"([{"center": [0,1,0], "size": [1,1,1], "layer": "Ground"}])"); },
         "t.json: masks[0].layer: unknown field"},
        {"no sell zone", [](Json& j) { j.erase("sellZone"); }, "t.json: sellZone: missing"},
        {"sell zone without seller", [](Json& j) { j["sellZone"].erase("seller"); }, "t.json: sellZone.seller: missing"},
        {"spawn outside the zone",
         [](Json& j) {
             // Still on the lawn, but 3 units from the centre of a zone of radius 2.
             j["sellZone"]["spawnPoint"] = {1, 1, -2};
         },
         "t.json: sellZone.spawnPoint: lies outside the sell zone"},
        {"spawn in the air",
         [](Json& j) {
             // Straight above the zone's centre, so it is not reported as outside; it hangs 2
             // units over the lawn's top.
             j["sellZone"]["spawnPoint"] = {-2, 3, -2};
         },
         "t.json: sellZone.spawnPoint: not on walkable ground"},
        {"spawn beyond the lawn",
         [](Json& j) {
             // The zone moves along with the spawn point, which would otherwise be refused for
             // lying outside it. x = -4.5 is past the lawn's edge at -4 though inside the grid.
             j["sellZone"]["center"] = {-4.5, 1, -2};
             j["sellZone"]["spawnPoint"] = {-4.5, 1, -2};
         },
         "t.json: sellZone.spawnPoint: not on walkable ground"},
        {"spawn inside a wall", [](Json& j) { j["walls"] = Json::parse(R"([{"center": [-2, 2, -2], "size": [1, 2, 1]}])"); },
         "t.json: sellZone.spawnPoint: not on walkable ground"},
        {"spawn on a flower bed", [](Json& j) { j["masks"] = Json::parse(R"([{"center": [-2, 1, -2], "size": [1, 0.1, 1]}])"); },
         "t.json: sellZone.spawnPoint: not on walkable ground"},
        {"override spawn off the lawn",
         [](Json& j) {
             j["firstCharacterOverrideSpawn"] = {9, 1, 0};
         },
         "t.json: firstCharacterOverrideSpawn: not on walkable ground"},
        {"ladder upside down", [](Json& j) { j["ladders"] = Json::parse(R"([{"top": [1, 1, 1], "bottom": [2, 1, 1]}])"); },
         "t.json: ladders[0].top: must lie higher than the bottom end"},
        {"ladder top in the air", [](Json& j) { j["ladders"] = Json::parse(R"([{"top": [1, 4, 1], "bottom": [2, 2, 1]}])"); },
         "t.json: ladders[0].top: not on walkable ground"},
        {"grid smaller than the lawn",
         [](Json& j) {
             // 16 cells of 0.25 make 4 units, hence the -2 to 2 in the message, against a lawn
             // from -4 to 4.
             j["gridSize"] = {{"x", 16}, {"y", 16}};
         },
         "t.json: ground[0]: reaches outside the grass grid (x from -2 to 2, z from -2 to 2)"},
        {"lawn too low for grass",
         [](Json& j) {
             // The top drops to 0.25 + 0.25 = 0.5, which is walkable but grows nothing.
             j["ground"][0] = Json::parse(R"({"center": [0, 0.25, 0], "size": [8, 0.5, 8]})");
             // Follows the lowered top; left at 1 the point would hang in the air and its own
             // error could come instead.
             j["sellZone"]["spawnPoint"] = {-2, 0.5, -2};
         },
         "t.json: gridSize: the grid yields no grass"},
        {"lawn masked all over", [](Json& j) { j["masks"] = Json::parse(R"([{"center": [0, 3, 0], "size": [10, 0.1, 10]}])"); },
         "t.json: gridSize: the grid yields no grass"},
        {"lawn under a steep sheet",
         [](Json& j) {
             // Tilted by 20° the sheet still spans the lawn: it reaches 6 × cos 20° ≈ 5.6 along x,
             // and over the lawn's low edge it hangs at about 3 - 4 × tan 20° ≈ 1.5, above the top
             // at 1.
             j["ground"].push_back(
                 Json::parse(R"({"center": [0, 3, 0], "size": [12, 0.1, 12], "rotation": [0, 0, 20], "layer": "Mask"})"));
         },
         "t.json: gridSize: the grid yields no grass"},
        {"no boat", [](Json& j) { j.erase("boat"); }, "t.json: boat: missing"},
    };
    // A fresh copy each round keeps the changes apart, and the non-fatal checks let the remaining
    // cases run after a failure.
    for (const Case& c : cases) {
        Json j = GoodLevel();
        c.change(j);
        const LevelFileResult r = ParseJson(j);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.error, c.error) << c.what;
    }
}

TEST(LevelFileTest, TextThatIsNotJsonOrAFileThatIsNotThereIsRefused) {
    // The text is 9 characters long, so the parser meets its end at column 10. The part in
    // brackets is the JSON library's own wording and can change with the library.
    EXPECT_EQ(LevelFile::Parse("{\"name\": ", "t.json").error,
              "t.json: not valid JSON (parse error at line 1, column 10: syntax error while parsing value - unexpected end of "
              "input; expected '[', '{', or a literal)");
    EXPECT_EQ(LevelFile::Parse("", "t.json").error,
              "t.json: not valid JSON (parse error at line 1, column 1: syntax error while parsing value - unexpected end of "
              "input; expected '[', '{', or a literal)");
    // A file that cannot be opened is reported by its path, in the same form as a parse error.
    const LevelFileResult missing = LevelFile::Load("no/such/level.json");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "no/such/level.json: cannot be read");
}

}  // namespace
}  // namespace CustomGame
