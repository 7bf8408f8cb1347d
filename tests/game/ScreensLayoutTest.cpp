// What the screens leave in view: the loading cover alone while the next level is built, the end
// screen's button clear of the mower, the play camera framing each authored level at its start
// (its sell zone and seller whole, the lawn in the middle), and the seller standing in the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame/CoreGameManager.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "game/UIManager.h"
#include "game/level/LevelFile.h"
#include "game/support/GameSceneFixture.h"
#include "game/support/TestLevels.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiRect.h"
#include "ui/ButtonPress.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"

namespace CustomGame {
namespace {

using Platform::Vec2;
using Platform::Vec3;

class ScreensLayoutTest : public Testing::GameSceneFixture {
protected:
    UIManager& Ui() { return *Game().uiManager.Get(); }
    static Vec2 ScreenSize() {
        const Platform::Application& app = Platform::Application::Current();
        return {static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())};
    }
    // Where the main camera draws `p`; false behind it.
    static bool OnScreen(Vec3 p, Vec2& at) {
        const Platform::Camera* camera = Platform::Camera::Main();
        if (!camera) return false;
        const Vec3 s = camera->WorldToScreen(p);
        at = {s.x, s.y};
        return s.z > 0;
    }
    // The screen rectangle of a mower standing at `p`: its body's box, seen through the camera.
    static Platform::UiArea MowerArea(Vec3 p) {
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const float dx : {-0.6f, 0.6f})
            for (const float dy : {0.0f, 1.2f})
                for (const float dz : {-0.6f, 0.6f}) {
                    Vec2 s;
                    EXPECT_TRUE(OnScreen(p + Vec3{dx, dy, dz}, s));
                    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
                    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
                }
        return Platform::UiArea::FromMinMax(lo, hi);
    }
    static bool Overlap(const Platform::UiArea& a, const Platform::UiArea& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

TEST_F(ScreensLayoutTest, TheLoadingCoverAloneIsInViewWhileTheNextLevelIsBuilt) {
    Boot(Testing::Lawn());
    Play();
    Game().startEndProcess();
    ASSERT_TRUE(StepUntil([&] { return CoreGame().UIManager->IsShowingDeathScreen(); }, 600));
    CoreGame().UIManager->HideDeathScreen();
    Step(5);
    const Platform::SceneObject* cover = Ui().Loading.Get();
    ASSERT_TRUE(cover && cover->IsActiveInHierarchy());
    // Wherever a finger lands, it lands on the cover: nothing of the screens is above it.
    const Vec2 size = ScreenSize();
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 16; ++j) {
            const Vec2 p{size.x * (0.02f + 0.96f * static_cast<float>(i) / 8),
                         size.y * (0.02f + 0.96f * static_cast<float>(j) / 16)};
            const Platform::SceneObject* hit = Platform::UiEventSystem::ElementAt(p);
            EXPECT_TRUE(hit && hit->Tf().IsChildOf(cover->Tf()))
                << "at " << p.x << ", " << p.y << ": " << (hit ? hit->Name() : "nothing");
        }
    // And it is drawn after every panel of the screens (the start panel's title and button, the
    // tutorial's "How to play", the end panel), which share its parent.
    const Platform::Transform* panels = cover->Tf().Parent();
    ASSERT_TRUE(panels);
    EXPECT_EQ(cover->Tf().SiblingIndex(), panels->ChildCount() - 1);
    const Core::CanvasManager* canvas = CoreGame().UIManager->CanvasManager.Get();
    ASSERT_TRUE(canvas);
    for (const Platform::SceneObject* panel :
         {canvas->StartObjectSpawned.Get(), canvas->TutoObjectSpawned.Get(), canvas->EndObjectSpawned.Get()}) {
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->Tf().IsChildOf(*panels)) << panel->Name();
    }
}

TEST_F(ScreensLayoutTest, TheEndScreensButtonLeavesTheMowerInView) {
    const LevelFileResult first = LevelFile::Load(std::filesystem::path(LC_LEVELS_DIR) / "level01.json");
    ASSERT_TRUE(first.ok) << first.error;
    Boot(first.level);
    Play();
    const Vec3 home = Level().spawnPoint()->Tf().Position();
    Ui().showNextLevelButton();  // as at 95 % of the lawn
    Game().startEndProcess();
    ASSERT_TRUE(StepUntil([&] { return CoreGame().UIManager->IsShowingDeathScreen(); }, 600));
    const Core::CanvasManager* canvas = CoreGame().UIManager->CanvasManager.Get();
    const Platform::Button* button = canvas ? canvas->ContinueButton.Get() : nullptr;
    ASSERT_TRUE(button);
    const LevelPiece& lawn = first.level.ground.front();
    // Every frame from the moment the end screen shows, while the camera pulls back, until it has
    // settled: a hidden button covers nothing, but it must come up in the end.
    int overMower = 0, overLawn = 0, shown = 0;
    for (int f = 0; f < 150; ++f, Step()) {
        if (!button->Object().IsActiveInHierarchy()) continue;
        ++shown;
        const Platform::UiArea buttonArea = button->Object().Get<Platform::UiRect>()->ScreenArea();
        // The crew goes home to the spawn point: that is where the mower stands under the end screen.
        if (Overlap(buttonArea, MowerArea(home))) ++overMower;
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const float x : {-0.5f, 0.5f})
            for (const float z : {-0.5f, 0.5f}) {
                Vec2 s;
                ASSERT_TRUE(OnScreen(lawn.center + Vec3{x * lawn.size.x, lawn.size.y / 2, z * lawn.size.z}, s));
                lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
                hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
            }
        if (Overlap(buttonArea, Platform::UiArea::FromMinMax(lo, hi))) ++overLawn;
    }
    EXPECT_EQ(overMower, 0) << "frames in which the button covers the mower";
    EXPECT_EQ(overLawn, 0) << "frames in which the button covers the lawn";
    EXPECT_GT(shown, 0) << "the button never came up";
    EXPECT_TRUE(Core::PressPoint(button).has_value()) << "the settled button does not take a press";
    EXPECT_FALSE(Ui().isNextLevelButtonShown()) << "the HUD's next-level button shows under the end screen";
}

// At the start of every authored level the whole sell zone and its seller are in the picture and
// the lawn's middle is in the middle of it.
TEST_F(ScreensLayoutTest, ThePlayCameraFramesEveryAuthoredLevelAtItsStart) {
    const auto files = LevelFile::ListFolder(LC_LEVELS_DIR);
    ASSERT_EQ(files.size(), 10u);
    std::vector<LevelDescription> levels;
    for (const auto& file : files) {
        const LevelFileResult r = LevelFile::Load(file);
        ASSERT_TRUE(r.ok) << r.error;
        levels.push_back(r.level);
    }
    Boot(ContentFor(levels));
    const Vec2 size = ScreenSize();
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelDescription& level = levels[i];
        SCOPED_TRACE(level.file);
        if (i > 0) {
            CoreGame().CompletedLevel(CoreGame().RealLevel());
            NewGame();
        }
        Step(90);  // the camera settles on the crew
        const LevelSellZone& zone = level.sellZone;
        std::vector<Vec3> points{zone.seller, zone.seller + Vec3{0, 1.6f, 0}};
        for (int k = 0; k < 16; ++k) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / 16;
            points.push_back(zone.center + Vec3{std::cos(a) * zone.radius, 0, std::sin(a) * zone.radius});
        }
        for (const Vec3& p : points) {
            Vec2 s;
            EXPECT_TRUE(OnScreen(p, s) && s.x >= 0 && s.x <= size.x && s.y >= 0 && s.y <= size.y)
                << "(" << p.x << ", " << p.y << ", " << p.z << ") drawn at " << s.x << ", " << s.y;
        }
        float left = 1e9f, right = -1e9f;
        for (const LevelPiece& g : level.ground) {
            left = std::min(left, g.center.x - g.size.x / 2);
            right = std::max(right, g.center.x + g.size.x / 2);
        }
        Vec2 middle;
        ASSERT_TRUE(OnScreen({(left + right) / 2, Lead().Tf().Position().y, Lead().Tf().Position().z}, middle));
        EXPECT_NEAR(middle.x, size.x / 2, size.x * 0.02f) << "the lawn sits off to one side";
    }
}

// The end screen says what the level brought in; the next level counts from nothing again.
TEST_F(ScreensLayoutTest, TheEndScreenShowsTheCoinsOfTheLevel) {
    Boot(Testing::Lawn());
    Play();
    Crew().currentPods = 40;  // sold at once: the crew stands in the shop area
    ASSERT_TRUE(StepUntil([&] { return Ui().coinsEarnedInLevel() > 0 && Crew().currentPods < 1; }, 900));
    Step(60);  // the last coins land
    const long long earned = Ui().coinsEarnedInLevel();
    Game().startEndProcess();
    ASSERT_TRUE(StepUntil([&] { return CoreGame().UIManager->IsShowingDeathScreen(); }, 600));
    Step(5);
    const Platform::Text* line = Ui().levelEarningsTxt.Get();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->Object().IsActiveInHierarchy());
    EXPECT_EQ(line->GetText(), "+" + std::to_string(earned) + " coins");
    CoreGame().UIManager->HideDeathScreen();
    ASSERT_TRUE(StepUntil([&] { return !CoreGame().UIManager->IsShowingDeathScreen() && Ui().coinsEarnedInLevel() == 0; }, 120));
    Step();
    EXPECT_EQ(line->GetText(), "+0 coins");
}

TEST_F(ScreensLayoutTest, TheMowerStopsAtTheSeller) {
    Boot(Testing::Lawn());
    Play();
    const Vec3 seller = Level().girl.Get()->Tf().Position();
    const Vec3 from = Lead().Tf().Position();
    const Vec3 toSeller = seller - from;
    HoldJoystick(Vec2{toSeller.x, toSeller.z}.Normalized());
    float nearest = 1e9f;
    for (int f = 0; f < 180; ++f) {
        Step();
        nearest = std::min(nearest, Vec2::Distance({Lead().Tf().Position().x, Lead().Tf().Position().z}, {seller.x, seller.z}));
    }
    ReleaseJoystick();
    // Her body's half width and the mower's radius: the mower comes no nearer.
    EXPECT_GT(nearest, 0.45f);
    EXPECT_LT(nearest, 0.9f) << "the mower never got to her";
}

}  // namespace
}  // namespace CustomGame
