// Character controller: sliding along walls, steps, slopes, landing, tiny moves.
#include <gtest/gtest.h>

#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsFixture.h"

namespace Platform::Testing {
namespace {

// The gap the controller keeps to surfaces. Tests place it this far above the ground and expect it
// to come to rest there.
constexpr float kSkin = 0.08f;

class CharacterControllerTest : public PhysicsFixture {
protected:
    CharacterControllerTest() {
        Box("Ground", {0, -0.5f, 0}, {60, 1, 60});  // top at y = 0
        engine.Step();
    }

    // A capsule 2 high, 0.5 in radius, standing on its object's position.
    CharacterController& Controller(Vec3 position) {
        SceneObject& o = SceneObject::Create("Player");
        o.Tf().SetPosition(position);
        auto& c = o.AddComponent<CharacterController>();
        // With the centre 1 above the object and a height of 2, the capsule's lower end is at the
        // object's own position.
        c.SetCenter({0, 1, 0});
        return c;
    }

    // SimpleMove once a frame for `seconds`.
    void Walk(CharacterController& c, Vec3 speed, float seconds) {
        // Counts 60 frames to the second, so 2.5 s makes 150 moves. A fraction of a frame is
        // dropped.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine.Step();
            c.SimpleMove(speed);
        }
    }
};

TEST_F(CharacterControllerTest, WalkingIntoAWallSlidesAlongIt) {
    Box("Wall", {3, 2, 0}, {1, 4, 30});  // face at x = 2.5
    CharacterController& c = Controller({0, kSkin, 0});
    CollisionFlags last = CollisionFlags::None;
    Vec3 before;
    // 60 moves ask for 6 units along x, well beyond the wall, and 60 * 0.05 = 3 along z, which is
    // the z expected below.
    for (int i = 0; i < 60; ++i) {
        engine.Step();
        // Taken anew before each move, so after the loop it holds the position before the last
        // one, which the x velocity is checked against.
        before = c.Tf().Position();
        last = c.Move({0.1f, 0, 0.05f});
    }
    const Vec3 p = c.Tf().Position();
    // 2.5 for the face, less the radius 0.5 and the skin 0.08, gives 1.92.
    EXPECT_NEAR(p.x, 2.5f - 0.5f - kSkin, 0.01f);  // kept a skin width off the face
    EXPECT_NEAR(p.z, 3.0f, 0.02f);                 // the motion along the wall is kept whole
    EXPECT_NEAR(p.y, kSkin, 0.01f);
    EXPECT_TRUE(HasFlag(last, CollisionFlags::Sides));
    EXPECT_EQ(last, c.GetCollisionFlags());
    EXPECT_NEAR(c.Velocity().z, 0.05f / Time::frameDelta(), 0.05f);
    EXPECT_NEAR(c.Velocity().x, (p.x - before.x) / Time::frameDelta(), 1e-3f);
}

TEST_F(CharacterControllerTest, StepsUpToTheStepOffsetAreClimbedHigherOnesBlock) {
    struct Case {
        float height;
        float slopeLimit;  // a ledge's edge is not a slope, however gentle its rounded contact
        bool climbs;
    };
    // The heights lie on both sides of the step offset of 0.3. The last case repeats 0.4 with a
    // slope limit of 80, to show that a generous limit does not let a too high ledge through.
    for (Case k :
         {Case{0.1f, 45, true}, Case{0.25f, 45, true}, Case{0.4f, 45, false}, Case{0.6f, 45, false}, Case{0.4f, 80, false}}) {
        SceneObject& step = Box("Step", {5, k.height / 2, 0}, {6, k.height, 30});  // near edge at x = 2
        CharacterController& c = Controller({0, kSkin, 0});
        c.SetSlopeLimit(k.slopeLimit);
        ASSERT_FLOAT_EQ(c.StepOffset(), 0.3f);
        // 2 units a second for 2.5 s is 5 units, enough to pass x = 4 on a climbed step, yet short
        // of its far edge at x = 8.
        Walk(c, {2, 0, 0}, 2.5f);
        const Vec3 p = c.Tf().Position();
        if (k.climbs) {
            EXPECT_GT(p.x, 4.0f) << k.height;
            EXPECT_NEAR(p.y, k.height + kSkin, 0.01f) << k.height;
        } else {
            // The capsule's radius is 0.5, so its centre has to stop before x = 1.5.
            EXPECT_LT(p.x, 2.0f - 0.5f) << k.height;
            EXPECT_NEAR(p.y, kSkin, 0.01f) << k.height;
            EXPECT_TRUE(HasFlag(c.GetCollisionFlags(), CollisionFlags::Sides)) << k.height;
        }
        EXPECT_TRUE(c.IsGrounded()) << k.height;
        // Both objects go, and a frame passes, before the next case builds its own in the same
        // places.
        Destroy(step);
        Destroy(c.Object());
        engine.Step();
    }
}

TEST_F(CharacterControllerTest, SlopesSteeperThanTheLimitAreRefused) {
    struct Case {
        float degrees;
        bool walked;
    };
    // The slope limit is left at its default, which these cases place between 40 and 50 degrees.
    for (Case k : {Case{20, true}, Case{40, true}, Case{50, false}, Case{70, false}}) {
        // A long board whose top face rises from the ground at x = 2.
        SceneObject& ramp = SceneObject::Create("Ramp");
        const Quat tilt = Quat::Euler(0, 0, k.degrees);
        const Vec3 along = tilt * Vec3::Right(), normal = tilt * Vec3::Up();
        // Makes sure the tilt raises the +x end. With the other sign the board would slope down
        // and the cases would prove nothing.
        ASSERT_GT(along.y, 0);
        // Starts at the foot (2, 0, 0), goes half the thickness down from the top face and 5 units
        // up the slope. The board is 12 long, so its lower end reaches 1 unit past the foot into
        // the ground and leaves no ledge there.
        ramp.Tf().SetPosition(Vec3{2, 0, 0} - normal * 0.5f + along * 5.0f);
        ramp.Tf().SetRotation(tilt);
        ramp.AddComponent<BoxCollider>(Vec3{12, 1, 30});
        CharacterController& c = Controller({0, kSkin, 0});
        Walk(c, {2, 0, 0}, 3.0f);
        const Vec3 p = c.Tf().Position();
        if (k.walked) {
            // At 2 units a second for 3 s, x can reach about 6, so 4 units of ramp. At 20 degrees
            // that rises 4 * tan(20) = 1.46, above the bar of 1.
            EXPECT_GT(p.y, 1.0f) << k.degrees;
            EXPECT_TRUE(c.IsGrounded()) << k.degrees;
        } else {
            EXPECT_LT(p.x, 2.0f) << k.degrees;
            EXPECT_NEAR(p.y, kSkin, 0.02f) << k.degrees;
        }
        Destroy(ramp);
        Destroy(c.Object());
        engine.Step();
    }
}

TEST_F(CharacterControllerTest, FallingWithSimpleMoveLandsAndIsGrounded) {
    CharacterController& c = Controller({0, 3, 0});
    engine.Step();
    EXPECT_FALSE(c.SimpleMove({}));
    // After a single frame of falling, the speed is gravity times one frame's time.
    EXPECT_NEAR(c.Velocity().y, Physics::Gravity().y * Time::frameDelta(), 1e-4f);
    Walk(c, {}, 1.5f);
    EXPECT_TRUE(c.IsGrounded());
    // Compared whole rather than by flag, so a stray Sides or Above would fail too.
    EXPECT_EQ(c.GetCollisionFlags(), CollisionFlags::Below);
    EXPECT_NEAR(c.Tf().Position().y, kSkin, 0.01f);
    // Resting: it stays on the ground, frame after frame.
    Walk(c, {}, 0.5f);
    EXPECT_TRUE(c.IsGrounded());
    EXPECT_NEAR(c.Tf().Position().y, kSkin, 0.01f);
    EXPECT_NEAR(c.Velocity().y, 0, 0.2f);
}

TEST_F(CharacterControllerTest, MovesShorterThanMinMoveDistanceAreIgnored) {
    // Up in the air, so no contact can shorten a move or set a flag.
    CharacterController& c = Controller({0, 1, 0});
    c.SetMinMoveDistance(0.01f);
    struct Case {
        Vec3 motion;
        bool moves;
    };
    // The second case is 0.006 along two axes, a length of about 0.0085. It is below 0.01, so it
    // is ignored as well.
    for (Case k : {Case{{0.009f, 0, 0}, false}, Case{{0, 0.006f, 0.006f}, false}, Case{{0.011f, 0, 0}, true}}) {
        engine.Step();
        const Vec3 before = c.Tf().Position();
        EXPECT_EQ(c.Move(k.motion), CollisionFlags::None);
        const Vec3 moved = c.Tf().Position() - before;
        if (k.moves) EXPECT_NEAR((moved - k.motion).Length(), 0, 1e-5f);
        else EXPECT_EQ(moved, Vec3{});
        // Holds for ignored moves too: they leave a velocity of zero, not the one from an earlier
        // move.
        EXPECT_EQ(c.Velocity(), moved / Time::frameDelta());
    }
}

TEST_F(CharacterControllerTest, TheControllerIsAColliderOthersMeetUnlessDetectCollisionsIsOff) {
    CharacterController& c = Controller({0, kSkin, 0});
    RaycastHit hit;
    EXPECT_TRUE(Physics::RayCast({-5, 1, 0}, {1, 0, 0}, 10, Physics::AllLayers, hit));
    EXPECT_EQ(hit.collider, &c);
    // The ray runs along x at y = 1, through the capsule's straight part, so it meets the side one
    // radius before the centre.
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    c.SetDetectCollisions(false);
    EXPECT_FALSE(Physics::RayCast({-5, 1, 0}, {1, 0, 0}, 10, Physics::AllLayers, hit));
    c.SetDetectCollisions(true);
    EXPECT_TRUE(Physics::RayCast({-5, 1, 0}, {1, 0, 0}, 10, Physics::AllLayers, hit));
}

TEST_F(CharacterControllerTest, OverlapRecoveryPushesTheCapsuleOutOfABox) {
    Box("Crate", {1, 1, 0}, {1, 2, 1});  // faces at x = 0.5
    for (bool recover : {true, false}) {
        // The capsule reaches x = 0.2 + 0.5 = 0.7, while the crate begins at 0.5.
        CharacterController& c = Controller({0.2f, kSkin, 0});  // 0.2 into the crate
        c.SetEnableOverlapRecovery(recover);
        engine.Step();
        // The motion is along z only, so a change in x can come from nothing but the recovery.
        c.Move({0, 0, 0.05f});
        if (recover) EXPECT_LT(c.Tf().Position().x, 1e-3f);
        else EXPECT_NEAR(c.Tf().Position().x, 0.2f, 1e-4f);
        Destroy(c.Object());
        engine.Step();
    }
}

TEST(CollisionFlagsTest, TextNamesTheSetFlags) {
    EXPECT_EQ(ToString(CollisionFlags::None), "None");
    EXPECT_EQ(ToString(CollisionFlags::Below), "Below");
    // The text has a fixed order of Sides, Above, Below, whichever flag is written first.
    EXPECT_EQ(ToString(CollisionFlags::Below | CollisionFlags::Sides), "Sides, Below");
    EXPECT_EQ(ToString(CollisionFlags::Sides | CollisionFlags::Above | CollisionFlags::Below), "Sides, Above, Below");
}

}  // namespace
}  // namespace Platform::Testing
