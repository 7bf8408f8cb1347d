// Culling groups: visibility by index, change callbacks, counts, per-frame updates.
#include <gtest/gtest.h>

#include <array>

#include "platform/render/CullingGroup.h"
#include "platform/render/CullingServer.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"

namespace Platform::Testing {
namespace {

class CullingGroupTest : public EngineFixture {
protected:
    CullingGroupTest() {
        SceneObject& o = SceneObject::Create("Cam");
        cam = &o.AddComponent<Camera>();  // at the origin, looking along +z
        group.SetTargetCamera(cam);
        // The group keeps using this array, so it must outlive the group. It is declared before
        // the group and is therefore destroyed after it.
        group.SetBoundingSpheres(spheres.data(), static_cast<int>(spheres.size()));
        group.SetStateChangedCallback([this](const CullingGroupEvent& e) { events.push_back(e); });
    }

    // Declared before the group, because members are built in order and the group joins a server
    // that already exists.
    CullingServer server{engine};
    Camera* cam = nullptr;
    std::array<BoundingSphere, 8> spheres{};
    CullingGroup group;  // after the server: joins it
    std::vector<CullingGroupEvent> events;
};

TEST_F(CullingGroupTest, ReportsSpheresThatBecomeVisibleAndInvisible) {
    spheres[0] = {{0, 0, 10}, 1};     // ahead
    spheres[1] = {{0, 0, -10}, 1};    // behind
    spheres[2] = {{0, 0, -1}, 1.5f};  // behind, but its radius reaches past the near plane
    // The array has eight slots, but only the first three are tested from here on.
    group.SetBoundingSphereCount(3);
    group.Update();
    // Spheres start out invisible, so the one behind the camera has not changed and raises no
    // event. The other two are reported in index order.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].index, 0);
    EXPECT_TRUE(events[0].HasBecomeVisible());
    EXPECT_EQ(events[1].index, 2);
    EXPECT_TRUE(group.IsVisible(0));
    EXPECT_FALSE(group.IsVisible(1));
    EXPECT_TRUE(group.IsVisible(2));

    events.clear();
    group.Update();
    EXPECT_TRUE(events.empty()) << "no change, no event";

    // The view now runs along -z: sphere 0 drops out and sphere 1 comes in. Sphere 2, now ahead of
    // the camera, stays visible and is not reported.
    cam->Tf().SetEulerAngles({0, 180, 0});  // turn round
    group.Update();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].index, 0);
    EXPECT_FALSE(events[0].isVisible);
    EXPECT_TRUE(events[0].wasVisible);
    EXPECT_EQ(events[1].index, 1);
    EXPECT_TRUE(events[1].HasBecomeVisible());
    EXPECT_TRUE(group.IsVisible(2));
}

TEST_F(CullingGroupTest, ReadsSpheresInPlaceAndOnlyUpToTheCount) {
    spheres[0] = {{0, 0, 10}, 1};
    spheres[1] = {{0, 0, 20}, 1};
    group.SetBoundingSphereCount(1);
    group.Update();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(group.IsVisible(1));
    group.SetBoundingSphereCount(2);
    spheres[0].position = {0, 0, -10};  // the caller moves a sphere in the shared array
    events.clear();
    group.Update();
    // One event is for the moved sphere, the other for the sphere that the larger count has just
    // taken in.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].HasBecomeInvisible());
    EXPECT_TRUE(events[1].HasBecomeVisible());
    group.SetBoundingSphereCount(0);
    // The answer changes with the count at once, without an update, and the update that follows
    // reports nothing for the dropped slots.
    EXPECT_FALSE(group.IsVisible(1));
    events.clear();
    group.Update();
    EXPECT_TRUE(events.empty());
    group.SetBoundingSphereCount(2);
    group.Update();
    // Sphere 0 is still behind the camera, so only sphere 1 changes state.
    ASSERT_EQ(events.size(), 1u) << "a slot counted again starts invisible";
    EXPECT_EQ(events[0].index, 1);
}

TEST_F(CullingGroupTest, CountBeyondTheArrayIsClampedWithAnError) {
    group.SetBoundingSphereCount(20);
    EXPECT_EQ(group.BoundingSphereCount(), 8);
    EXPECT_TRUE(log->Contains("[CullingGroup] sphere count 20 is outside the array of 8 spheres", LogSeverity::Error));
    // An index outside the array is answered with false on either end.
    EXPECT_FALSE(group.IsVisible(-1));
    EXPECT_FALSE(group.IsVisible(8));
}

TEST_F(CullingGroupTest, TheServerUpdatesEnabledGroupsOncePerFrame) {
    spheres[0] = {{0, 0, 10}, 1};
    group.SetBoundingSphereCount(1);
    EXPECT_EQ(server.GroupCount(), 1u);
    // A disabled group stays with the server but is skipped, so the sphere ahead goes unreported
    // until the group is enabled again.
    group.SetEnabled(false);
    engine.Step();
    EXPECT_TRUE(events.empty());
    group.SetEnabled(true);
    engine.Step();
    EXPECT_EQ(events.size(), 1u);
    group.SetTargetCamera(nullptr);
    // The sphere moves behind the camera's position, which would raise an event if the group still
    // had a camera to test against.
    spheres[0].position = {0, 0, -10};
    engine.Step();
    EXPECT_EQ(events.size(), 1u) << "without a camera nothing is tested";
    Destroy(cam->Object());
    engine.Step();
    EXPECT_EQ(group.TargetCamera(), nullptr);
    // Disposing takes the group off the server's list while the group object itself still exists.
    group.Dispose();
    EXPECT_EQ(server.GroupCount(), 0u);
}

}  // namespace
}  // namespace Platform::Testing
