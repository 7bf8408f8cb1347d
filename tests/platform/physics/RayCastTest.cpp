// Ray casts: normals on slopes, layer masks, tags, meshes, ordering, inactive objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace Platform::Testing {
namespace {

// Float normals are exact to about 1e-5 degrees, so a slope limit is compared with a hair of
// tolerance, as the game compares it.
constexpr float kSlopeTolerance = 1e-3f;

// Angle in degrees between n and straight up. Rounding can push the dot product of two unit
// vectors just past 1, where acos gives NaN, hence the clamp.
float AngleToUp(Vec3 n) { return std::acos(std::clamp(Vec3::Dot(n.Normalized(), Vec3::Up()), -1.0f, 1.0f)) * Mathf::Rad2Deg; }

// A square ramp tilted about z, as a triangle mesh.
std::shared_ptr<CollisionMesh> Ramp(float degrees) {
    // The tilt goes into the vertices and the object itself stays unrotated, while the box cases
    // turn the transform. At 30 degrees the edges at x = 10 and x = -10 end up 5 above or below
    // the centre. With this index order the cross product of a triangle's edges, (b - a) x (c -
    // a), points to the upper side.
    auto m = std::make_shared<CollisionMesh>();
    Quat tilt = Quat::Euler(0, 0, degrees);
    for (Vec3 v : {Vec3{-10, 0, -10}, Vec3{10, 0, -10}, Vec3{10, 0, 10}, Vec3{-10, 0, 10}}) m->vertices.push_back(tilt * v);
    m->indices = {0, 2, 1, 0, 3, 2};
    return m;
}

class RayCastTest : public PhysicsFixture {};

TEST_F(RayCastTest, SlopeNormalsFallOnTheRightSideOfFifteenDegrees) {
    struct Case {
        float slope;
        bool mesh;
    };
    // The pairs at 15 and 15.1 degrees stand on either side of the limit, once as a box and once
    // as a mesh; 0 and 30 are plain cases far from it.
    for (Case c :
         {Case{15.0f, false}, Case{15.1f, false}, Case{15.0f, true}, Case{15.1f, true}, Case{0, false}, Case{30, true}}) {
        SceneObject& ground = SceneObject::Create("Ground");
        ground.SetLayer(Layers::NameToLayer("Ground"));
        if (c.mesh) {
            ground.AddComponent<MeshCollider>(Ramp(c.slope));
        } else {
            ground.Tf().SetEulerAngles({0, 0, c.slope});
            ground.AddComponent<BoxCollider>(Vec3{20, 1, 20});
        }
        RaycastHit hit;
        // The ray is off centre because the two mesh triangles share the diagonal through the
        // middle; at x = 0.3, z = 0.2 it falls inside one of them. ASSERT, since the lines below
        // read the hit's collider.
        ASSERT_TRUE(Physics::RayCast({0.3f, 20, 0.2f}, {0, -1, 0}, 1000, Layers::Mask({"Ground", "Mask"}), hit))
            << c.slope << (c.mesh ? " mesh" : " box");
        const float angle = AngleToUp(hit.normal);
        // The limit is 15.001: a 15 degree slope may come out slightly steep and still pass as
        // walkable, while 15.1 must land above it.
        EXPECT_EQ(angle > 15.0f + kSlopeTolerance, c.slope > 15.0f)
            << c.slope << (c.mesh ? " mesh" : " box") << " gave " << angle;
        EXPECT_NEAR(angle, c.slope, 1e-4f);
        EXPECT_EQ(hit.collider->Object().Name(), "Ground");
        // The direction has unit length, so the distance along the ray equals the straight
        // distance from origin to hit point.
        EXPECT_NEAR(hit.distance, (Vec3{0.3f, 20, 0.2f} - hit.point).Length(), 1e-3f);
        // Each ground has to be gone before the next is made, or the next ray could meet an older,
        // higher slope first.
        Destroy(ground);
        engine.Step();
    }
}

TEST_F(RayCastTest, MaskSelectsLayersAndTagsAreReadFromTheHit) {
    SceneObject& ground = Box("Ground", {0, 0, 0}, {10, 1, 10});
    ground.SetLayer(Layers::NameToLayer("Ground"));
    SceneObject& cover = Box("Cover", {0, 3, 0}, {2, 1, 2});
    cover.SetLayer(Layers::NameToLayer("Mask"));
    cover.SetTag("Mask");
    SceneObject& roof = Box("Roof", {0, 6, 0}, {2, 1, 2});
    roof.SetLayer(Layers::NameToLayer("Level"));

    struct Case {
        uint32_t mask;
        const char* expected;  // nullptr: nothing hit
    };
    // The tops are at 0.5 for Ground, 3.5 for Cover and 6.5 for Roof. The ray comes from above, so
    // the highest box whose layer is in the mask wins, and boxes on other layers are passed
    // through: Ground with Mask gives Cover although Roof is in the way.
    const Case cases[] = {
        {Layers::Mask({"Ground"}), "Ground"},
        {Layers::Mask({"Ground", "Mask"}), "Cover"},
        {Layers::Mask({"Ground", "Level"}), "Roof"},
        {Layers::Mask({"UI"}), nullptr},
        {Physics::AllLayers, "Roof"},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool any = Physics::RayCast({0, 20, 0}, {0, -1, 0}, 100, c.mask, hit);
        ASSERT_EQ(any, c.expected != nullptr) << c.mask;
        if (any) EXPECT_EQ(hit.collider->Object().Name(), c.expected);
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::RayCast({0, 20, 0}, {0, -1, 0}, 100, Layers::Mask({"Ground", "Mask"}), hit));
    // Tag and layer are separate settings that share the name "Mask" here; both are read through
    // the collider, though they were set on its object.
    EXPECT_TRUE(hit.collider->CompareTag("Mask"));
    EXPECT_EQ(hit.collider->Tag(), "Mask");
    EXPECT_EQ(hit.collider->Layer(), Layers::NameToLayer("Mask"));
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-4f);
}

TEST_F(RayCastTest, TriggersAreHitUnlessTheQueryIgnoresThem) {
    Box("Ground", {0, 0, 0}, {10, 1, 10});
    Box("Zone", {0, 2, 0}, {2, 1, 2}, /*trigger=*/true);
    RaycastHit hit;
    // Without the last argument triggers count as hits, so Zone, with its top at 2.5, hides the
    // ground at 0.5.
    ASSERT_TRUE(Physics::RayCast({0, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers, hit));
    EXPECT_EQ(hit.collider->Object().Name(), "Zone");
    ASSERT_TRUE(Physics::RayCast({0, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers, hit, QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider->Object().Name(), "Ground");
}

TEST_F(RayCastTest, RaycastAllListsEveryHitNearestFirst) {
    Box("Low", {0, 0, 0}, {4, 1, 4});
    Box("Zone", {0, 4, 0}, {1, 1, 1}, true);
    Sphere("Ball", {0, 2, 0}, 0.5f);
    Box("Aside", {5, 2, 0}, {1, 1, 1});
    // Hits come at distance 5.5 for Zone, 7.5 for Ball and 9.5 for Low, which is not the order of
    // creation. Aside begins at x = 4.5 and is missed. The trigger is listed because the query
    // does not exclude it.
    auto hits = Physics::RaycastAll({0, 10, 0}, {0, -1, 0}, 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->Object().Name(), "Zone");
    EXPECT_EQ(hits[1].collider->Object().Name(), "Ball");
    EXPECT_EQ(hits[2].collider->Object().Name(), "Low");
    EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; }));
}

TEST_F(RayCastTest, InactiveOrDisabledCollidersAreNotHit) {
    SceneObject& low = Box("Low", {0, 0, 0}, {4, 1, 4});
    SceneObject& high = Box("High", {0, 3, 0}, {4, 1, 4});
    RaycastHit hit;
    high.SetActive(false);
    ASSERT_TRUE(Physics::RayCast({0, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers, hit));
    EXPECT_EQ(hit.collider->Object().Name(), "Low");
    high.SetActive(true);
    ASSERT_TRUE(Physics::RayCast({0, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers, hit));
    EXPECT_EQ(hit.collider->Object().Name(), "High");
    // The two switches work separately: High's object stays active with its collider disabled,
    // Low's whole object is inactive, and the ray passes through both.
    high.Get<BoxCollider>()->SetEnabled(false);
    low.SetActive(false);
    EXPECT_FALSE(Physics::RayCast({0, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers, hit));
}

TEST_F(RayCastTest, CollidersFollowTheirObjectAndItsParents) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("Child", &root.Tf());
    child.Tf().SetLocalPosition({0, 1, 0});
    // The height of 2 includes the round caps: centred at y = 1, the capsule ends at 2, not 2.5.
    child.AddComponent<CapsuleCollider>(0.5f, 2.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::RayCast({0, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    // Only the parent moves, and no step runs before the casts, so the collider's place must come
    // from the current transforms. The old spot has to be empty as well as the new one filled.
    root.Tf().SetPosition({5, 0, 0});
    EXPECT_FALSE(Physics::RayCast({0, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers, hit));
    ASSERT_TRUE(Physics::RayCast({5, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers, hit));
    root.Tf().SetLocalScale({2, 2, 2});
    ASSERT_TRUE(Physics::RayCast({5, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.point.y, 4.0f, 1e-4f);  // centre at 2, half height 2
}

TEST_F(RayCastTest, RaysPointingAwayOrTooShortMiss) {
    Box("Ground", {0, 0, 0}, {10, 1, 10});
    RaycastHit hit;
    EXPECT_TRUE(Physics::RayCast({0, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers, hit));
    EXPECT_FALSE(Physics::RayCast({0, 10, 0}, {0, 1, 0}, 100, Physics::AllLayers, hit));
    // The box top is 9.5 below the origin, so a ray of length 5 stops in the air at y = 5.
    EXPECT_FALSE(Physics::RayCast({0, 10, 0}, {0, -1, 0}, 5, Physics::AllLayers, hit));
}

}  // namespace
}  // namespace Platform::Testing
