// Tools over engine objects: canvases and rectangle corners, spline points, listings of objects,
// static marks, component copies, mesh vertices and character controllers.
#include <gtest/gtest.h>

#include <map>

#include "platform/animation/BezierSpline.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/support/EngineFixture.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "utils/GameObjTool.h"
#include "utils/Tools.h"

namespace Core {
namespace {

using Platform::SceneObject;
using Platform::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Tuning : public Platform::Component {
public:
    float gain = 1;
    std::string mode = "calm";
};

class SceneToolsTest : public Platform::Testing::EngineFixture {
protected:
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& obj = SceneObject::Create("Obj", &root.Tf());
    SceneObject& leaf = SceneObject::Create("Leaf", &obj.Tf());
};

TEST_F(SceneToolsTest, CanvasAndRaycasterAboveAnObject) {
    EXPECT_EQ(Tools::CanvasParent(leaf.Tf()), nullptr);
    EXPECT_EQ(Tools::GraphicRaycasterParent(leaf.Tf()), nullptr);
    auto& top = root.AddComponent<Platform::Canvas>();
    auto& nested = obj.AddComponent<Platform::Canvas>();
    auto& rect = leaf.AddComponent<Platform::UiRect>();
    EXPECT_EQ(Tools::CanvasParent(rect), &nested);  // the nearest one
    EXPECT_EQ(Tools::CanvasParent(root.Tf()), &top);
    EXPECT_EQ(Tools::GraphicRaycasterParent(rect), &top);  // the root canvas casts the rays
    obj.SetActive(false);
    EXPECT_EQ(Tools::CanvasParent(leaf.Tf()), &nested);  // inactive canvases count too
}

TEST_F(SceneToolsTest, RectangleCornersShareTheBuffer) {
    SceneObject& panel = SceneObject::Create("Panel");
    auto& rect = panel.AddComponent<Platform::UiRect>();
    rect.SetSizeDelta({4, 2});
    panel.Tf().SetPosition({10, 20, 0});
    ExpectNear(Tools::GetMinWorldCorner(rect), {8, 19, 0});
    EXPECT_EQ(Tools::allCornersWorld, rect.WorldCorners());
    ExpectNear(Tools::GetMaxWorldCorner(rect), {12, 21, 0});
    ExpectNear(Tools::GetCenterInWorldCorner(rect), {10, 20, 0});
    EXPECT_EQ(Tools::allCornersWorld[1], rect.WorldCorners()[1]);
}

TEST_F(SceneToolsTest, SplinePointsAtFixedStepsRelativeToTheSplineObject) {
    obj.Tf().SetPosition({5, 0, 0});
    auto& spline = obj.AddComponent<Platform::BezierSpline>();
    // A straight piece of length 1 walked at constant speed.
    ASSERT_TRUE(spline.SetPoints({{0, 0, 0}, {1 / 3.0f, 0, 0}, {2 / 3.0f, 0, 0}, {1, 0, 0}}));
    const auto quarters = Tools::DiscretizeBezierCurve(spline, 0.25f, false);
    ASSERT_EQ(quarters.size(), 5u);  // 0 to 1 inclusive: the point at exactly the length is kept
    for (size_t i = 0; i < quarters.size(); ++i) ExpectNear(quarters[i], {0.25f * static_cast<float>(i), 0, 0});
    const auto thirds = Tools::DiscretizeBezierCurve(spline, 0.4f, false);
    ASSERT_EQ(thirds.size(), 3u);  // 0, 0.4, 0.8: the next offset passes the end
    ExpectNear(thirds.back(), {0.8f, 0, 0});
    EXPECT_THROW(Tools::DiscretizeBezierCurve(spline, 0, false), std::out_of_range);
}

TEST_F(SceneToolsTest, FixedDistancesSpreadTheInnerPointsEvenlyBetweenTheEnds) {
    auto& spline = obj.AddComponent<Platform::BezierSpline>();
    ASSERT_TRUE(spline.SetPoints({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}}));  // an arch
    const auto raw = Tools::DiscretizeBezierCurve(spline, 0.3f, false);
    const auto even = Tools::DiscretizeBezierCurve(spline, 0.3f, true);
    ASSERT_EQ(even.size(), raw.size());
    ASSERT_GT(even.size(), 3u);
    EXPECT_EQ(even.front(), raw.front());
    EXPECT_EQ(even.back(), raw.back());
    float total = 0;
    for (size_t i = 1; i < raw.size(); ++i) total += Vec3::Distance(raw[i - 1], raw[i]);
    const float gap = total / static_cast<float>(raw.size() - 1);
    // Every inner point lies one gap further along the polyline; on a gentle arch the straight
    // distance between neighbours is that gap up to the chord's sag.
    for (size_t i = 1; i < even.size(); ++i) EXPECT_NEAR(Vec3::Distance(even[i - 1], even[i]), gap, 0.02f) << i;
    // Two points are left as they are.
    const auto two = Tools::DiscretizeBezierCurve(spline, spline.Length() * 0.6f, true);
    ASSERT_EQ(two.size(), 2u);
}

TEST_F(SceneToolsTest, ListingsOfObjectsAndComponentsAndDictionaries) {
    auto& tuning = leaf.AddComponent<Tuning>();
    const std::vector<SceneObject*> objects{&obj, nullptr, &leaf};
    EXPECT_EQ(Tools::GetFullIinfos(objects), "#3\n/Root/Obj\nnullElement\n/Root/Obj/Leaf\n");
    EXPECT_EQ(Tools::GetSmallInfo(objects, false), "Obj, nullElement, Leaf, ");
    const std::vector<Tuning*> components{&tuning};
    EXPECT_EQ(Tools::GetFullIinfos(components), "#1\n/Root/Obj/Leaf [Core::(anonymous namespace)::Tuning]\n");
    EXPECT_EQ(Tools::GetSmallInfo(components), "#1\nLeaf\n");
    EXPECT_EQ(Tools::GetSmallInfo(&root), "Root");
    EXPECT_EQ(Tools::GetSmallInfo(static_cast<const SceneObject*>(nullptr)), "nullElement");
    EXPECT_EQ(Tools::GetSmallInfo(std::vector<SceneObject*>{}), "Empty");
    EXPECT_EQ(Tools::GetFullInfo(std::map<std::string, int>{{"a", 1}, {"b", 2}}, false), "a: 1, b: 2, ");
}

TEST_F(SceneToolsTest, CharacterControllerInfosListSettingsAndTheLastMove) {
    auto& controller = leaf.AddComponent<Platform::CharacterController>();
    controller.SetCenter({0, 1, 0});
    controller.SetHeight(1.8f);
    controller.SetRadius(0.4f);
    controller.SetSlopeLimit(50);
    controller.SetStepOffset(0.25f);
    controller.SetSkinWidth(0.05f);
    controller.SetMinMoveDistance(0.002f);
    // No physics server: the move goes where it is told, touching nothing.
    engine.Step();
    controller.Move(Vec3{0.5f, 0, -0.25f} * Platform::Time::frameDelta());
    EXPECT_EQ(GameObjTool::CharacterControllerFullInfos(controller),
              "path: /Root/Obj/Leaf\n"
              "center: (0.00, 1.00, 0.00)\n"
              "height: 1.8\n"
              "radius: 0.4\n"
              "slopeLimit: 50\n"
              "stepOffset: 0.25\n"
              "skinWidth: 0.05\n"
              "minMoveDistance: 0.002\n"
              "isGrounded: False\n"
              "velocity: (0.50, 0.00, -0.25)\n"
              "collisionFlags: None\n");

    // Dropped onto a floor, it reports the ground below.
    Platform::PhysicsServer physics{engine};
    SceneObject& floor = SceneObject::Create("Floor");
    floor.Tf().SetPosition({0, -0.5f, 0});
    floor.AddComponent<Platform::BoxCollider>(Vec3{10, 1, 10});
    engine.Step();
    controller.Move({0, -1, 0});
    const std::string text = GameObjTool::CharacterControllerFullInfos(controller);
    EXPECT_NE(text.find("\nisGrounded: True\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ncollisionFlags: Below\n"), std::string::npos) << text;
}

TEST_F(SceneToolsTest, StaticMarksReachEveryDescendant) {
    SceneObject& side = SceneObject::Create("Side");
    GameObjTool::SetStaticRecursively(root.Tf(), true);
    EXPECT_TRUE(root.IsStatic());
    EXPECT_TRUE(obj.IsStatic());
    EXPECT_TRUE(leaf.IsStatic());
    EXPECT_FALSE(side.IsStatic());
    GameObjTool::SetStaticRecursively(obj.Tf(), false);
    EXPECT_TRUE(root.IsStatic());
    EXPECT_FALSE(leaf.IsStatic());
}

TEST_F(SceneToolsTest, ACopiedComponentKeepsEveryFieldOnItsNewObject) {
    auto& original = obj.AddComponent<Tuning>();
    original.gain = 3;
    original.mode = "wild";
    Tuning& copy = GameObjTool::CopyComponent(original, leaf);
    EXPECT_EQ(leaf.Get<Tuning>(), &copy);
    EXPECT_EQ(copy.gain, 3);
    EXPECT_EQ(copy.mode, "wild");
    copy.gain = 5;
    EXPECT_EQ(original.gain, 3);
}

TEST_F(SceneToolsTest, NearestVertexAndMeshCentreInWorldSpace) {
    ExpectNear(GameObjTool::NearestVertexTo(obj.Tf(), {1, 1, 1}), {});  // no mesh
    // A unit cube (corners at +-0.5) at (10, 0, 0), stretched twice along x.
    obj.Tf().SetPosition({10, 0, 0});
    obj.Tf().SetLocalScale({2, 1, 1});
    obj.AddComponent<Platform::MeshRenderer>(Platform::MeshShapes::Cube(), nullptr);
    ExpectNear(GameObjTool::NearestVertexTo(obj.Tf(), {20, 5, 5}), {11, 0.5f, 0.5f});
    ExpectNear(GameObjTool::NearestVertexTo(obj.Tf(), {0, -5, 0.1f}), {9, -0.5f, 0.5f});

    // Without meshes: the mean of the positions (root at 0, obj and leaf at 10).
    ExpectNear(GameObjTool::GravityCenter(root.Tf()), {20 / 3.0f, 0, 0});
    // With meshes: only obj shows one; its vertices are symmetric about its position.
    ExpectNear(GameObjTool::GravityCenter(root.Tf(), true), {10, 0, 0});
    // A mesh of three vertices at local x 0, 1 and 2 on leaf, which sits at world x 11 under
    // obj's scale of 2: its vertices are at world x 11, 13 and 15 (not 11, 12 and 13).
    leaf.Tf().SetLocalPosition({0.5f, 0, 0});
    auto line = std::make_shared<Platform::Mesh>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    leaf.AddComponent<Platform::MeshRenderer>(line, nullptr);
    const auto cubeVertices = static_cast<float>(Platform::MeshShapes::Cube()->VertexCount());
    ExpectNear(GameObjTool::GravityCenter(root.Tf(), true), {(cubeVertices * 10 + 11 + 13 + 15) / (cubeVertices + 3), 0, 0});
    ExpectNear(GameObjTool::GravityCenter(SceneObject::Create("Bare").Tf(), true), {});
}

}  // namespace
}  // namespace Core
