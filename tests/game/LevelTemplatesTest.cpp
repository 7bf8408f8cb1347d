// The level templates the game is served: a refused level file is named in an error and left out,
// and a built level carries what the game looks up in it.
#include <gtest/gtest.h>

#include <fstream>

#include "content/GameTemplates.h"
#include "content/LevelTemplates.h"
#include "game/GrassLevelManager.h"
#include "game/SellZone.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"
#include "support/TempFolder.h"

namespace CustomGame::Testing {
namespace {

using Platform::LogSeverity;

// Each test writes its own level files into a temporary folder and reads them back as templates.
// Only the engine is set up, with no game booted, so a level is examined just as it was
// instantiated.
class LevelTemplatesTest : public Platform::Testing::EngineFixture {
protected:
    // One normal blade, a list with one alternative, and the percentage 10, which the last
    // expectation of this suite finds again on the built level.
    Content::GrassBlades blades{Content::GameTemplates::Blade(false), {Content::GameTemplates::Blade(true)}, 10};
    Platform::Testing::TempFolder dir;
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before FromFolder reads it.
    void Write(const char* name, const std::string& text) { std::ofstream(dir / name) << text; }
};

// Gives neither a cell size nor a y offset, so the values the built level shows for them do not
// come straight from the file.
constexpr const char* kGood = R"({
  "name": "Good", "gridSize": {"x": 24, "y": 24},
  "ground": [{"center": [0, 0.5, 0], "size": [6, 1, 6]}],
  "sellZone": {"center": [2, 1, 2], "spawnPoint": [2, 1, 2], "seller": [2.5, 1, 2.5]},
  "firstCharacterOverrideSpawn": [-1, 1, -1],
  "boat": [0, 0.3, -5]
})";

TEST_F(LevelTemplatesTest, ARefusedFileIsNamedInAnErrorAndTheOthersAreStillServed) {
    Write("level01.json", kGood);
    Write(
        "level02.json",
        R"({"name": "No zone", "gridSize": {"x": 4, "y": 4}, "ground": [{"center": [0, 0.5, 0], "size": [4, 1, 4]}], "boat": [0, 0, 0]})");
    // The refused file must not stop the loading: the call returns normally with the one good
    // level.
    const std::vector<Platform::Template> levels = Content::LevelTemplates::FromFolder(dir.Path(), blades);
    ASSERT_EQ(levels.size(), 1u);
    // The template is named after the "name" entry, not after the file.
    EXPECT_EQ(levels[0].Name(), "Good");
    EXPECT_TRUE(log->Contains("level02.json: sellZone", LogSeverity::Error));
    // Exactly one error: the refused file is reported once and the good one not at all.
    EXPECT_EQ(log->Count(LogSeverity::Error), 1);
}

TEST_F(LevelTemplatesTest, ABuiltLevelKnowsItsSellerSpawnPointOverrideBoatAndGrid) {
    Write("level01.json", kGood);
    const std::vector<Platform::Template> levels = Content::LevelTemplates::FromFolder(dir.Path(), blades);
    ASSERT_EQ(levels.size(), 1u);
    Platform::SceneObject& root = Platform::Instantiate(levels[0]);
    GrassLevelManager* grass = root.Get<GrassLevelManager>();
    ASSERT_NE(grass, nullptr);
    ASSERT_NE(grass->spawnPoint(), nullptr);
    EXPECT_EQ(grass->spawnPoint()->Tf().Position(), (Platform::Vec3{2, 1, 2}));
    ASSERT_NE(grass->girl.Get(), nullptr);
    EXPECT_EQ(grass->girl->Tf().Position(), (Platform::Vec3{2.5f, 1, 2.5f}));
    ASSERT_NE(grass->firstCharacterOverrideSpawn.Get(), nullptr);
    ASSERT_NE(grass->boatAnimator.Get(), nullptr);
    // callBoatIn and callBoatOut work through this bool, so the boat's animator has to define it.
    EXPECT_TRUE(grass->boatAnimator->HasParameter(GrassLevelManager::kBoatAppear));
    EXPECT_EQ(grass->gridSize.x, 24);
    EXPECT_EQ(grass->gridSize.y, 24);
    // 24 cells of 0.25 span 6 units, the width of the ground piece.
    EXPECT_FLOAT_EQ(grass->cellSize, 0.25f);
    EXPECT_FLOAT_EQ(grass->yOffset, GrassLevelManager::kDefaultYOffset);
    EXPECT_NE(grass->grassHolder.Get(), nullptr);
    EXPECT_EQ(grass->percentageOfGrassAltPrefab, 10);
}

}  // namespace
}  // namespace CustomGame::Testing
