// The checker's verdicts on levels that read well but cannot be played to the end.
#include <gtest/gtest.h>

#include <string>

#include "LevelTestSupport.h"
#include "LevelTrial.h"
#include "platform/log/Log.h"

namespace CustomGame {
namespace {

using Testing::Piece;

// A 12 × 12 lawn with the sell zone in a corner.
LevelDescription Lawn() {
    // At a quarter unit per cell, the density the blade count below implies, the grid is 14 units
    // wide and leaves one unit round the lawn.
    LevelDescription d;
    d.file = "lawn";
    d.name = "Lawn";
    d.gridSize = {56, 56};
    d.ground = {Piece(PieceKind::Ground, {0, 0.5f, 0}, {12, 1, 12})};
    d.sellZone = {{-4, 1, -4}, 2, {-4, 1, -4}, {-4.5f, 1, -4.5f}};
    d.boat = {0, 0.3f, -8};
    return d;
}

TEST(LevelTrialTest, APlayableLevelPasses) {
    Platform::ScopedLogCapture log;
    const LevelChecker::LevelTrialReport r = LevelChecker::LevelTrial::Run(Lawn());
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.error, "");
    // 144 square units with 16 cells each give 2304 blades; 40 either way are tolerated.
    EXPECT_NEAR(r.blades, 144 * 16, 40);
    EXPECT_GT(r.polygons, 0);
}

TEST(LevelTrialTest, LevelsThatCannotBeFinishedAreRefused) {
    struct Case {
        const char* what;
        // A plain function pointer will do, as the lambdas below capture nothing.
        void (*change)(LevelDescription&);
        const char* error;  // part of the error
    };
    const Case cases[] = {
        {"a terrace without a way up",
         [](LevelDescription& d) {
             // The top is at 3, two units above the lawn, and no ramp or stairs lead there.
             d.ground.push_back(Piece(PieceKind::Ground, {3, 1.5f, 3}, {6, 3, 6}));
         },
         " blades the steered mover cannot walk to without a ladder, the first at ("},
        {"a terrace reached only by a ladder",
         [](LevelDescription& d) {
             d.ground.push_back(Piece(PieceKind::Ground, {3, 1.5f, 3}, {6, 3, 6}));
             // Runs from the lawn to the middle of the terrace, yet the same error is expected: a
             // ladder does not count as a way to walk.
             d.ladders.push_back({{3, 3, 3}, {-1, 1, 3}, 0.75f});
         },
         " blades the steered mover cannot walk to without a ladder, the first at ("},
        {"a strip behind a wall",
         [](LevelDescription& d) {
             // Spans the lawn's full width from z = 5 to 5.4, cutting off a strip 0.6 deep before
             // the edge at 6.
             d.walls.push_back(Piece(PieceKind::Wall, {0, 2, 5.2f}, {12, 2, 0.4f}, {}, "Level"));
         },
         "lawn: grass: "},
        // The middle of a wall 1.2 thick lies 0.9 from the mesh round it: nearer than a unit, but
        // farther than a cutter reaches from a mower's centre.
        {"grass under a wall that no cutter reaches",
         [](LevelDescription& d) {
             // Stands on the lawn's top from z = -0.6 to 0.6, so the mesh 0.9 from its middle
             // begins 0.3 outside each face.
             d.walls.push_back(Piece(PieceKind::Wall, {0, 2, 0}, {4, 2, 1.2f}, {}, "Level"));
         },
         " blades out of a cutter's reach, the first at ("},
        {"a level without grass",
         [](LevelDescription& d) {
             // Half a unit wider than the lawn on each side, so no cell at the rim is left
             // uncovered.
             d.masks.push_back(Piece(PieceKind::Mask, {0, 3, 0}, {13, 0.1f, 13}, {}, "Mask", "Mask"));
         },
         "lawn: gridSize: the grid yields no grass"},
        {"a spawn point on a post too narrow to walk",
         [](LevelDescription& d) {
             d.ground.push_back(Piece(PieceKind::Ground, {-4, 1, -4}, {0.8f, 2, 0.8f}));
             // Lifted to the post's top at 1 + 2 / 2 = 2, so the point has ground under it and the
             // width of the post decides.
             d.sellZone.spawnPoint = {-4, 2, -4};
         },
         "lawn: sellZone.spawnPoint: not on the navigation mesh"},
    };
    Platform::ScopedLogCapture log;
    for (const Case& c : cases) {
        LevelDescription d = Lawn();
        c.change(d);
        const LevelChecker::LevelTrialReport r = LevelChecker::LevelTrial::Run(d);
        EXPECT_FALSE(r.ok) << c.what;
        // A search, not an equality, because counts and coordinates stand round the expected part.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
    }
}

}  // namespace
}  // namespace CustomGame
