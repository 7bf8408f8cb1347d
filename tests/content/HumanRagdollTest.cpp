// The humanoid ragdoll in a real physics world: enabled it falls, lands and comes to rest with
// every joint holding; disabled it stays where it is put; a push moves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/HumanRagdoll.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"
#include "platform/time/Time.h"
#include "presentation/HumanPuppet.h"

namespace Content::Testing {
namespace {

using Platform::Vec3;

class HumanRagdollTest : public Platform::Testing::EngineFixture {
protected:
    HumanRagdollTest() {
        Platform::Time::SetFixedStep(1.0f / 60);
        Platform::SceneObject& ground = Platform::SceneObject::Create("Ground");
        ground.Tf().SetPosition({0, -0.5f, 0});
        ground.AddComponent<Platform::BoxCollider>(Vec3{40, 1, 40});
    }

    Core::HumanPuppet& Figure(Vec3 at) {
        Platform::SceneObject& root = Platform::Instantiate(HumanRagdoll::Template(), at, Platform::Quat::Identity());
        return *root.Get<Core::HumanPuppet>();
    }
    static std::vector<Platform::Joint*> Joints(Core::HumanPuppet& p) {
        std::vector<Platform::Joint*> joints;
        for (auto& body : p.ragdollRigibodies)
            if (auto* j = body->Object().Get<Platform::Joint>()) joints.push_back(j);
        return joints;
    }
    static std::vector<Vec3> Positions(Core::HumanPuppet& p) {
        std::vector<Vec3> out;
        for (auto& body : p.ragdollRigibodies) out.push_back(body->Tf().Position());
        return out;
    }
    // The lowest point of any body's capsule.
    static float Lowest(Core::HumanPuppet& p) {
        float lowest = 1e9f;
        for (auto& body : p.ragdollRigibodies) {
            const auto& c = *body->Object().Get<Platform::CapsuleCollider>();
            const Vec3 axis = body->Tf().Up() * (c.Height() * 0.5f - c.Radius());
            const Vec3 centre = body->Tf().Position();
            lowest = std::min({lowest, centre.y + axis.y - c.Radius(), centre.y - axis.y - c.Radius()});
        }
        return lowest;
    }

    Platform::PhysicsServer physics{engine};
};

TEST_F(HumanRagdollTest, TheFigureHasTwelveBodiesJoinedByElevenJointsAndStartsKinematic) {
    Core::HumanPuppet& p = Figure({0, 0, 0});
    ASSERT_EQ(p.ragdollRigibodies.size(), 12u);
    for (auto& body : p.ragdollRigibodies) EXPECT_TRUE(body->IsKinematic());
    const auto joints = Joints(p);
    ASSERT_EQ(joints.size(), 11u);
    int hinges = 0;
    for (Platform::Joint* j : joints) {
        hinges += j->Kind() == Platform::JointKind::Hinge;
        // Authored where both bodies meet.
        EXPECT_LT(Vec3::Distance(j->WorldAnchor(), j->ConnectedWorldAnchor()), 1e-4f);
    }
    EXPECT_EQ(hinges, 4);
}

TEST_F(HumanRagdollTest, EnabledItFallsAndComesToRestOnTheGroundWithEveryJointHolding) {
    Core::HumanPuppet& p = Figure({0, 0.6f, 0});
    const std::vector<Platform::Joint*> joints = Joints(p);
    p.EnableRagdoll();
    float worstGap = 0, worstHingeExcess = 0;
    for (int f = 0; f < 420; ++f) {
        engine.RunFrames(1);
        for (Platform::Joint* j : joints) {
            ASSERT_TRUE(j->IsBuilt()) << j->Object().Name();
            worstGap = std::max(worstGap, Vec3::Distance(j->WorldAnchor(), j->ConnectedWorldAnchor()));
            if (auto* h = dynamic_cast<Platform::HingeJoint*>(j))
                worstHingeExcess = std::max({worstHingeExcess, h->minAngle - h->Angle(), h->Angle() - h->maxAngle});
        }
    }
    // No body drifts from its parent: each joint's two sides stay together, the hinges within
    // their range (a limit gives a few degrees for a frame or two as a limb lands).
    EXPECT_LT(worstGap, 0.04f);
    EXPECT_LT(worstHingeExcess, 12.0f);
    // Down on the ground, not through it, and at rest.
    EXPECT_LT(p.ragdollRigibodies[0]->Tf().Position().y, 0.5f);
    EXPECT_GT(Lowest(p), -0.03f);
    for (auto& body : p.ragdollRigibodies) {
        SCOPED_TRACE(body->Object().Name());
        EXPECT_LT(body->Velocity().Length(), 0.1f);
        EXPECT_LT(body->AngularVelocity().Length(), 0.3f);
    }
}

TEST_F(HumanRagdollTest, DisabledItStaysWherePutAndFollowsItsRootThenAPushMovesItOnceEnabled) {
    Core::HumanPuppet& p = Figure({0, 2, 0});
    engine.RunFrames(60);
    const std::vector<Vec3> before = Positions(p);
    EXPECT_NEAR(before[0].y, 3.0f, 1e-4f);  // the pelvis, 1 above the feet: still up in the air
    p.Object().Tf().SetPosition({3, 1, 0});
    engine.RunFrames(60);
    const std::vector<Vec3> moved = Positions(p);
    for (size_t i = 0; i < moved.size(); ++i) EXPECT_LT(Vec3::Distance(moved[i], before[i] + Vec3{3, -1, 0}), 1e-4f);

    // Fallen, then disabled: it keeps the pose it fell into.
    p.EnableRagdoll();
    engine.RunFrames(240);
    p.DisableRagdoll();
    const std::vector<Vec3> lying = Positions(p);
    engine.RunFrames(60);
    const std::vector<Vec3> still = Positions(p);
    for (size_t i = 0; i < still.size(); ++i) EXPECT_LT(Vec3::Distance(still[i], lying[i]), 1e-4f);
    // A push on a kinematic figure does nothing.
    p.addForceToRagdoll({1, 0, 0}, 40);
    engine.RunFrames(30);
    EXPECT_LT(Vec3::Distance(Positions(p)[0], lying[0]), 1e-4f);

    p.EnableRagdoll();
    engine.RunFrames(5);
    const Vec3 start = Positions(p)[0];
    p.addForceToRagdoll({1, 0, 0}, 40);
    engine.RunFrames(30);
    EXPECT_GT(Positions(p)[0].x - start.x, 0.3f);
    for (Platform::Joint* j : Joints(p)) EXPECT_LT(Vec3::Distance(j->WorldAnchor(), j->ConnectedWorldAnchor()), 0.04f);
}

}  // namespace
}  // namespace Content::Testing
