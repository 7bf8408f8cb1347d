// 2D triggers in the x/y plane.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsFixture.h"

namespace Platform::Testing {
namespace {

class Trigger2DTest : public PhysicsFixture {};

TEST_F(Trigger2DTest, EnterIsReportedOncePerContactToBothObjects) {
    SceneObject& pad = SceneObject::Create("Pad");
    // The box is centred on the pad, so it spans x from -1 to 1 and y from -0.5 to 0.5.
    pad.AddComponent<BoxCollider2D>(Vec2{2, 1}).SetTrigger(true);
    auto& padSeen = pad.AddComponent<ContactCounter>();
    SceneObject& coin = SceneObject::Create("Coin");
    coin.Tf().SetPosition({5, 0, 0});
    coin.AddComponent<CircleCollider2D>(0.25f);
    auto& coinSeen = coin.AddComponent<ContactCounter>();
    engine.Step();
    EXPECT_EQ(padSeen.enters2D["Coin"], 0);
    // The pad ends at x = 1 and the coin's radius is 0.25, so a gap of 0.2 still touches.
    coin.Tf().SetPosition({1.2f, 0.1f, 7});  // z plays no part
    engine.RunFrames(10);
    EXPECT_EQ(padSeen.enters2D["Coin"], 1);
    EXPECT_EQ(coinSeen.enters2D["Pad"], 1);
    // The gap is now 0.3, wider than the radius, so the contact ends and the return to the origin
    // counts as a second enter.
    coin.Tf().SetPosition({1.3f, 0.1f, 0});  // just outside the corner region
    engine.RunFrames(3);
    coin.Tf().SetPosition({0, 0, 0});
    engine.RunFrames(3);
    EXPECT_EQ(padSeen.enters2D["Coin"], 2);
    pad.SetActive(false);
    engine.RunFrames(3);
    pad.SetActive(true);
    engine.RunFrames(3);
    EXPECT_EQ(coinSeen.enters2D["Pad"], 3);
}

}  // namespace
}  // namespace Platform::Testing
