// Sphere overlaps over static triggers, solids and meshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace Platform::Testing {
namespace {

// Places shapes, asks for the colliders a sphere touches and compares their names, or just their
// number, with what the geometry gives. Placing, moving and switching objects are followed by a
// query without an engine step, so the query has to see the scene as it stands at that moment.
// Destruction is different: a step runs before the next query.
class OverlapTest : public PhysicsFixture {
protected:
    // Sorted, so that the order in which colliders are reported does not matter; one reported
    // twice would still show as a repeated name.
    static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->Object().Name());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(OverlapTest, FindsEveryKindOfColliderInsideTheSphere) {
    Box("Blade", {0.5f, 0, 0}, {0.1f, 0.3f, 0.1f}, /*trigger=*/true);
    Box("FarBlade", {3, 0, 0}, {0.1f, 0.3f, 0.1f}, true);
    Sphere("Rock", {0, 0, 0.8f}, 0.3f);
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{-5, -0.5f, -5}, {5, -0.5f, -5}, {5, -0.5f, 5}, {-5, -0.5f, 5}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    SceneObject& floor = SceneObject::Create("Floor");
    floor.AddComponent<MeshCollider>(mesh);
    SceneObject& deep = SceneObject::Create("DeepFloor");
    deep.Tf().SetPosition({0, -3, 0});
    deep.AddComponent<MeshCollider>(mesh);

    // Floor is 0.5 below the centre, inside radius 1; DeepFloor shares its mesh but lies at y =
    // -3.5.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1)), (std::vector<std::string>{"Blade", "Floor", "Rock"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, Physics::AllLayers, QueryTriggers::Ignore)),
              (std::vector<std::string>{"Floor", "Rock"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 5, 0}, 1).empty());
}

TEST_F(OverlapTest, RespectsTheMaskAndActivation) {
    SceneObject& a = Box("A", {0, 0, 0}, {1, 1, 1}, true);
    a.SetLayer(Layers::NameToLayer("Ground"));
    SceneObject& b = Box("B", {0.5f, 0, 0}, {1, 1, 1});
    b.SetLayer(Layers::NameToLayer("Level"));
    // A surrounds the centre and B spans x from 0 to 1, so the sphere meets both and the mask
    // alone separates them.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.5f, Layers::Mask({"Ground"}))), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.5f, Layers::Mask({"Level"}))), (std::vector<std::string>{"B"}));
    a.SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.5f, Layers::Mask({"Ground"})).empty());
    a.SetActive(true);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f, Layers::Mask({"Ground"})).size(), 1u);
}

TEST_F(OverlapTest, MovedStaticTriggersAreFoundWhereTheyAre) {
    std::vector<SceneObject*> blades;
    for (int i = 0; i < 50; ++i) blades.push_back(&Box("Blade" + std::to_string(i), {i * 0.25f, 0, 0}, {0.1f, 0.1f, 0.1f}, true));
    // Blades are 0.25 apart and 0.1 wide: Blade1 starts at x = 0.2, within 0.3, and Blade2 at
    // 0.45, beyond it.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.3f).size(), 2u);
    blades[40]->Tf().SetPosition({0.1f, 0, 0.1f});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.3f).size(), 3u);
    // Blade40 stood here; the nearest faces of its neighbours, at 9.8 and 10.2, are out of reach
    // of a 0.1 sphere.
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 0.1f).size(), 0u);
    Destroy(*blades[0]);
    engine.Step();
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.3f)), (std::vector<std::string>{"Blade1", "Blade40"}));
}

}  // namespace
}  // namespace Platform::Testing
