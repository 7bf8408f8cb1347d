// Joints on the physics server: a body hangs from another at its anchor, a hinge turns only about
// its axis and within its limits, and joints survive their bodies' rebuilds.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"

namespace Platform::Testing {
namespace {

class JointTest : public PhysicsFixture {
protected:
    // A capsule along y.
    SceneObject& Stick(const std::string& name, Vec3 at, bool kinematic) {
        SceneObject& o = SceneObject::Create(name);
        o.Tf().SetPosition(at);
        o.AddComponent<CapsuleCollider>(0.05f, 0.5f);
        o.AddComponent<Rigidbody>().SetKinematic(kinematic);
        return o;
    }
};

TEST_F(JointTest, ABallJointHoldsABodyAtItsAnchorAsItSwingsUnderTheFixedOne) {
    SceneObject& top = Stick("Top", {0, 5, 0}, true);
    SceneObject& low = Stick("Low", {0.3f, 4.5f, 0}, false);  // starts off to the side: it swings
    auto& joint = low.AddComponent<ConeTwistJoint>();
    joint.connectedBody = top.Get<Rigidbody>();
    joint.anchor = {-0.3f, 0.5f, 0};
    joint.axis = {0, 1, 0};
    joint.swing1 = joint.swing2 = 170;
    engine.RunFrames(1);
    ASSERT_TRUE(joint.IsBuilt());
    float lowest = 10;
    for (int f = 0; f < 120; ++f) {
        engine.RunFrames(1);
        EXPECT_LT(Vec3::Distance(joint.WorldAnchor(), joint.ConnectedWorldAnchor()), 0.02f) << "frame " << f;
        lowest = std::min(lowest, low.Tf().Position().y);
    }
    // It hangs from (0, 5, 0) rather than falling away.
    EXPECT_NEAR(Vec3::Distance(joint.ConnectedWorldAnchor(), {0, 5, 0}), 0, 1e-4f);
    EXPECT_GT(lowest, 4.2f);
    EXPECT_LT(lowest, 4.8f);
}

TEST_F(JointTest, AHingeTurnsOnlyAboutItsAxisAndStopsAtItsLimits) {
    SceneObject& top = Stick("Top", {0, 5, 0}, true);
    SceneObject& low = Stick("Low", {0, 4.5f, 0}, false);
    auto& hinge = low.AddComponent<HingeJoint>();
    hinge.connectedBody = top.Get<Rigidbody>();
    hinge.anchor = {0, 0.25f, 0};
    hinge.axis = {1, 0, 0};
    hinge.minAngle = -10;
    hinge.maxAngle = 60;
    auto& body = *low.Get<Rigidbody>();
    body.SetUseGravity(false);
    engine.RunFrames(1);
    // Spun right-handed about x (and about z, which the hinge refuses): the angle grows to its
    // maximum and no further.
    body.SetAngularVelocity({4, 0, 3});
    float highest = -180, lowest = 180;
    for (int f = 0; f < 60; ++f) {
        engine.RunFrames(1);
        highest = std::max(highest, hinge.Angle());
        // About the hinge only: the stick stays in the plane x = 0.
        EXPECT_NEAR(low.Tf().Position().x, 0, 0.01f);
    }
    EXPECT_NEAR(highest, 60, 4);
    // A right-handed turn about x takes the stick's lower end (-y) towards -z.
    EXPECT_LT(low.Tf().Position().z, -0.1f);
    // Driven the other way for a while (the anchor takes part of each spin away).
    for (int f = 0; f < 60; ++f) {
        if (f < 20) body.SetAngularVelocity({-6, 0, 0});
        engine.RunFrames(1);
        lowest = std::min(lowest, hinge.Angle());
    }
    EXPECT_NEAR(lowest, -10, 4);
    EXPECT_LT(Vec3::Distance(hinge.WorldAnchor(), hinge.ConnectedWorldAnchor()), 0.02f);
}

TEST_F(JointTest, AJointSurvivesAKinematicRoundTripOfItsBodyAndHoldsToTheWorldWithoutPartner) {
    SceneObject& low = Stick("Low", {0, 4.5f, 0}, false);
    auto& joint = low.AddComponent<ConeTwistJoint>();
    joint.anchor = {0, 0.25f, 0};  // held to the world at (0, 4.75, 0)
    engine.RunFrames(30);
    EXPECT_NEAR(low.Tf().Position().y, 4.5f, 0.02f);
    auto& body = *low.Get<Rigidbody>();
    body.SetKinematic(true);
    engine.RunFrames(1);
    EXPECT_FALSE(joint.IsBuilt());  // nothing moves: nothing to hold
    low.Tf().SetPosition({0, 4.3f, 0});
    body.SetKinematic(false);
    engine.RunFrames(30);
    EXPECT_TRUE(joint.IsBuilt());
    // Back where the world anchor holds it, not where it was dropped.
    EXPECT_NEAR(low.Tf().Position().y, 4.5f, 0.03f);
    EXPECT_NEAR(Vec3::Distance(joint.ConnectedWorldAnchor(), {0, 4.75f, 0}), 0, 1e-4f);
    // A disabled joint lets go.
    joint.SetEnabled(false);
    engine.RunFrames(30);
    EXPECT_LT(low.Tf().Position().y, 3.5f);
}

TEST_F(JointTest, AJointWhosePartnerIsDestroyedLetsGoWithoutDanglingAndTheServerCanGoFirst) {
    SceneObject& top = Stick("Top", {0, 5, 0}, true);
    SceneObject& low = Stick("Low", {0, 4.5f, 0}, false);
    auto& joint = low.AddComponent<ConeTwistJoint>();
    joint.connectedBody = top.Get<Rigidbody>();
    joint.anchor = {0, 0.25f, 0};
    engine.RunFrames(10);
    ASSERT_TRUE(joint.IsBuilt());
    Destroy(top);
    engine.RunFrames(30);
    EXPECT_FALSE(joint.IsBuilt());
    EXPECT_LT(low.Tf().Position().y, 4.0f);
}

}  // namespace
}  // namespace Platform::Testing
