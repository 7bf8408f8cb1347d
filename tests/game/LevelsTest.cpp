// Levels: spawned in order, then at random; the reset that replaces a level; and the asset-based
// sequencer with its repeatable records.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"
#include "game/Grass.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "game/LevelManagerSO.h"
#include "game/support/GameSceneFixture.h"
#include "game/support/TestLevels.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame::Testing {
namespace {

using Core::EnumGamestatTypeStd;
using Core::InfoGamestat;

// Adds to the scene fixture a set of levels that can be told apart by name and by spawn point.
class LevelsTest : public GameSceneFixture {
protected:
    // Five lawns named "L0".."L4", each with its spawn point somewhere else.
    void BootFive() {
        std::vector<LevelDescription> levels;
        for (int i = 0; i < 5; ++i) {
            LawnLayout layout;
            layout.name = "L" + std::to_string(i);
            // The spawn points run from x = -2 to x = 2, so the shop area's position shows which
            // level it was moved to.
            layout.spawn = {static_cast<float>(i) - 2, 1, 9};
            levels.push_back(Lawn(layout));
        }
        Boot(ContentFor(levels));
    }
    // Writes the level number, resets and names the level that now stands. No Step is needed,
    // since Reset spawns the new level at once. The number counts from 1: 1 gives "L0".
    std::string SpawnedAt(int realLevel) {
        InfoGamestat::GetGameStat(EnumGamestatTypeStd::Level).SetValueCurrentPersistent(static_cast<float>(realLevel));
        Levels().Reset();
        return Level().Object().Name();
    }
};

TEST_F(LevelsTest, AuthoredLevelsComeInOrderThenAnyOfThemAtRandom) {
    BootFive();
    EXPECT_EQ(SpawnedAt(1), "L0");
    EXPECT_EQ(SpawnedAt(3), "L2");
    EXPECT_EQ(SpawnedAt(5), "L4");
    // A fixed seed makes the 200 draws repeatable.
    Platform::Random::Seed(7);
    std::map<std::string, int> drawn;
    // The numbers cycle through 6, 7 and 8, all past the five authored levels.
    for (int i = 0; i < 200; ++i) ++drawn[SpawnedAt(6 + i % 3)];
    EXPECT_EQ(drawn.size(), 5u);  // every level can come again, the last one played included
    // An even spread would give 200 / 5 = 40 each; 15 is a loose lower bound that still catches a
    // level that is hardly ever drawn.
    for (const auto& [name, count] : drawn) EXPECT_GT(count, 15) << name;
}

TEST_F(LevelsTest, AResetReplacesTheLevelStartsItsMeshNextFrameAndMovesTheShopArea) {
    BootFive();
    Platform::SceneObject* first = &Level().Object();
    InfoGamestat::GetGameStat(EnumGamestatTypeStd::Level).SetValueCurrentPersistent(4);
    Levels().Reset();
    Levels().Reset();  // twice in one frame: the second level stands, the first two go
    GrassLevelManager& level = Level();
    EXPECT_EQ(level.Object().Name(), "L3");
    EXPECT_EQ(Levels().shopArea->Tf().Position(), level.spawnPoint()->Tf().Position());
    EXPECT_EQ(level.levelGrassCount, 0);
    EXPECT_EQ(Platform::NavigationServer::Current()->ActiveSurface(), nullptr);
    // The booted level and one from each Reset: the replaced ones are only queued for destruction
    // and stay below the holder until the frame ends.
    EXPECT_EQ(Levels().levelHolder->Tf().ChildCount(), 3);
    Step();
    EXPECT_EQ(Levels().levelHolder->Tf().ChildCount(), 1);
    // The blades stand, the mesh is on its way: nothing counts until both are there.
    EXPECT_EQ(level.grasses.size(), 20u);
    EXPECT_FALSE(Levels().isLevelReady());
    EXPECT_EQ(level.levelGrassCount, 0);
    EXPECT_EQ(Platform::NavigationServer::Current()->ActiveSurface(), nullptr);
    Grass& early = *level.grasses.front()->Object().Get<Grass>();
    // The refused cut must leave no trace on the blade, because the same one is cut for real once
    // the level is ready.
    early.cut();
    EXPECT_FALSE(early.hasLock()) << "a blade of a level not ready yet is not cut";
    EXPECT_EQ(level.cuttedGrassCount, 0);
    EXPECT_EQ(level.grasses.size(), 20u);
    // Stops one frame before the mesh is due, so that the following Step pins down the exact frame
    // in which the surface becomes active.
    Step(Platform::NavSurface::kBuildFrames - 1);
    EXPECT_EQ(Platform::NavigationServer::Current()->ActiveSurface(), nullptr);
    Step();  // the build's own frame count began with the frame after its start
    Platform::NavSurface* surface = Platform::NavigationServer::Current()->ActiveSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->HasData());
    // The level takes one more update after the surface is active before it is ready and its
    // blades are counted.
    Step();
    EXPECT_TRUE(Levels().isLevelReady());
    EXPECT_EQ(level.levelGrassCount, 20);
    early.cut();
    EXPECT_EQ(level.cuttedGrassCount, 1);
    EXPECT_EQ(level.grasses.size(), 19u);
    (void)first;
}

// The asset-based sequencer, on plain templates.
class LevelManagerSOTest : public Platform::Testing::EngineFixture {
protected:
    LevelManagerSO so;
    // Appends a record whose prefab builds an empty object, so its name is all there is to
    // recognise it by. The order of the calls is the index order; the record is returned for tests
    // that must refer to it.
    std::shared_ptr<LevelSO> Record(const std::string& name, bool repeat) {
        auto r = std::make_shared<LevelSO>();
        r->repeat = repeat;
        r->prefab = Platform::Template(name, [](Platform::SceneObject&) {});
        so.levels.push_back(r);
        return r;
    }
    // Gives an empty name while no level is loaded.
    std::string Loaded() const { return so.currentLevelGO() ? so.currentLevelGO()->Name() : std::string(); }
};

TEST_F(LevelManagerSOTest, TheLevelValueIsTheIndexUntilTheListRunsOut) {
    for (int i = 0; i < 5; ++i) Record("R" + std::to_string(i), i == 1 || i == 3);
    // The second argument is the new level value, and its fraction is dropped: 2.9 gives index 2.
    so.LoadNextLevel(0, 2.9f);
    EXPECT_EQ(Loaded(), "R2");
    EXPECT_EQ(so.lastLevelPlayed(), so.levels[2]);
    Platform::SceneObject* previous = so.currentLevelGO();
    // Five records end at index 4, so 5 is the first value past the list and falls back to a
    // random repeatable, R1 or R3.
    so.LoadNextLevel(2.9f, 5);
    // The old object is only queued, and no Step has run, so the pointer can still be read.
    EXPECT_TRUE(previous->IsDestroyQueued());
    EXPECT_TRUE(Loaded() == "R1" || Loaded() == "R3") << Loaded();
}

TEST_F(LevelManagerSOTest, RandomChoicesAlternateBetweenTwoRepeatablesAndNeverPickOthers) {
    Record("once", false);
    Record("A", true);
    Record("B", true);
    Record("never", false);
    std::string last;
    for (int i = 0; i < 20; ++i) {
        so.LoadRandomRepeatableLevel();
        const std::string now = Loaded();
        EXPECT_TRUE(now == "A" || now == "B") << now;
        // The record just played is left out of the draw. With two repeatables that leaves one
        // candidate, so A and B must take turns whatever the random numbers are.
        EXPECT_NE(now, last);
        last = now;
    }
}

TEST_F(LevelManagerSOTest, OneRepeatableThatWasJustPlayedLeavesNoChoice) {
    Record("once", false);
    auto only = Record("only", true);
    // Marks the record as played without loading it, so currentLevelGO is still null and the check
    // below shows that the failed choice spawned nothing.
    so.setLastLevelPlayed(only);
    try {
        so.LoadRandomRepeatableLevel();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "there must be at least 2 level repeatable");
    }
    EXPECT_EQ(so.currentLevelGO(), nullptr);
    // A negative value is an error of its own and does not fall back to a random level.
    EXPECT_THROW(so.LoadNextLevel(0, -1), std::out_of_range);
}

}  // namespace
}  // namespace CustomGame::Testing
