// The lawn game's camera: play view after Init and Reset, the end view and its exact height.
#include "game/MyCamera.h"

#include <gtest/gtest.h>

#include "content/CameraRigAuthoring.h"
#include "input/support/StubGameManager.h"
#include "platform/rig/FollowOffset.h"
#include "platform/rig/RigController.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"
#include "support/VecMatchers.h"

namespace CustomGame::Testing {
namespace {

using Platform::SceneObject;
using Platform::Vec3;

using Platform::Testing::Near;
// Each test drives a rig built over a plain target object at (3, 0, 7) and checks which virtual
// camera is active, which one the brain holds live, and where the rendering camera ends up. A
// switch of view changes the active flags at once, the live camera by the next engine step, and
// the rendered pose only as the blend runs. The checks therefore go in that order: flags, a step,
// then Settle before a position is compared.
constexpr float kTolerance = 1e-3f;

class MyCameraTest : public Platform::Testing::EngineFixture {
protected:
    MyCameraTest() {
        crew.Tf().SetPosition({3, 0, 7});
        cam.Init(game);
    }
    bool FollowActive() const { return cam.VcamFollow->Object().IsActiveSelf(); }
    bool DezoomActive() const { return cam.VcamDezoom->Object().IsActiveSelf(); }
    Platform::VirtualCamera* Live() const { return cam.VcamBrain->Live(); }
    // Long enough for the rig's blend to end.
    void Settle() { engine.RunFrames(200); }

    // The order of these members matters: they are built from top to bottom, and the rig below
    // takes this object as its target. The constructor body runs after all three exist.
    SceneObject& crew = SceneObject::Create("CameraTargetGroup");
    MyCamera& cam = BuildCameraRig(nullptr, crew);
    Core::Testing::StubGameManager& game = SceneObject::Create("GameManager").AddComponent<Core::Testing::StubGameManager>();
};

TEST_F(MyCameraTest, InitShowsThePlayViewFramingTheTarget) {
    EXPECT_TRUE(FollowActive());
    EXPECT_FALSE(DezoomActive());
    // The transposer handed out is the end view's even while the play view is showing.
    EXPECT_EQ(cam.Transposer(), cam.VcamDezoom->Transposer());
    EXPECT_TRUE(cam.DoUpdate()) << "the game camera always updates";
    Settle();
    EXPECT_EQ(Live(), cam.VcamFollow.Get());
    // The offset is read from the rig, so retuning the play view does not break this check.
    EXPECT_TRUE(Near(cam.CamCurrent->Tf().Position(), Vec3{3, 0, 7} + cam.VcamFollow->Transposer()->followOffset, kTolerance));
    EXPECT_EQ(log->Count(Platform::LogSeverity::Error), 0);
}

TEST_F(MyCameraTest, EndViewIsStraightAboveAtTheLevelHeightAndANewGameReturns) {
    Settle();
    cam.goToDezoomCam(42.25f);
    EXPECT_FALSE(FollowActive());
    EXPECT_TRUE(DezoomActive());
    EXPECT_TRUE(cam.IsInDezoomView());
    // Compared exactly: the height must arrive unchanged, with no sideways offset left over.
    EXPECT_EQ(cam.Transposer()->followOffset, (Vec3{0, 42.25f, 0}));
    engine.Step();
    EXPECT_EQ(Live(), cam.VcamDezoom.Get());
    // One step after the switch the end camera is already live, but the picture is still on its
    // way there.
    EXPECT_TRUE(cam.VcamBrain->IsBlending());
    Settle();
    // The target stands at height 0, so the camera hangs at 0 + 42.25 above its x and z.
    EXPECT_TRUE(Near(cam.CamCurrent->Tf().Position(), {3, 42.25f, 7}, kTolerance));
    EXPECT_TRUE(Near(cam.CamCurrent->Tf().Forward(), {0, -1, 0}, kTolerance));

    cam.Reset();
    EXPECT_TRUE(FollowActive());
    EXPECT_FALSE(DezoomActive());
    engine.Step();
    EXPECT_EQ(Live(), cam.VcamFollow.Get());
    Settle();
    EXPECT_TRUE(Near(cam.CamCurrent->Tf().Position(), Vec3{3, 0, 7} + cam.VcamFollow->Transposer()->followOffset, kTolerance));
}

TEST_F(MyCameraTest, TheRigLensReachesTheRenderingCamera) {
    cam.VcamDezoom->lens.fieldOfView = 30;
    cam.goToDezoomCam(65.57f);
    Settle();
    EXPECT_NEAR(cam.CamCurrent->FieldOfView(), 30, 1e-4f);
}

TEST_F(MyCameraTest, AMissingVirtualCameraIsReported) {
    // Made without the rig builder, so neither virtual camera is set; both calls must come back
    // with an error in the log.
    MyCamera& bare = SceneObject::Create("BareCamera").AddComponent<MyCamera>();
    bare.Init(game);
    bare.goToDezoomCam(10);
    EXPECT_TRUE(log->Contains("[MyCamera] VcamFollow or VcamDezoom is not set", Platform::LogSeverity::Error));
}

}  // namespace
}  // namespace CustomGame::Testing
