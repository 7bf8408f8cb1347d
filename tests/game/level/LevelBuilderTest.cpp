// The level object tree: pieces with static colliders on their layers and tags, ladder links, the
// marker objects by name, and the game's decoration hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "game/level/LevelBuilder.h"
#include "platform/navigation/NavLink.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/support/EngineFixture.h"

namespace CustomGame {
namespace {

using Platform::SceneObject;
using Platform::Vec3;

// Each test builds a template from a level description, instantiates it in the engine and looks
// objects up by their path. Both servers are created before the test body runs, so they exist by
// the time the first level is instantiated.
class LevelBuilderTest : public Platform::Testing::EngineFixture {
protected:
    Platform::PhysicsServer physics{engine};
    Platform::NavigationServer navigation{engine};

    // The helper returns a reference, so it cannot use ASSERT, which needs a void function. It
    // throws instead, and GoogleTest reports that and ends the test rather than letting it use a
    // null object.
    static SceneObject& Find(SceneObject& root, const std::string& path) {
        SceneObject* o = root.FindChild(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) throw std::runtime_error("missing " + path);
        return *o;
    }
    static void ExpectNear(Vec3 a, Vec3 b, const std::string& what) { EXPECT_LT(Vec3::Distance(a, b), 1e-4f) << what; }
};

TEST_F(LevelBuilderTest, EveryPieceIsAStaticBoxOnItsLayerWithItsTag) {
    const LevelDescription d = Testing::Garden();
    // The level is placed away from the origin so that a piece left at its bare description
    // position would be noticed.
    const Vec3 at{10, 0, 5};
    SceneObject& root = engine.Instantiate(LevelBuilder::Build(d), at, Platform::Quat::Identity());
    EXPECT_EQ(root.Name(), "Garden");
    int pieces = 0;
    for (const LevelPiece* p : d.Pieces()) {
        // The path joins group and piece name, as in "Stairs/Stairs 0". Both parts come from the
        // builder's own functions, so the names written out further down are what pins the actual
        // text.
        const std::string path = LevelBuilder::GroupName(p->kind) + "/" + LevelBuilder::PieceName(*p);
        SceneObject& o = Find(root, path);
        ++pieces;
        EXPECT_EQ(o.Layer(), Platform::Layers::NameToLayer(p->layer)) << path;
        // A piece with no tag in the description must read as "Untagged", not as an empty string.
        EXPECT_EQ(o.Tag(), p->tag.empty() ? "Untagged" : p->tag) << path;
        auto* box = o.Get<Platform::BoxCollider>();
        ASSERT_NE(box, nullptr) << path;
        EXPECT_EQ(box->Size(), p->size) << path;
        EXPECT_FALSE(box->IsTrigger()) << path;
        // Adding the offset is enough because the root is not rotated.
        ExpectNear(o.Tf().Position(), p->center + at, path);
        // The angle between the two rotations is compared, since different Euler angles can
        // describe the same rotation.
        EXPECT_LT(Platform::Quat::Angle(o.Tf().Rotation(), Platform::Quat::Euler(p->rotation)), 1e-3f) << path;
    }
    // The count guards the loop, which would pass without checking anything if the description
    // listed no pieces.
    EXPECT_EQ(pieces, 12);
    EXPECT_NE(root.FindChild("Masks/Mask 1"), nullptr);
    EXPECT_EQ(Find(root, "Stairs/Stairs 0").Tag(), "Stairs");
    EXPECT_EQ(Find(root, "Walls/Wall 1").Layer(), Platform::Layers::NameToLayer("Level"));
    // The physics server sees them: a ray onto the raised bed meets its flower bed first.
    Platform::RaycastHit hit;
    // The ray starts at (14, 20, 9) in the world and points straight down. Both layers are in the
    // mask, so the bed below could be hit as well and the nearest of the two has to win.
    ASSERT_TRUE(
        Platform::Physics::RayCast(at + Vec3{4, 20, 4}, {0, -1, 0}, 100, Platform::Layers::Mask({"Ground", "Mask"}), hit));
    EXPECT_EQ(hit.collider->Object().Name(), "Mask 1");
    EXPECT_TRUE(hit.collider->CompareTag("Mask"));
}

TEST_F(LevelBuilderTest, MarkersAndLaddersStandWhereTheDescriptionPutsThem) {
    const LevelDescription d = Testing::Garden();
    const Vec3 at{-3, 1, 2};
    SceneObject& root = engine.Instantiate(LevelBuilder::Build(d), at, Platform::Quat::Identity());
    ExpectNear(Find(root, "SellZone").Tf().Position(), d.sellZone.center + at, "sell zone");
    ExpectNear(Find(root, "SellZone/SpawnPoint").Tf().Position(), d.sellZone.spawnPoint + at, "spawn point");
    ExpectNear(Find(root, "SellZone/Girl").Tf().Position(), d.sellZone.seller + at, "seller");
    // The spawn is optional and is read here without a check, so the garden description has to
    // keep one.
    ExpectNear(Find(root, "FirstCharacterOverrideSpawn").Tf().Position(), *d.firstCharacterOverrideSpawn + at, "override spawn");
    ExpectNear(Find(root, "BoatContainer").Tf().Position(), d.boat + at, "boat");
    EXPECT_EQ(Find(root, "BoatContainer").Tf().Parent(), &root.Tf()) << "a direct child of the level";
    // The builder only provides the holder; no grass is in it yet.
    EXPECT_EQ(Find(root, "GrassHolder").Tf().ChildCount(), 0);
    SceneObject& ladder = Find(root, "Ladders/Ladder 0");
    auto* link = ladder.Get<Platform::NavLink>();
    ASSERT_NE(link, nullptr);
    // The link's ends are compared in world space, so they have to follow the level's offset like
    // any other object.
    ExpectNear(link->WorldStart(), d.ladders[0].bottom + at, "link start");
    ExpectNear(link->WorldEnd(), d.ladders[0].top + at, "link end");
    EXPECT_TRUE(link->Bidirectional());
    ExpectNear(Find(root, "Ladders/Ladder 0/Top").Tf().Position(), d.ladders[0].top + at, "top end");
    ExpectNear(Find(root, "Ladders/Ladder 0/Bottom").Tf().Position(), d.ladders[0].bottom + at, "bottom end");

    LevelDescription plain = d;
    // The changes go to a copy, and a second level is built from it next to the first.
    plain.firstCharacterOverrideSpawn.reset();
    plain.ladders.clear();
    SceneObject& other = engine.Instantiate(LevelBuilder::Build(plain));
    EXPECT_EQ(other.FindChild("FirstCharacterOverrideSpawn"), nullptr);
    // With no ladders the group itself is absent, not merely empty, so code that looks it up has
    // to expect null.
    EXPECT_EQ(other.FindChild("Ladders"), nullptr);
}

TEST_F(LevelBuilderTest, TheDecorationRunsOncePerInstanceOnTheFinishedTree) {
    // The hook writes into this list by reference and runs at instantiation, so the list has to
    // outlive the template's use.
    std::vector<std::string> seen;
    const Platform::Template t = LevelBuilder::Build(Testing::Garden(), [&](SceneObject& root, const LevelDescription& level) {
        seen.push_back(level.name + ":" + (root.FindChild("SellZone/SpawnPoint") ? "spawn" : "none") + ":" +
                       (root.FindChild("GrassHolder") ? "holder" : "none"));
        // The rename marks the tree as decorated. It also means a second run on the same tree
        // would no longer find "GrassHolder", so each instance has to start from an undecorated
        // one.
        root.FindChild("GrassHolder")->SetName("Decorated");
    });
    SceneObject& a = engine.Instantiate(t);
    SceneObject& b = engine.Instantiate(t);
    // Two instances give exactly two entries, so building the template does not run the hook by
    // itself. The words "spawn" and "holder" show that the tree was already complete at that
    // moment.
    EXPECT_EQ(seen, (std::vector<std::string>{"Garden:spawn:holder", "Garden:spawn:holder"}));
    EXPECT_NE(a.FindChild("Decorated"), nullptr);
    EXPECT_NE(b.FindChild("Decorated"), nullptr);
    EXPECT_NE(a.FindChild("Ground/Ground 0"), b.FindChild("Ground/Ground 0")) << "each instance has its own tree";
}

}  // namespace
}  // namespace CustomGame
