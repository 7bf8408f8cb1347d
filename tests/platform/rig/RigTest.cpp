/*
 * Checks how a rig camera picks and blends between virtual cameras that follow a weighted group of
 * targets. The group supplies a centre, each FollowOffset places its virtual camera relative to
 * it, and the controller moves the real camera to the live view, or through a blend when the live
 * one changes. The controller acts as the engine steps, so a test activates cameras first and then
 * runs frames.
 */
#include "platform/rig/FollowOffset.h"
#include "platform/rig/RigController.h"
#include "platform/rig/TargetGroup.h"
#include "platform/support/EngineFixture.h"
#include "support/VecMatchers.h"

namespace Platform::Testing {
namespace {

using Platform::Testing::Near;
constexpr float kTolerance = 1e-3f;

class Rig : public EngineFixture {
protected:
    SceneObject& crewA = SceneObject::Create("A");
    SceneObject& crewB = SceneObject::Create("B");
    SceneObject& groupObj = SceneObject::Create("Group");
    TargetGroup& group = groupObj.AddComponent<TargetGroup>();
    SceneObject& follow = SceneObject::Create("VcamFollow");
    SceneObject& dezoom = SceneObject::Create("VcamDezoom");
    SceneObject& cam = SceneObject::Create("Camera");
    RigController& rig = cam.AddComponent<RigController>();

    void SetUp() override {
        crewA.Tf().SetPosition({0, 0, 0});
        crewB.Tf().SetPosition({4, 0, 0});
        // The numbers are the member's weight and its radius.
        group.AddMember(crewA, 1, 1);
        group.AddMember(crewB, 3, 1);
        for (SceneObject* o : {&follow, &dezoom}) {
            auto& v = o->AddComponent<VirtualCamera>();
            v.follow = groupObj;
            o->AddComponent<FollowOffset>();
        }
        follow.Get<FollowOffset>()->followOffset = {0, 10, -10};
        dezoom.Get<FollowOffset>()->followOffset = {0, 65, 0};
        dezoom.Get<VirtualCamera>()->lens.fieldOfView = 30;
        // Leaves one active virtual camera, so that the first step has a single candidate and a
        // later activation starts the change.
        dezoom.SetActive(false);
    }
};

TEST_F(Rig, GroupCentreIsWeightedAndTheLiveCameraIsTheLastActivated) {
    // Weights 1 and 3 give (0 * 1 + 4 * 3) / 4 = 3. The radius reaches the far side of A: distance
    // 3 plus its own 1.
    EXPECT_FLOAT_EQ(group.Center().x, 3);
    EXPECT_FLOAT_EQ(group.BoundingRadius(), 4);
    engine.Step();
    EXPECT_EQ(rig.Live(), follow.Get<VirtualCamera>());
    EXPECT_TRUE(Near(cam.Tf().Position(), {3, 10, -10}, kTolerance));
    dezoom.SetActive(true);
    engine.Step();
    EXPECT_EQ(rig.Live(), dezoom.Get<VirtualCamera>());
    EXPECT_TRUE(rig.IsBlending());
}

TEST_F(Rig, BlendReachesTheNewViewAfterTheBlendTimeWithItsLens) {
    float fov = 0;
    rig.applyLens = [&](const CameraLens& l) { fov = l.fieldOfView; };
    rig.defaultBlendSeconds = 1;
    engine.Step();
    follow.SetActive(false);
    dezoom.SetActive(true);
    engine.RunFrames(30);
    // Halfway through the one-second blend the lens must lie strictly between the two views.
    EXPECT_GT(fov, 30);
    EXPECT_LT(fov, 60);
    // 70 frames in all, which is past the end of the blend.
    engine.RunFrames(40);
    EXPECT_FALSE(rig.IsBlending());
    EXPECT_TRUE(Near(cam.Tf().Position(), {3, 65, 0}, kTolerance));
    EXPECT_FLOAT_EQ(fov, 30);
}

TEST(FollowOffsetTest, DampingApproachesWithoutOvershootAndZeroSnaps) {
    // This test has no fixture, so it sets up its own engine before creating the object.
    Engine engine;
    auto& f = SceneObject::Create("v").AddComponent<FollowOffset>();
    f.followOffset = {0, 0, 0};
    // Damping has not been set yet, so a single call lands on the target.
    EXPECT_TRUE(Near(f.Place({0, 0, 0}, {10, 0, 0}, 0.1f), {10, 0, 0}, kTolerance));
    f.damping = {1, 1, 1};
    Vec3 p{0, 0, 0};
    // Feeds each result back in for one second in all. The last 2 percent or less may remain, but
    // the target must not be passed.
    for (int i = 0; i < 60; ++i) p = f.Place(p, {10, 0, 0}, 1.0f / 60);
    EXPECT_GT(p.x, 9.8f);
    EXPECT_LE(p.x, 10.0f);
}

}  // namespace
}  // namespace Platform::Testing
