// The framework camera manager: visible sizes, viewport rays, frustum planes and both shakes.
#include "input/BaseCameraManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "frame/CoreGameManager.h"
#include "input/CurveManager.h"
#include "input/support/StubGameManager.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;
using Platform::SceneObject;
using Platform::Vec3;

// Sets up a camera and its manager on separate objects, together with the curve manager whose
// curves the shakes read. The application state is shared by the whole process and one test
// changes the screen size, so it is reset both before and after each test.
class BaseCameraManagerTest : public Platform::Testing::EngineFixture {
protected:
    BaseCameraManagerTest() {
        Platform::Application::Current().ResetToDefaults();
        SceneObject::Create("CurveManager").AddComponent<CurveManager>().Init();
        SceneObject& camObj = SceneObject::Create("Main Camera");
        cam = &camObj.AddComponent<Platform::Camera>();
        manager = &SceneObject::Create("Camera").AddComponent<BaseCameraManager>();
        manager->CamCurrent = cam;
    }
    ~BaseCameraManagerTest() override { Platform::Application::Current().ResetToDefaults(); }

    // Frames until the shake ends (or `limit`), counting those that end still shaking.
    int FramesShaking(int limit = 600) {
        int frames = 0;
        while (manager->IsShaking() && frames < limit) {
            engine.Step();
            ++frames;
        }
        return frames;
    }

    Platform::Camera* cam = nullptr;
    BaseCameraManager* manager = nullptr;
};

TEST_F(BaseCameraManagerTest, VisibleSizesOfPerspectiveAndOrthographicCameras) {
    struct Case {
        const char* name;
        bool ortho;
        // Degrees of the vertical field of view for a perspective camera, half the visible height
        // for an orthographic one.
        float fovOrSize;
        int screenW, screenH;
        float height;
    };
    // Height seen at distance 10 with a 60° field: 2 × 10 × tan 30° ≈ 11.55.
    const float persp = 2 * 10 * std::tan(30 * Platform::Mathf::Deg2Rad);
    for (Case c : {Case{"fov 60", false, 60, 1080, 1920, persp}, Case{"ortho 5", true, 5, 1080, 1920, 10},
                   Case{"ortho 5, landscape", true, 5, 1920, 1080, 10}}) {
        SCOPED_TRACE(c.name);
        Platform::Application::Current().setScreenSize(c.screenW, c.screenH);
        cam->SetOrthographic(c.ortho);
        // The setting that does not apply is filled in too. With 60 and 5 the two modes give
        // different heights, 11.55 and 10, so reading the wrong one fails the test.
        cam->SetFieldOfView(c.ortho ? 60 : c.fovOrSize);
        cam->SetOrthographicSize(c.ortho ? c.fovOrSize : 5);
        manager->Reset();
        EXPECT_NEAR(manager->HeightVisibility(), c.height, 1e-4f);
        // Width is height times the screen's aspect: 10 gives 5.625 in portrait and about 17.78 in
        // landscape.
        EXPECT_NEAR(manager->WidthVisibility(), c.height * static_cast<float>(c.screenW) / static_cast<float>(c.screenH), 1e-4f);
    }
    manager->distPersp = 20;
    cam->SetOrthographic(false);
    manager->Reset();
    // The visible height grows in step with the distance, so 20 instead of 10 doubles it to about
    // 23.1.
    EXPECT_NEAR(manager->HeightVisibility(), 2 * persp, 1e-4f);
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
}

TEST_F(BaseCameraManagerTest, TextFormShowsPositionAndSizes) {
    cam->SetOrthographic(true);
    manager->Reset();
    // The orthographic height is 10, and 10 × 1080 / 1920 = 5.625.
    EXPECT_EQ(manager->ToString(), "[BaseCam] pos: (0, 0, 0) Width: 5.625 Height: 10");
}

TEST_F(BaseCameraManagerTest, ViewportRayOnAPlane) {
    cam->Tf().SetPosition({0, 10, 0});
    cam->Tf().SetRotation(Platform::Quat::Euler(90, 0, 0));  // straight down
    const Platform::Plane ground({0, 1, 0}, Vec3{0, 0, 0});
    const Vec3 hit = manager->RaycastViewportOnWorldPlane({0.5f, 0.5f}, ground);
    EXPECT_NEAR(hit.x, 0, 1e-3f);
    EXPECT_NEAR(hit.y, 0, 1e-3f);
    EXPECT_NEAR(hit.z, 0, 1e-3f);
    // Checked before the second half, which provokes this very message in the same log.
    EXPECT_FALSE(log->Contains("[BaseCamManager] RaycastViewportToWorld rayScreenToWorld does not intersect!"));

    // Looking along the horizon: the centre ray runs parallel to the ground.
    cam->Tf().SetRotation(Platform::Quat::Identity());
    // Kept for comparison: when the ray misses the plane, the method logs an error and returns the
    // ray's origin, which does not lie on the plane.
    const Platform::Ray ray = cam->ViewportRay({0.5f, 0.5f});
    const Vec3 point = manager->RaycastViewportOnWorldPlane({0.5f, 0.5f}, ground);
    EXPECT_TRUE(
        log->Contains("[BaseCamManager] RaycastViewportToWorld rayScreenToWorld does not intersect!", LogSeverity::Error));
    EXPECT_NEAR(point.x, ray.origin.x, 1e-4f);
    EXPECT_NEAR(point.y, ray.origin.y, 1e-4f);
    EXPECT_NEAR(point.z, ray.origin.z, 1e-4f);
}

TEST_F(BaseCameraManagerTest, FrustumPlanesAreComputedOncePerFrame) {
    engine.Step();
    // Read once in this frame to fill the cache; the camera is moved only afterwards.
    const float near = manager->PlanesFrustrum()[4].distance;
    cam->Tf().SetPosition({0, 0, -50});
    EXPECT_EQ(manager->PlanesFrustrum()[4].distance, near) << "same frame: the cached planes";
    engine.Step();
    EXPECT_NE(manager->PlanesFrustrum()[4].distance, near);
    // After a new frame the planes must match those the camera computes for its new position.
    EXPECT_EQ(manager->PlanesFrustrum()[4].distance, cam->FrustumPlanes()[4].distance);
}

TEST_F(BaseCameraManagerTest, AStrongerShakeStartsASecondRoutineOthersAreIgnored) {
    struct Case {
        const char* name;
        ShakeSettings second;
        int routines;
    };
    // The first has a force of (10 + 10) × 1 = 20.
    for (Case c : {Case{"weaker", {5, 5, 1, 0}, 1}, Case{"equal", {5, 15, 1, 0}, 1},
                   Case{"equal, longer and softer", {5, 5, 2, 0}, 1}, Case{"stronger", {10, 10, 1.5f, 0}, 2}}) {
        SCOPED_TRACE(c.name);
        // Clears the routines of the previous round, which would otherwise be counted here.
        manager->Reset();
        manager->StartShake({10, 10, 1, 0});
        ASSERT_TRUE(manager->IsShaking());
        manager->StartShake(c.second);
        EXPECT_EQ(manager->RoutineCount(), c.routines);
    }
}

// There are two switches, one on the setting and one on the camera, and either being off is enough
// to stop the shake.
TEST_F(BaseCameraManagerTest, ASwitchedOffSettingOrCameraNeverShakes) {
    struct Case {
        const char* name;
        bool usingShake, inGame;
    };
    for (Case c : {Case{"setting not in game", true, false}, Case{"camera not using shake", false, true}}) {
        SCOPED_TRACE(c.name);
        manager->IsUsingShake = c.usingShake;
        ShakeSettings s(50, 50, 1, 0);
        s.IsInGame = c.inGame;
        manager->StartShake(s);
        // The amplitude of 50 has no delay, so a shake that started by mistake would show within
        // these frames.
        for (int i = 0; i < 10; ++i) {
            engine.Step();
            EXPECT_FALSE(manager->IsShaking());
            EXPECT_EQ(manager->OffsetShake(), Vec3{});
        }
        EXPECT_EQ(manager->RoutineCount(), 0);
    }
}

TEST_F(BaseCameraManagerTest, ADelayedShakeLastsDelayPlusDurationAndEndsAtZero) {
    // A flat curve: the offset is the full amplitude until the very end, so the end must clear it.
    CurveManager::instance()->curveShakeCam = Platform::FloatCurve::Constant(0, 1, 1);
    // Half a second of delay plus one second of shaking is 1.5 s, or 90 frames, and the manager
    // counts as shaking through the delay too.
    manager->StartShake({40, 20, 1, 0.5f});
    int frames = 0, framesMoved = 0;
    while (manager->IsShaking() && frames < 600) {
        engine.Step();
        ++frames;
        const Vec3 off = manager->OffsetShake();
        if (frames < 30) EXPECT_EQ(off, Vec3{}) << "still waiting, frame " << frames;
        // Skips the waiting frames and the cleared last one, so the count below covers just the
        // second of movement, about 60 frames.
        if (off == Vec3{}) continue;
        ++framesMoved;
        // Amplitudes are in hundredths of a unit: 40 gives an offset of 0.4.
        EXPECT_FLOAT_EQ(off.x, 40 * 0.01f);
        EXPECT_FLOAT_EQ(off.y, 20 * 0.01f);
        EXPECT_EQ(off.z, 0);
    }
    EXPECT_NEAR(frames, 90, 2) << "1.5 s at 60 frames a second";
    EXPECT_NEAR(framesMoved, 60, 2);
    EXPECT_EQ(manager->OffsetShake(), Vec3{});
    EXPECT_EQ(manager->RoutineCount(), 0);
}

TEST_F(BaseCameraManagerTest, TheTimedShakeFollowsTheSharedCurve) {
    manager->StartShake({40, 20, 1, 0});
    const Platform::FloatCurve& curve = CurveManager::instance()->curveShakeCam;
    bool moved = false;
    // Ends one frame short of the full second, so each offset is read while the shake runs.
    for (int frame = 1; frame < 60; ++frame) {
        engine.Step();
        const Vec3 off = manager->OffsetShake();
        // The bounds below would also hold for an offset stuck at 0, so movement is checked
        // separately.
        moved = moved || off.x != 0;
        EXPECT_LE(std::fabs(off.x), 40 * 0.01f + 1e-6f);
        EXPECT_FLOAT_EQ(off.y * 2, off.x) << "both axes follow the same curve";
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(curve.Evaluate(1), 0) << "the authored wiggle dies out at the end";
}

TEST_F(BaseCameraManagerTest, ResetStopsARunningShakeWithAZeroOffset) {
    manager->StartShake({40, 40, 2, 0});
    engine.RunFrames(5);
    ASSERT_NE(manager->OffsetShake(), Vec3{});
    manager->Reset();
    EXPECT_FALSE(manager->IsShaking());
    EXPECT_EQ(manager->OffsetShake(), Vec3{});
    EXPECT_EQ(manager->RoutineCount(), 0);
    // More frames show that no leftover routine writes an offset after the reset.
    engine.RunFrames(5);
    EXPECT_EQ(manager->OffsetShake(), Vec3{});
}

TEST_F(BaseCameraManagerTest, ProgressiveShakeSweepsWithinTheCurveAmplitude) {
    const float dt = 1.0f / 60;
    // Amplitudes of 100 and 50 make offsets of up to 1 and 0.5, so x stays twice y for as long as
    // this setting is in force.
    manager->SetupProgressiveShake({100, 50, 2});
    const float lastTime = CurveManager::instance()->progressiveShakeCam.LastKeyTime();
    float minX = 0, maxX = 0;
    // Gives the engine a frame time. The loop does not step again, so each call moves the
    // oscillator on by that same amount, which dt has to match.
    engine.Step();
    // Runs to twice the curve's length to cover times past the last key, where the value of the
    // last key is expected to hold.
    for (float t = dt; t < 2 * lastTime; t += dt) {
        manager->DoProgressiveShake(t);
        EXPECT_TRUE(manager->IsShaking());
        const float a = CurveManager::instance()->progressiveShakeCam.Evaluate(std::min(t, lastTime));
        const Vec3 off = manager->OffsetShake();
        // The oscillator may pass ±1 by one step before it turns back.
        EXPECT_LE(std::fabs(off.x), a * 1.0f * (1 + 4 * dt) + 1e-5f);
        EXPECT_FLOAT_EQ(off.x, off.y * 2);
        minX = std::min(minX, off.x);
        maxX = std::max(maxX, off.x);
    }
    // Together these show a sweep to nearly both ends, not a drift to one side.
    EXPECT_LT(minX, -0.9f);
    EXPECT_GT(maxX, 0.9f);
    // A time of 0 is how the caller ends a progressive shake.
    manager->DoProgressiveShake(0);
    EXPECT_FALSE(manager->IsShaking());

    // While shaking, a weaker setting is ignored (the axes keep the 2:1 ratio of the running one)
    // and a stronger one takes over with its oscillator back at 0.
    manager->DoProgressiveShake(0.5f);
    manager->SetupProgressiveShake({10, 10, 2});
    manager->DoProgressiveShake(0.5f);
    EXPECT_FLOAT_EQ(manager->OffsetShake().x, manager->OffsetShake().y * 2);
    manager->SetupProgressiveShake({200, 200, 2});
    manager->DoProgressiveShake(0.5f);
    const float amplitude = CurveManager::instance()->progressiveShakeCam.Evaluate(0.5f);
    const float oneStep = 2 * 2 * dt;  // frequency × 2 × frame time
    // The oscillator has made a single step from 0, 4 / 60 ≈ 0.067, and 200 × 0.01 = 2 scales it
    // to about 0.133 times the curve. The sign is left open.
    EXPECT_NEAR(std::fabs(manager->OffsetShake().x), oneStep * amplitude * 200 * 0.01f, 1e-5f);
    // Equal axes show that the new 200 and 200 replaced the 2:1 setting.
    EXPECT_FLOAT_EQ(manager->OffsetShake().x, manager->OffsetShake().y);
}

TEST_F(BaseCameraManagerTest, ATimedShakeStartsDuringAProgressiveOne) {
    manager->SetupProgressiveShake({10, 10, 1});
    manager->DoProgressiveShake(0.5f);
    ASSERT_TRUE(manager->IsShaking());
    // Its force is (1 + 1) × 0.5 = 1 against 10 + 10 = 20, yet it starts: a running progressive
    // shake does not hold back a timed one.
    manager->StartShake({1, 1, 0.5f, 0});
    EXPECT_EQ(manager->RoutineCount(), 1);
}

// Covers two reasons for a false answer: no Init yet, and Init done while the game has not loaded.
TEST_F(BaseCameraManagerTest, DoUpdateAsksWhetherTheGameRuns) {
    EXPECT_FALSE(manager->DoUpdate()) << "not initialised";
    SceneObject& coreObj = SceneObject::Create("CoreGameManager");
    coreObj.SetActive(false);
    coreObj.AddComponent<CoreGameManager>();
    StubGameManager& game = SceneObject::Create("Game").AddComponent<StubGameManager>();
    manager->Init(game);
    EXPECT_FALSE(manager->DoUpdate()) << "the game has not loaded";
}

TEST(ShakeSettingsTest, ForceAndComparison) {
    const ShakeSettings a(3, 2, 2, 0.5f);
    // Both amplitudes added, times the duration: (3 + 2) × 2 = 10. The delay does not count.
    EXPECT_FLOAT_EQ(a.Force(), 10);
    EXPECT_TRUE(a.IsInGame);
    EXPECT_FLOAT_EQ(a.delaySecs, 0.5f);
    // A tie counts as bigger: 5 × 2 is also 10. This agrees with the tests above, where an equal
    // second shake is ignored.
    EXPECT_TRUE(a.IsBiggerThan(ShakeSettings(5, 0, 2, 0)));
    EXPECT_FALSE(a.IsBiggerThan(ShakeSettings(5, 0, 2.1f, 0)));
    const ShakeSettingsProgressive p(3, 2, 4);
    // For the progressive kind the force is just the sum of the amplitudes; the frequency of 4 is
    // left out.
    EXPECT_FLOAT_EQ(p.Force(), 5);
    EXPECT_FLOAT_EQ(p.Frequency, 4);
    EXPECT_TRUE(p.IsBiggerThan(ShakeSettingsProgressive(2, 3, 1)));
    // 2 + 3.5 = 5.5 beats 5, while the case before it is another tie.
    EXPECT_FALSE(p.IsBiggerThan(ShakeSettingsProgressive(2, 3.5f, 1)));
}

}  // namespace
}  // namespace Core::Testing
