// Rigid bodies: gravity, kinematic switch, impulses, collision enter.
#include <gtest/gtest.h>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Objects.h"

namespace Platform::Testing {
namespace {

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, DynamicBodyFallsOntoTheGroundAndReportsOneCollision) {
    SceneObject& ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& groundSeen = ground.AddComponent<ContactCounter>();
    SceneObject& ball = Sphere("Ball", {0, 3, 0}, 0.5f);
    ball.AddComponent<Rigidbody>();
    auto& ballSeen = ball.AddComponent<ContactCounter>();
    engine.RunFrames(180);
    EXPECT_NEAR(ball.Tf().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(ballSeen.collisions["Ground"], 1);
    EXPECT_EQ(groundSeen.collisions["Ball"], 1);
    // Each side's normal points from the other collider towards itself.
    EXPECT_GT(ballSeen.lastCollision.normal.y, 0.9f);
    EXPECT_LT(groundSeen.lastCollision.normal.y, -0.9f);
    EXPECT_NEAR(ballSeen.lastCollision.point.y, 0, 0.05f);
    EXPECT_LT(ballSeen.lastCollision.relativeVelocity.y, -1.0f);
}

TEST_F(RigidbodyTest, KinematicSwitchFreezesAndReleasesTheBody) {
    SceneObject& ball = Sphere("Ball", {0, 10, 0}, 0.5f);
    auto& rb = ball.AddComponent<Rigidbody>();
    rb.SetKinematic(true);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(ball.Tf().Position().y, 10);
    ball.Tf().SetPosition({1, 8, 0});  // a kinematic body follows its transform
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(ball.Tf().Position().y, 8);
    rb.SetKinematic(false);
    engine.RunFrames(30);
    EXPECT_LT(ball.Tf().Position().y, 7);
    EXPECT_LT(rb.Velocity().y, -3);
    EXPECT_NEAR(ball.Tf().Position().x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, ImpulsesChangeVelocityByImpulseOverMass) {
    SceneObject& puck = Sphere("Puck", {0, 0, 0}, 0.5f);
    auto& rb = puck.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetMass(2);
    rb.AddImpulse({4, 0, 0});  // before the body exists: handed over when it is built
    EXPECT_NEAR(rb.Velocity().x, 2, 1e-3f);
    engine.Step();
    rb.AddForce({0, 0, 6}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb.Velocity().z, 6, 1e-3f);
    const Vec3 start = puck.Tf().Position();
    engine.RunFrames(60);  // one second of steps
    const Vec3 moved = puck.Tf().Position() - start;
    EXPECT_NEAR(moved.x, 2, 1e-3f);
    EXPECT_NEAR(moved.z, 6, 1e-3f);
}

TEST_F(RigidbodyTest, ChildCollidersRideOnTheBody) {
    SceneObject& body = Sphere("Body", {0, 5, 0}, 0.5f);
    body.AddComponent<Rigidbody>();
    SceneObject& sensor = SceneObject::Create("Sensor", &body.Tf());
    sensor.AddComponent<SphereCollider>(0.2f).SetTrigger(true);
    auto& seen = sensor.AddComponent<ContactCounter>();
    Box("Marker", {0, 2, 0}, {2, 0.1f, 2}, true);
    engine.RunFrames(60);
    EXPECT_LT(sensor.Tf().Position().y, 2);
    EXPECT_EQ(seen.enters["Marker"], 1);
}

// Colliders skip the body lookup while no body is active anywhere: the count must follow every
// way a body comes and goes, or a collider under a body would stop riding on it.
TEST_F(RigidbodyTest, TheActiveBodyCountFollowsActivationDisablingAndDestruction) {
    const int before = Rigidbody::ActiveCount();
    SceneObject& a = Sphere("A", {0, 5, 0}, 0.5f);
    auto& rbA = a.AddComponent<Rigidbody>();
    SceneObject& b = Sphere("B", {3, 5, 0}, 0.5f);
    b.AddComponent<Rigidbody>();
    EXPECT_EQ(Rigidbody::ActiveCount(), before + 2);
    rbA.SetEnabled(false);
    EXPECT_EQ(Rigidbody::ActiveCount(), before + 1);
    rbA.SetEnabled(true);
    a.SetActive(false);
    EXPECT_EQ(Rigidbody::ActiveCount(), before + 1);
    a.SetActive(true);
    EXPECT_EQ(Rigidbody::ActiveCount(), before + 2);
    Destroy(b);
    engine.Step();
    EXPECT_EQ(Rigidbody::ActiveCount(), before + 1);
    // A body added to a parent later still carries the child collider that joined without one.
    SceneObject& parent = Sphere("Parent", {10, 5, 0}, 0.5f);
    SceneObject& child = Sphere("Child", {10, 5, 1}, 0.3f, true);
    child.Tf().SetParent(&parent.Tf());
    Destroy(a);
    engine.Step();
    EXPECT_EQ(Rigidbody::ActiveCount(), before);
    parent.AddComponent<Rigidbody>();
    engine.RunFrames(30);
    EXPECT_LT(child.Tf().Position().y, 4.5f) << "the child collider does not ride on the new body";
}

TEST_F(RigidbodyTest, ASimulatedCapsuleKeepsItsObjectsTurnWhateverItsAxis) {
    // Turned about its own axis, then simulated: the write-back must not snap the turn away.
    for (int direction = 0; direction < 3; ++direction) {
        SCOPED_TRACE(direction);
        SceneObject& stick = SceneObject::Create("Stick");
        stick.Tf().SetPosition({static_cast<float>(direction) * 2, 5, 0});
        const Quat turn = Quat::Euler(20, 35, 10);
        stick.Tf().SetRotation(turn);
        stick.AddComponent<CapsuleCollider>(0.1f, 1.0f).SetDirection(direction);
        stick.AddComponent<Rigidbody>().SetUseGravity(false);
        engine.RunFrames(3);
        EXPECT_LT(Quat::Angle(stick.Tf().Rotation(), turn), 0.1f);
    }
}

}  // namespace
}  // namespace Platform::Testing
