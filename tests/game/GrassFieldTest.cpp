// The grass field: blades, the cut bookkeeping, the progress published one frame late, the
// next-level button, the alternative blades and the cutter's shader values.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/GameTemplates.h"
#include "data/InfoGamestat.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/CutManager.h"
#include "game/GameManager.h"
#include "game/Grass.h"
#include "game/GrassLevelManager.h"
#include "game/PlayerData.h"
#include "game/UIManager.h"
#include "game/support/GameSceneFixture.h"
#include "game/support/TestLevels.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/ShaderGlobals.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame::Testing {
namespace {

using Core::EnumGamestatTypeStd;
using Core::InfoGamestat;

// Reads the shared stat, not the level's own progress field, so a test sees what has been
// published so far, which can trail the cuts by one update.
float Progress() { return InfoGamestat::GetValueCurrent(EnumGamestatTypeStd::LevelProgress); }

// Copies the blades in field order. Tests cut from this copy because cut() takes the blade out of
// level.grasses at once, which would upset a loop over that list. A pointer to a cut blade is good
// only until the end of the frame.
std::vector<Grass*> Blades(const GrassLevelManager& level) {
    std::vector<Grass*> out;
    for (Platform::Transform* t : level.grasses) out.push_back(t->Object().Get<Grass>());
    return out;
}

class GrassFieldTest : public GameSceneFixture {};

TEST_F(GrassFieldTest, EveryCellOfAFlatLawnGetsOneUprightBladeBelowTheHolder) {
    Boot(Lawn());
    GrassLevelManager& level = Level();
    // Boot alone must bring the field to its full count; Play is not called here.
    EXPECT_EQ(level.levelGrassCount, 20);
    EXPECT_EQ(level.grassLeft, 20);
    ASSERT_EQ(level.grasses.size(), 20u);
    for (Platform::Transform* t : level.grasses) {
        ASSERT_NE(t->Parent(), nullptr);
        EXPECT_EQ(t->Parent()->Parent(), &level.grassHolder->Tf());  // in blocks of cells below the holder
        EXPECT_TRUE(t->Object().CompareTag(CutManager::kTagGrass));
        EXPECT_NEAR(t->Position().y, 1.0f, 1e-4f);
        EXPECT_NEAR((t->Rotation() * Platform::Vec3::Up()).y, 1.0f, 1e-5f);  // upright on flat ground
    }
}

TEST_F(GrassFieldTest, ALargeFieldKeepsEachBladeAmongAFewHundredSiblingsAtMost) {
    LawnLayout layout;
    // 48 cells of 0.25 span 12 units. The full count below holds only if every one of those cells
    // finds ground.
    layout.gridX = layout.gridY = 48;
    layout.cellSize = 0.25f;
    Boot(Lawn(layout));
    GrassLevelManager& level = Level();
    EXPECT_EQ(level.levelGrassCount, 48 * 48);
    // 48 / 16 = 3 blocks along each axis, hence 3 × 3 = 9 children of the holder.
    EXPECT_EQ(level.grassHolder->Tf().ChildCount(), 9);  // blocks of 16 × 16 cells
    for (Platform::Transform* t : level.grasses)
        ASSERT_LE(t->Parent()->ChildCount(), GrassLevelManager::kChunkCells * GrassLevelManager::kChunkCells);
}

TEST_F(GrassFieldTest, TheLastBladeGivesProgressOneExactlyOnceAtTheNextUpdate) {
    Boot(Lawn());
    Play();
    GrassLevelManager& level = Level();
    std::vector<float> published;
    // Attached after Boot and Play, so the list holds only values that the cuts and updates below
    // bring about.
    InfoGamestat::GetGameStat(EnumGamestatTypeStd::LevelProgress).OnValueCurrentChanged.Add([&](float, float now) {
        published.push_back(now);
    });
    const std::vector<Grass*> blades = Blades(level);
    // Stops one blade short. The first cut (i = 0) still publishes 0 / 20, the nineteenth (i = 18)
    // publishes 18 / 20 = 0.9, and each Step then counts the blade just cut.
    for (size_t i = 0; i + 1 < blades.size(); ++i) {
        blades[i]->cut();
        // The cut publishes the count of the last update: this blade is not in it yet.
        EXPECT_FLOAT_EQ(Progress(), static_cast<float>(i) / 20.0f) << "cut " << i + 1;
        Step();
    }
    // Nineteen blades are counted by now, so this cut publishes 19 / 20 = 0.95. The field is
    // empty, yet the end is not called before the next update has counted it.
    blades.back()->cut();
    EXPECT_LT(Progress(), 1.0f);
    EXPECT_FALSE(level.callEndOnce);
    Step();
    EXPECT_EQ(Progress(), 1.0f);
    EXPECT_TRUE(level.callEndOnce);
    EXPECT_EQ(std::count(published.begin(), published.end(), 1.0f), 1);
    // Further updates over the empty field must not publish a second 1.
    Step(3);
    EXPECT_EQ(std::count(published.begin(), published.end(), 1.0f), 1);
    EXPECT_LT(Progress(), 1.0f);  // the level was reported complete, which starts the next from 0
}

TEST_F(GrassFieldTest, TheNextLevelButtonShowsOnceNineteenOfTwentyBladesAreCounted) {
    Boot(Lawn());
    Play();
    UIManager& ui = *Game().uiManager;
    const std::vector<Grass*> blades = Blades(Level());
    // Eighteen cuts within one frame are counted together by the single Step: 18 / 20 = 0.9, still
    // too little for the button.
    for (int i = 0; i < 18; ++i) blades[static_cast<size_t>(i)]->cut();
    Step();
    EXPECT_FALSE(ui.isNextLevelButtonShown());
    blades[18]->cut();
    EXPECT_FALSE(ui.isNextLevelButtonShown());  // counted at the next update
    Step();
    // 19 / 20 = 0.95, so the button's threshold lies above 0.9 and no higher than this.
    EXPECT_FLOAT_EQ(Level().progress, 0.95f);
    EXPECT_TRUE(ui.isNextLevelButtonShown());
}

TEST_F(GrassFieldTest, CuttingKeepsTheUncutListExactAndCountsEachBladeOnce) {
    Boot(Lawn());
    GrassLevelManager& level = Level();
    // The copy keeps the starting order, so index 7 means the same blade throughout, however the
    // level rearranges its own list.
    std::vector<Grass*> blades = Blades(level);
    std::set<Platform::Transform*> left;
    for (Grass* g : blades) left.insert(&g->Tf());
    // From the middle, the front and the back, and twice the same one.
    for (size_t i : {7u, 0u, 19u, 7u, 12u, 3u}) {
        // There is no Step in this loop: the list must be exact straight after each call. The
        // second cut of blade 7 erases nothing from the expected set, so it must change nothing in
        // the level either.
        blades[i]->cut();
        left.erase(&blades[i]->Tf());
        EXPECT_EQ(std::set<Platform::Transform*>(level.grasses.begin(), level.grasses.end()), left);
    }
    // Six calls on five different blades: the repeated one neither counts nor pays again.
    EXPECT_EQ(level.cuttedGrassCount, 5);
    EXPECT_FLOAT_EQ(Crew().currentPods, 5 * Grass::kPodsPerBlade);
    // Each remaining blade must know its own slot in the shortened list, here 0 to 14, whatever
    // removals moved it there.
    for (size_t i = 0; i < level.grasses.size(); ++i)
        EXPECT_EQ(level.grasses[i]->Object().Get<Grass>()->FieldIndex(), static_cast<int32_t>(i));
    // These references are taken before the Step because they turn false once their object is
    // destroyed, while the raw pointers in blades would simply dangle.
    std::vector<Platform::Ref<Grass>> cut;
    for (size_t i : {7u, 0u, 19u, 12u, 3u}) cut.emplace_back(blades[i]);
    Step();
    EXPECT_EQ(level.grasses.size(), 15u);
    for (const auto& blade : cut) EXPECT_FALSE(blade);  // gone at the end of the frame
}

TEST_F(GrassFieldTest, TheMainCutterPublishesItsPositionAndTheRangeOfTheSpeedLevel) {
    // A tenth of the way from 1.05 to 1.4 at level 0, and 1.4 from level 9 on.
    EXPECT_FLOAT_EQ(CutManager::GlobalRange(0), 1.05f + (1.4f - 1.05f) * 0.1f);
    // The share grows by a tenth per level, (level + 1) / 10: level 4 gives 0.5 and so 1.225.
    // Level 12 would give 1.3 and is held at the full range.
    EXPECT_FLOAT_EQ(CutManager::GlobalRange(4), 1.05f + (1.4f - 1.05f) * 0.5f);
    EXPECT_FLOAT_EQ(CutManager::GlobalRange(9), 1.4f);
    EXPECT_FLOAT_EQ(CutManager::GlobalRange(12), 1.4f);

    Boot(Lawn());
    Step();
    using Platform::ShaderGlobals;
    EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalFloat(ShaderGlobals::kGlobalRange), CutManager::GlobalRange(0));
    const Platform::Vec3 cutter = Lead().cutManager->Tf().Position();
    const Platform::Vec4 pos = ShaderGlobals::GetGlobalVector(ShaderGlobals::kGlobalPos);
    EXPECT_FLOAT_EQ(pos.x, cutter.x);
    EXPECT_FLOAT_EQ(pos.y, cutter.y);
    EXPECT_FLOAT_EQ(pos.z, cutter.z);
    EXPECT_EQ(pos.w, 0);

    // Level 9 is the lowest with the full range, so one update must move the published value from
    // 1.085 to 1.4.
    Game().playerData->tempSpeedLevel = 9;
    Step();
    EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalFloat(ShaderGlobals::kGlobalRange), 1.4f);
}

TEST_F(GrassFieldTest, TheBoatComesInAndGoesOutOnItsAppearFlag) {
    Boot(Lawn());
    Platform::Animator& boat = *Level().boatAnimator;
    // The flag is read with no Step in between, so both calls must set it at once. The boat's
    // actual motion is not covered.
    EXPECT_FALSE(boat.GetBool(GrassLevelManager::kBoatAppear));
    Level().callBoatIn();
    EXPECT_TRUE(boat.GetBool(GrassLevelManager::kBoatAppear));
    Level().callBoatOut();
    EXPECT_FALSE(boat.GetBool(GrassLevelManager::kBoatAppear));
}

// The parameter is the percentage of alternative blades handed to the level content.
class AlternativeBladeTest : public GameSceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(AlternativeBladeTest, TheShareOfAlternativeBladesFollowsThePercentage) {
    const int percentage = GetParam();
    Boot(ContentFor({Lawn()}, 1, percentage));
    int alternatives = 0;
    // A blade's object name tells which template it was made from; each match adds 1.
    for (Platform::Transform* t : Level().grasses) alternatives += t->Object().Name() == Content::GameTemplates::kBladeAlt;
    EXPECT_EQ(Level().levelGrassCount, 20);
    EXPECT_EQ(alternatives, percentage == 0 ? 0 : 20);
}

// Only the two ends are used because the test expects all 20 for any value but 0; a share such as
// 50 would need another expectation.
INSTANTIATE_TEST_SUITE_P(NoneOrAll, AlternativeBladeTest, ::testing::Values(0, 100));

}  // namespace
}  // namespace CustomGame::Testing
