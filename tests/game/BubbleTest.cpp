// The full-load bubble: on the HUD canvas over the main mover's head, eased toward it on screen,
// shown exactly while the crew is full, left alone on the start and end screens, and handed the
// new main mover's head at every crew reset.
#include <gtest/gtest.h>

#include "frame/CoreGameManager.h"
#include "game/AiMain.h"
#include "game/Bubblemanager.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/ShopManager.h"
#include "game/support/GameSceneFixture.h"
#include "game/support/TestLevels.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "support/VecMatchers.h"
#include "ui/CoreUIManager.h"

namespace CustomGame::Testing {
namespace {

using Platform::Vec2;
using Platform::Vec3;

class BubbleTest : public GameSceneFixture {
protected:
    // Half the canvas's reference size: canvas units and screen pixels differ by a factor of two.
    BubbleTest() { Platform::Application::Current().setScreenSize(540, 960); }
    ~BubbleTest() override { Platform::Application::Current().setScreenSize(_width, _height); }

    Bubblemanager& Manager() { return *Bubblemanager::instance(); }
    Platform::SceneObject& Bubble() { return *Manager().bubble; }
    bool Shown() { return Bubble().IsActiveSelf(); }
    // Where the bubble's pivot is on screen, and where it is heading, in pixels.
    Vec2 OnScreen() { return Bubble().Get<Platform::UiRect>()->LocalToScreen({0, 0}); }
    Vec2 Goal() {
        const Vec3 p = Platform::Camera::Main()->WorldToScreen(Manager().followTarget->Tf().Position() + Manager().offset);
        return {p.x, p.y};
    }
    // Keeps the shop area away from the main mover, so that only the test changes the load.
    void NoSelling() {
        _areaRadius = Game().shopManager->areaRadius;
        Game().shopManager->areaRadius = -1;
    }
    void Selling() { Game().shopManager->areaRadius = _areaRadius; }
    void Fill() { Crew().currentPods = static_cast<float>(Crew().maxPods); }

private:
    int _width = Platform::Application::Current().screenWidth();
    int _height = Platform::Application::Current().screenHeight();
    float _areaRadius = 0;
};

using Platform::Testing::Near;

TEST_F(BubbleTest, TheBubbleIsOnTheHudAndEasesToTheMainMoversHeadOnScreen) {
    Boot(Lawn());
    ASSERT_NE(Bubble().Get<Platform::UiRect>(), nullptr);
    ASSERT_NE(Bubble().Get<Platform::UiRect>()->GetRootCanvas(), nullptr);
    EXPECT_EQ(Manager().followTarget.Get(), Lead().head.Get());
    NoSelling();
    Play();
    Fill();
    Step(180);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Near(OnScreen(), Goal(), 0.5f));

    // A new goal: each frame covers ten times the frame's delta of the remaining way.
    const Vec2 before = OnScreen();
    Manager().offset += Vec3{2, 0, 0};
    const Vec2 goal = Goal();
    ASSERT_GT(Vec2::Distance(before, goal), 20);
    Step();
    const float k = Platform::Time::frameDelta() * Bubblemanager::kFollowRate;
    EXPECT_TRUE(Near(OnScreen(), Vec2::Lerp(before, goal, k), 0.5f));
}

TEST_F(BubbleTest, TheBubbleShowsExactlyWhileTheCrewIsFull) {
    Boot(Lawn());
    NoSelling();
    Play();
    Step();
    EXPECT_FALSE(Shown());
    Crew().currentPods = static_cast<float>(Crew().maxPods) - 0.25f;
    Step();
    EXPECT_FALSE(Shown());
    Crew().onPodsChange(0.25f);
    Step();
    EXPECT_TRUE(Shown());
    // Back in the shop area the selling takes the load below the capacity; the bubble and the
    // selling may come in either order within a frame.
    Selling();
    Step(2);
    ASSERT_LT(Crew().currentPods, static_cast<float>(Crew().maxPods));
    EXPECT_FALSE(Shown());
}

TEST_F(BubbleTest, OnTheStartAndEndScreensTheBubbleNeitherMovesNorChanges) {
    Boot(Lawn());
    ASSERT_FALSE(CoreGame().IsGameRunning());
    NoSelling();
    Fill();
    const Vec2 atStart = OnScreen();
    Step(30);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(OnScreen(), atStart);

    Play();
    Step(120);
    ASSERT_TRUE(Shown());
    CoreGame().FailedLevel();
    ASSERT_TRUE(CoreGame().UIManager->IsShowingDeathScreen());
    ASSERT_FALSE(CoreGame().IsGameRunning());
    const Vec2 atEnd = OnScreen();
    Crew().currentPods = 0;
    Manager().offset += Vec3{0, 2, 0};
    Step(30);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(OnScreen(), atEnd);

    // The next game's crew reset hides it and hands it the new main mover's head.
    CoreGame().UIManager->HideDeathScreen();
    WaitForGrass(10);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Manager().followTarget.Get(), Lead().head.Get());
}

}  // namespace
}  // namespace CustomGame::Testing
