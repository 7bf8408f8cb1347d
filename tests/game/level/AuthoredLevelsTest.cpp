// The ten authored levels: they load, build, grow grass where one ray per cell would put it, get a
// navigation mesh, and can be walked from the spawn point to far grass and up their ladders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "LevelStage.h"
#include "LevelTrial.h"
#include "game/level/LevelFile.h"
#include "platform/log/Log.h"

namespace CustomGame {
namespace {

using Platform::Vec3;

// The folder is fixed at compile time through the LC_LEVELS_DIR macro.
std::filesystem::path LevelsDir() { return LC_LEVELS_DIR; }

class AuthoredLevelsTest : public ::testing::Test {
protected:
    Platform::ScopedLogCapture log;

    // Numbers below ten are padded with a zero, so 3 gives level03.json and 10 gives level10.json.
    // A failed load is reported but does not stop the caller, which goes on with whatever level
    // the result holds.
    static LevelDescription Load(int n) {
        const std::string name = std::string("level") + (n < 10 ? "0" : "") + std::to_string(n) + ".json";
        const LevelFileResult r = LevelFile::Load(LevelsDir() / name);
        EXPECT_TRUE(r.ok) << r.error;
        return r.level;
    }
};

TEST_F(AuthoredLevelsTest, TenLevelsGrowFromAFlatLawnToGardensOnSeveralLevels) {
    const auto files = LevelFile::ListFolder(LevelsDir());
    ASSERT_EQ(files.size(), 10u);
    // The first and last names also pin the order of the listing: without the zero padding,
    // level10 would sort before level2.
    EXPECT_EQ(files.front().filename(), "level01.json");
    EXPECT_EQ(files.back().filename(), "level10.json");
    float lastArea = 0;
    for (int n = 1; n <= 10; ++n) {
        const LevelDescription d = Load(n);
        SCOPED_TRACE(d.file);
        // Cells times cell size on each axis gives the area in world units, so a level cannot pass
        // as larger just by using finer cells.
        const float area = d.gridSize.x * d.cellSize * d.gridSize.y * d.cellSize;
        EXPECT_GT(area, lastArea) << "each level is larger than the one before";
        lastArea = area;
        // A set keeps each distinct top once, so its size is the number of separate ground heights
        // in the level.
        std::set<float> heights;
        for (const auto* list : {&d.ground, &d.ramps})
            for (const LevelPiece& p : *list) {
                const float top = p.center.y + p.size.y / 2;
                // Lower ground is left out of the count and of the range check. A top of 0.9 is
                // counted as ground and fails, since the lowest allowed is 1.
                if (p.kind == PieceKind::Ground && top >= 0.8f) {
                    EXPECT_GE(top, 1.0f);
                    EXPECT_LE(top, 12.0f);
                    heights.insert(top);
                }
            }
        EXPECT_FALSE(d.masks.empty()) << "every level has beds or paths";
        // The first level must have this spawn and the other nine must not.
        EXPECT_EQ(d.firstCharacterOverrideSpawn.has_value(), n == 1);
        if (n == 1) {
            EXPECT_EQ(heights.size(), 1u) << "a flat lawn";
            EXPECT_TRUE(d.ramps.empty() && d.stairs.empty() && d.ladders.empty());
        }
        if (n >= 3) EXPECT_FALSE(d.ramps.empty() && d.stairs.empty());
        if (n >= 6) {
            // Level 6 needs two different ground heights, and levels 7 to 10 need three.
            EXPECT_GE(heights.size(), n >= 7 ? 3u : 2u) << "levels joined by stairs and ladders";
            EXPECT_FALSE(d.stairs.empty());
        }
        if (n >= 7) EXPECT_FALSE(d.ladders.empty());
    }
}

TEST_F(AuthoredLevelsTest, EachLevelGrowsAReasonableFieldExactlyWhereOneRayPerCellWould) {
    int last = 0;
    for (int n = 1; n <= 10; ++n) {
        const LevelDescription d = Load(n);
        SCOPED_TRACE(d.file);
        LevelChecker::LevelStage stage(d);
        // The seed is fixed and both evaluations get the same points, so any difference comes from
        // the evaluation and not from the random placement.
        const std::vector<Vec3> points = stage.CandidatePoints(1);
        const std::vector<GrassSpot> batch = GrassScatter::Evaluate(points);
        const std::vector<GrassSpot> byRay = GrassScatter::EvaluateByRay(points);
        ASSERT_EQ(batch.size(), byRay.size());
        size_t differ = 0;
        // Differences are summed and checked once, so a broken batch gives one failure per level
        // instead of one for each point.
        for (size_t i = 0; i < batch.size(); ++i) differ += batch[i] == byRay[i] ? 0 : 1;
        EXPECT_EQ(differ, 0u);
        const int blades = GrassScatter::CountAccepted(batch);
        if (n == 1) {
            EXPECT_GE(blades, 300);
            EXPECT_LE(blades, 1500);
        }
        EXPECT_LE(blades, 40000);
        // The count must rise strictly from level to level; an equal count fails.
        EXPECT_GT(blades, last);
        last = blades;
    }
}

TEST_F(AuthoredLevelsTest, EachLevelPassesTheCheckerAndItsFarthestGrassCanBeWalkedTo) {
    for (int n = 1; n <= 10; ++n) {
        const LevelDescription d = Load(n);
        SCOPED_TRACE(d.file);
        const LevelChecker::LevelTrialReport report = LevelChecker::LevelTrial::Run(d);
        EXPECT_TRUE(report.ok) << report.error;
        EXPECT_GT(report.polygons, 0);

        LevelChecker::LevelStage stage(d);
        const std::vector<GrassSpot> spots = stage.Scatter(3);
        // The walk below needs the navigation mesh, so a failed build ends the test here.
        ASSERT_TRUE(stage.BuildNavigation());
        const Vec3 spawn = d.sellZone.spawnPoint;
        const GrassSpot* far = nullptr;
        // Farthest means straight-line distance from the spawn point, not length of the path.
        // Rejected spots are skipped, and a tie keeps the earlier spot. The pointer leads into
        // spots, which must therefore stay unchanged until the walk is done.
        for (const GrassSpot& s : spots)
            if (s.accepted() && (!far || Vec3::Distance(s.point, spawn) > Vec3::Distance(far->point, spawn))) far = &s;
        ASSERT_NE(far, nullptr);
        // The target has to be well away from the spawn point, or the walk would prove little.
        EXPECT_GT(Vec3::Distance(far->point, spawn), 8.0f);
        EXPECT_TRUE(stage.Walk(spawn, far->point, LevelChecker::LevelTrial::kReach, LevelChecker::LevelTrial::kWalkFrames))
            << "to " << far->point.x << ", " << far->point.y << ", " << far->point.z;
    }
}

TEST_F(AuthoredLevelsTest, LaddersCarryAgentsStraightUp) {
    int ladders = 0;
    for (int n = 1; n <= 10; ++n) {
        const LevelDescription d = Load(n);
        if (d.ladders.empty()) continue;
        SCOPED_TRACE(d.file);
        LevelChecker::LevelStage stage(d);
        ASSERT_TRUE(stage.BuildNavigation());
        for (const LevelLadder& l : d.ladders) {
            // At the agents' 3.5 units a second, twice the straight way up: far too short to go round by stairs.
            const int frames = static_cast<int>(Vec3::Distance(l.bottom, l.top) * 2 / 3.5f * 60) + 30;
            EXPECT_TRUE(stage.Walk(l.bottom, l.top, 0.5f, frames)) << "ladder at " << l.bottom.x << ", " << l.bottom.z;
            ++ladders;
        }
    }
    // Levels without ladders are skipped, so this total keeps the test from passing without having
    // tried enough of them.
    EXPECT_GE(ladders, 4);
}

}  // namespace
}  // namespace CustomGame
