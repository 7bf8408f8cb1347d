// Exact overlap and ray tests between primitive shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "platform/physics/detail/WorldShape.h"

namespace Platform::PhysicsDetail {
namespace {

// Tests the shape functions directly, without engine or scene objects. Box and Capsule fill a
// local shape and place it in the world with unit scale; the results go to Overlap, RayShape and
// ShapeBounds, whose answers are compared with values worked out by hand. Box sizes are full edge
// lengths, so a size of 2 reaches 1 from the centre.
WorldShape Box(Vec3 c, Vec3 size, Vec3 euler = {}) {
    ColliderShape l;
    l.kind = ShapeKind::Box;
    l.size = size;
    return MakeWorldShape(l, c, Quat::Euler(euler), Vec3::One());
}
// h is the full length with both caps: radius 0.5 and height 3 reach 1.5 from the centre, with a
// straight part of 1 either way. dir picks the long axis, 0 for x, 1 for y and 2 for z, before
// euler turns it.
WorldShape Capsule(Vec3 c, float r, float h, int dir = 1, Vec3 euler = {}) {
    ColliderShape l;
    l.kind = ShapeKind::Capsule;
    l.radius = r;
    l.height = h;
    l.direction = dir;
    return MakeWorldShape(l, c, Quat::Euler(euler), Vec3::One());
}

struct OverlapCase {
    const char* name;
    WorldShape a, b;
    bool overlaps;
};

TEST(ShapeOverlap, PrimitivePairsMatchTheirGeometry) {
    // Many rows defeat a simpler test. The sphere off the corner is 0.4 away on each axis but 0.69
    // in all, more than its radius 0.5. A box turned by 45 degrees reaches 1.414 along x, short of
    // a face at 1.5 but past one at 1.3. The tilted boxes overlap on every world axis, yet along
    // their common face normal the centres are 2.69 apart, where 2 would touch.
    const OverlapCase cases[] = {
        {"spheres just apart", SphereShape({0, 0, 0}, 1), SphereShape({2.01f, 0, 0}, 1), false},
        {"spheres touching", SphereShape({0, 0, 0}, 1), SphereShape({1.99f, 0, 0}, 1), true},
        {"sphere near a box face", SphereShape({1.4f, 0, 0}, 0.5f), Box({0, 0, 0}, {2, 2, 2}), true},
        {"sphere off a box corner", SphereShape({1.4f, 1.4f, 1.4f}, 0.5f), Box({0, 0, 0}, {2, 2, 2}), false},
        {"sphere inside a box", SphereShape({0.2f, 0, 0}, 0.1f), Box({0, 0, 0}, {2, 2, 2}), true},
        {"rotated boxes apart on the diagonal", Box({0, 0, 0}, {2, 2, 2}, {0, 45, 0}), Box({2.5f, 0, 0}, {2, 2, 2}), false},
        {"rotated boxes corner into face", Box({0, 0, 0}, {2, 2, 2}, {0, 45, 0}), Box({2.3f, 0, 0}, {2, 2, 2}), true},
        {"tilted boxes apart along a tilted face", Box({0, 0, 0}, {2, 2, 2}, {45, 0, 0}),
         Box({0, 1.9f, 1.9f}, {2, 2, 2}, {45, 0, 0}), false},
        {"tilted boxes face to face", Box({0, 0, 0}, {2, 2, 2}, {45, 0, 0}), Box({0, 1.3f, 1.3f}, {2, 2, 2}, {45, 0, 0}), true},
        {"capsule across a box without its ends inside", Capsule({0, 0, 0}, 0.2f, 6, 0), Box({0, 0, 0}, {1, 1, 1}), true},
        {"capsule beside a box edge", Capsule({0.9f, 0.9f, 0}, 0.2f, 4, 2), Box({0, 0, 0}, {1, 1, 1}), false},
        {"capsule end cap reaching a box", Capsule({0, 1.9f, 0}, 0.5f, 3, 1), Box({0, 0, 0}, {1, 1, 1}), true},
        {"parallel capsules apart", Capsule({0, 0, 0}, 0.5f, 3), Capsule({1.1f, 0, 0}, 0.5f, 3), false},
        {"crossed capsules touching", Capsule({0, 0, 0}, 0.5f, 3, 0), Capsule({0, 0.9f, 0}, 0.5f, 3, 2), true},
        {"sphere at a capsule's end", SphereShape({0, 1.9f, 0}, 0.5f), Capsule({0, 0, 0}, 0.5f, 3), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlaps) << c.name;
        // The answer must not depend on which shape comes first, including in pairs of different
        // kinds.
        EXPECT_EQ(Overlap(c.b, c.a), c.overlaps) << c.name << " (swapped)";
    }
}

TEST(ShapeRay, HitsTheFirstSurfaceWithItsNormal) {
    struct RayCase {
        const char* name;
        WorldShape shape;
        Vec3 origin, dir;
        bool hits;
        float distance;
        Vec3 normal;
    };
    // Only entering a surface counts, so a ray from inside the box misses. In rows that miss,
    // distance and normal are placeholders that the loop skips.
    const RayCase cases[] = {
        {"down onto a box", Box({0, 0, 0}, {2, 2, 2}), {0.5f, 5, 0}, {0, -1, 0}, true, 4, {0, 1, 0}},
        {"sideways into a box", Box({0, 0, 0}, {2, 2, 2}), {-5, 0, 0.3f}, {1, 0, 0}, true, 4, {-1, 0, 0}},
        {"past a box", Box({0, 0, 0}, {2, 2, 2}), {2, 5, 0}, {0, -1, 0}, false, 0, {}},
        {"from inside a box", Box({0, 0, 0}, {2, 2, 2}), {0, 0, 0}, {0, -1, 0}, false, 0, {}},
        {"short of a box", Box({0, 0, 0}, {2, 2, 2}), {0, 5, 0}, {0, -1, 0}, false, 0, {}},
        {"onto a sphere", SphereShape({0, 0, 0}, 1), {0, 3, 0}, {0, -1, 0}, true, 2, {0, 1, 0}},
        {"onto a capsule's side", Capsule({0, 0, 0}, 0.5f, 3), {-3, 0.2f, 0}, {1, 0, 0}, true, 2.5f, {-1, 0, 0}},
        {"onto a capsule's cap", Capsule({0, 0, 0}, 0.5f, 3), {0, 5, 0}, {0, -1, 0}, true, 3.5f, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        float t = 0;
        Vec3 n;
        // This row is picked by its name: the box top is 4 away and the ray ends at 3.5. If the
        // row is renamed without changing this string, the ray gets length 100 and hits.
        const float maxDistance = std::string_view(c.name) == "short of a box" ? 3.5f : 100.0f;
        bool hit = RayShape(c.shape, c.origin, c.dir, maxDistance, t, n);
        ASSERT_EQ(hit, c.hits) << c.name;
        if (!hit) continue;
        EXPECT_NEAR(t, c.distance, 1e-4f) << c.name;
        EXPECT_NEAR((n - c.normal).Length(), 0, 1e-4f) << c.name;
    }
}

TEST(ShapeBounds, EncloseRotatedShapes) {
    Bounds b = ShapeBounds(Box({1, 0, 0}, {2, 2, 2}, {0, 45, 0}));
    // A turn of 45 degrees about y puts a corner of the box at √2 along x, so the bound is 2.414
    // with the centre at 1; the height stays as it was.
    EXPECT_NEAR(b.max.x, 1 + std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.max.y, 1, 1e-4f);
    Bounds c = ShapeBounds(Capsule({0, 0, 0}, 0.5f, 3, 0));
    EXPECT_NEAR(c.max.x, 1.5f, 1e-4f);
    EXPECT_NEAR(c.max.z, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace Platform::PhysicsDetail
