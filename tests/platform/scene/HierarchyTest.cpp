/*
 * Checks the object tree: how local and world transforms convert through a parent, what
 * reparenting preserves, how siblings are ordered and found by path, and how component lookups
 * treat inactive branches. Layer and tag names are covered at the end. The tests build a tree of a
 * few objects and change it in steps, so later expectations depend on the earlier changes.
 * Positions are compared within a small tolerance because rotation and scale bring in rounding.
 */
#include "platform/support/EngineFixture.h"
#include "support/VecMatchers.h"

namespace Platform::Testing {
namespace {

using Hierarchy = EngineFixture;

using Platform::Testing::Near;
constexpr float kTolerance = 1e-4f;

TEST_F(Hierarchy, WorldValuesComposeParentTranslationRotationAndScale) {
    SceneObject& p = SceneObject::Create("P");
    p.Tf().SetLocalPosition({10, 0, 0});
    p.Tf().SetLocalRotation(Quat::Euler(0, 90, 0));  // +z turns to +x
    p.Tf().SetLocalScale({2, 2, 2});
    SceneObject& c = SceneObject::Create("C", &p.Tf());
    c.Tf().SetLocalPosition({0, 0, 1});
    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and then moved by (10,
    // 0, 0), in that order.
    EXPECT_TRUE(Near(c.Tf().Position(), {12, 0, 0}, kTolerance));
    EXPECT_TRUE(Near(c.Tf().Forward(), {1, 0, 0}, kTolerance));
    EXPECT_TRUE(Near(p.Tf().InverseTransformPoint(c.Tf().Position()), {0, 0, 1}, kTolerance));
    p.Tf().SetLocalPosition({0, 5, 0});  // moving the parent moves the cached child
    EXPECT_TRUE(Near(c.Tf().Position(), {2, 5, 0}, kTolerance));
    c.Tf().SetPosition({0, 0, 0});
    // Seen from the parent at (0, 5, 0) the world origin lies at (0, -5, 0). The turn about y
    // leaves that alone, and dividing by the scale 2 gives -2.5.
    EXPECT_TRUE(Near(c.Tf().LocalPosition(), {0, -2.5f, 0}, kTolerance));
}

TEST_F(Hierarchy, ReparentKeepsWorldPoseUnlessAskedNotTo) {
    SceneObject& a = SceneObject::Create("A");
    a.Tf().SetLocalPosition({1, 0, 0});
    SceneObject& b = SceneObject::Create("B");
    b.Tf().SetLocalPosition({0, 3, 0});
    b.Tf().SetParent(&a.Tf());
    EXPECT_TRUE(Near(b.Tf().Position(), {0, 3, 0}, kTolerance));
    // The world position is held, so the local one becomes (0, 3, 0) - (1, 0, 0) = (-1, 3, 0).
    EXPECT_TRUE(Near(b.Tf().LocalPosition(), {-1, 3, 0}, kTolerance));
    // With false the local values are held instead, so the old local (-1, 3, 0) becomes the world
    // position once there is no parent.
    b.Tf().SetParent(nullptr, false);
    EXPECT_TRUE(Near(b.Tf().Position(), {-1, 3, 0}, kTolerance));
    // An object cannot be its own parent; the refusal shows only in the returned false.
    EXPECT_FALSE(a.Tf().SetParent(&a.Tf()));
}

TEST_F(Hierarchy, SiblingOrderPathAndFindByName) {
    SceneObject& root = SceneObject::Create("Level");
    SceneObject& a = SceneObject::Create("A", &root.Tf());
    SceneObject& b = SceneObject::Create("B", &root.Tf());
    SceneObject& deep = SceneObject::Create("Deep", &b.Tf());
    EXPECT_EQ(b.Tf().SiblingIndex(), 1);
    b.Tf().SetAsFirstSibling();
    EXPECT_EQ(root.Tf().GetChild(0), &b.Tf());
    EXPECT_EQ(a.Tf().SiblingIndex(), 1);
    EXPECT_EQ(deep.Path(), "Level/B/Deep");
    EXPECT_EQ(root.FindChild("B/Deep"), &deep);
    EXPECT_EQ(root.FindChild("A"), &a);
    EXPECT_EQ(root.FindChild("Deep"), nullptr);  // direct children only without a path
}

class Marker : public Component {};
class Other : public Component {};

TEST_F(Hierarchy, LookupsByTypeHonourActivation) {
    SceneObject& root = SceneObject::Create("R");
    SceneObject& off = SceneObject::Create("Off", &root.Tf());
    auto& hidden = off.AddComponent<Marker>();
    off.SetActive(false);
    SceneObject& on = SceneObject::Create("On", &root.Tf());
    auto& shown = on.AddComponent<Marker>();
    on.AddComponent<Other>();
    // Off comes before On among the children, so the plain lookup has to pass over it, while the
    // one that includes inactive objects stops there.
    EXPECT_EQ(root.GetInChildren<Marker>(), &shown);
    EXPECT_EQ(root.GetInChildren<Marker>(true), &hidden);
    EXPECT_EQ(root.GetAllInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetAllInChildren<Marker>(true).size(), 2u);
    // The search upwards begins with the object itself, not with its parent.
    EXPECT_EQ(on.GetInParents<Marker>(), &shown);
    EXPECT_EQ(FindAll<Marker>().size(), 1u);
    EXPECT_EQ(FindAll<Marker>(true).size(), 2u);
    EXPECT_EQ(FindFirst<Other>(), on.Get<Other>());
    EXPECT_EQ(FindFirst<Marker>(), &shown);
}

TEST_F(Hierarchy, LayersAndTags) {
    SceneObject& o = SceneObject::Create("G");
    o.SetLayer(Layers::NameToLayer("Ground"));
    o.SetTag("Grass");
    EXPECT_EQ(Layers::LayerToName(o.Layer()), "Ground");
    EXPECT_TRUE(o.CompareTag("Grass"));
    EXPECT_EQ(Layers::Mask({"Ground", "Mask"}), (1u << Layers::NameToLayer("Ground")) | (1u << Layers::NameToLayer("Mask")));
    // An unknown name adds no bit to the mask, so it selects nothing rather than some wrong layer,
    // and the error line tells of it.
    EXPECT_EQ(Layers::Mask({"NoSuchLayer"}), 0u);
    EXPECT_TRUE(log->Contains("[Layers] unknown layer \"NoSuchLayer\"", LogSeverity::Error));
}

}  // namespace
}  // namespace Platform::Testing
