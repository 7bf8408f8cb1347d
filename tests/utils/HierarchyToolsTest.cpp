// Paths, hierarchy helpers, tile order, flags, callback lists, the assets folder.
#include <gtest/gtest.h>

#include "frame/support/LogLines.h"
#include "platform/support/EngineFixture.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"
#include "utils/AssetsDirectory.h"
#include "utils/CallbackList.h"
#include "utils/FlagsHelper.h"
#include "utils/GameObjTool.h"
#include "utils/MathTools.h"

namespace Core {
namespace {

using Platform::LogSeverity;
using Platform::SceneObject;

// Checks the helpers for scene hierarchies, tile order, bit flags, callback lists and the assets
// folder. The fixture builds a fresh tree for its tests, with Obj and Side below Root and Leaf
// below Obj, which they read, move or extend with components. Marker is an empty component that
// gives the searches by type something to find. The flags, callback and assets tests do without
// the fixture.
class Marker : public Platform::Component {};

class HierarchyToolsTest : public Platform::Testing::EngineFixture {
protected:
    // The order of these members matters: a parent must be created before the child that names it,
    // and Obj before Side gives the child order that the traversal test expects.
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& obj = SceneObject::Create("Obj", &root.Tf());
    SceneObject& leaf = SceneObject::Create("Leaf", &obj.Tf());
    SceneObject& side = SceneObject::Create("Side", &root.Tf());
};

TEST_F(HierarchyToolsTest, PathsBothWays) {
    EXPECT_EQ(Tools::GetPath(obj), "/Root/Obj");
    EXPECT_EQ(Tools::GetPath(root), "/Root");
    // Runs from the object itself up to the root, the reverse of GetPath, and has no leading
    // slash.
    EXPECT_EQ(GameObjTool::ParentFullName(obj.Tf()), "Obj/Root");
    EXPECT_EQ(GameObjTool::ParentFullName(leaf.Tf()), "Leaf/Obj/Root");
}

TEST_F(HierarchyToolsTest, ChildrenWithAndWithoutTheObjectItself) {
    const auto descendants = Tools::GetAllChildren(root.Tf());
    ASSERT_EQ(descendants.size(), 3u);
    EXPECT_EQ(&descendants[0]->Object(), &obj);
    EXPECT_EQ(&descendants[1]->Object(), &leaf);  // depth first
    EXPECT_EQ(&descendants[2]->Object(), &side);
    // This variant puts the start object first, while the one in Tools leaves it out.
    const auto all = GameObjTool::GetAllChildren(root.Tf());
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(&all[0]->Object(), &root);
    // Counts descendants at any depth without the start: Obj, Leaf and Side.
    EXPECT_EQ(GameObjTool::GetNbChildren(root.Tf()), 3);
    EXPECT_TRUE(GameObjTool::IsChildOf(leaf.Tf(), root.Tf()));
    // An object counts as its own child.
    EXPECT_TRUE(GameObjTool::IsChildOf(leaf.Tf(), leaf.Tf()));
    EXPECT_FALSE(GameObjTool::IsChildOf(side.Tf(), obj.Tf()));
}

TEST_F(HierarchyToolsTest, ComponentSearchesUpTheHierarchy) {
    obj.AddComponent<Marker>();
    EXPECT_EQ(GameObjTool::getParentWithType<Marker>(leaf.Tf()), obj.Get<Marker>());
    // A failed search returns null and also logs an error with the path of the start object.
    EXPECT_EQ(GameObjTool::getParentWithType<Marker>(side.Tf()), nullptr);
    EXPECT_TRUE(Testing::HasLine(
        *log.operator->(),
        "[GameObjTool] getParentWithType, tsf: /Root/Side could not find type: Core::(anonymous namespace)::Marker",
        LogSeverity::Error));
    // The last argument says whether the object itself is tested or only what lies above it.
    EXPECT_TRUE(GameObjTool::IsWithin<Marker>(leaf.Tf(), false));
    EXPECT_FALSE(GameObjTool::IsWithin<Marker>(obj.Tf(), false));
    EXPECT_TRUE(GameObjTool::IsWithin<Marker>(obj.Tf(), true));
    root.AddComponent<Marker>();
    EXPECT_FALSE(GameObjTool::IsWithin<Marker>(side.Tf(), false));  // a root is never tested
    // The second Marker on the same object is what the integrity check must report.
    obj.AddComponent<Marker>();
    GameObjTool::checkComponentIntegrity<Marker>(obj.Tf());
    EXPECT_TRUE(
        log->Contains("[GameObjTool] ERROR Found more than one Core::(anonymous namespace)::Marker on: Obj", LogSeverity::Error));
}

TEST_F(HierarchyToolsTest, InsideTestsAndGravityCentre) {
    side.Tf().SetLocalPosition({10, 0, 0});
    // The box centre is the object plus the offset, 10 + 1 = 11. The first point is 0.5 away from
    // it, the second 1.
    EXPECT_TRUE(Tools::IsInside({11, 0.5f, 0}, side.Tf(), {1, 0, 0}, {1, 1, 1}));
    EXPECT_FALSE(Tools::IsInside({12, 0, 0}, side.Tf(), {1, 0, 0}, {1, 1, 1}));
    // The single size reaches out both ways from the centre, border included: this point is
    // exactly 0.5 off on all three axes.
    EXPECT_TRUE(Tools::IsInsideUniform({10.5f, -0.5f, 0.5f}, side.Tf(), {}, 0.5f));
    // A distance equal to the radius still counts as inside.
    EXPECT_TRUE(Tools::IsInsideSphere({10, 2, 0}, side.Tf(), {}, 2));
    EXPECT_FALSE(Tools::IsInsideSphere({10, 2.1f, 0}, side.Tf(), {}, 2));
    const Platform::Vec3 centre = GameObjTool::GravityCenter(root.Tf());
    // The mean over all four objects, Root included: (0 + 0 + 0 + 10) / 4 = 2.5.
    EXPECT_FLOAT_EQ(centre.x, 2.5f);
}

TEST_F(HierarchyToolsTest, TilesAreOrderedByZThenX) {
    struct Case {
        Platform::Vec3 a, b;
        int expected;
    };
    // The smaller z comes first whatever x is, and x decides only on equal z. Identical positions
    // give 1, so a result of 0 cannot be used to detect equality.
    const Case cases[] = {
        {{5, 0, 1}, {0, 0, 2}, -1}, {{0, 0, 2}, {5, 0, 1}, 1}, {{1, 0, 3}, {2, 0, 3}, -1}, {{1, 0, 3}, {1, 0, 3}, 1}};
    for (const Case& c : cases) {
        obj.Tf().SetPosition(c.a);
        side.Tf().SetPosition(c.b);
        EXPECT_EQ(MathTools::ComparerOrderInGridXZ(obj.Tf(), side.Tf()), c.expected);
    }
}

// Single bits, so that values combine: North and South together are 5, and unsetting North leaves
// 4, which is South.
enum class Dir : unsigned { None = 0, North = 1, East = 2, South = 4 };

TEST(FlagsHelperTest, SetUnsetAndTest) {
    Dir flags = Dir::None;
    FlagsHelper::Set(flags, Dir::North);
    FlagsHelper::Set(flags, Dir::South);
    EXPECT_TRUE(FlagsHelper::IsSet(flags, Dir::North));
    EXPECT_FALSE(FlagsHelper::IsSet(flags, Dir::East));
    FlagsHelper::Unset(flags, Dir::North);
    EXPECT_FALSE(FlagsHelper::IsSet(flags, Dir::North));
    EXPECT_EQ(flags, Dir::South);
}

TEST(CallbackListTest, OrderAndRemovalDuringANotification) {
    CallbackList<int> list;
    std::vector<std::string> calls;
    // Captured by reference, because the first callback is added before the id of the second one
    // exists.
    int second = 0;
    list.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // Runs in both rounds, so the second round removes an id that is already gone, which must
        // change nothing.
        list.Remove(second);
    });
    second = list.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    list.Invoke(1);  // the removal waits for the next notification
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST(AssetsDirectoryTest, GivenFolderThenEnvironmentThenTheBuiltInFolders) {
    Platform::Testing::TempFolder dir;
    {
        // Lives in its own block so that this override ends before the next one begins.
        Platform::Testing::ScopedEnv env("LC_ASSETS", dir.Path().string());
        EXPECT_EQ(AssetsDirectory::Current(), dir.Path());
        EXPECT_EQ(AssetsDirectory::Resolve("/somewhere/else"), "/somewhere/else");
        // An empty path counts as not given, and the variable decides.
        EXPECT_EQ(AssetsDirectory::Resolve({}), dir.Path());
    }
    Platform::Testing::ScopedEnv env("LC_ASSETS", std::nullopt);
    // Needs a real options.json in one of the built-in folders, so it depends on where the test
    // runs.
    EXPECT_TRUE(std::filesystem::exists(AssetsDirectory::File("options.json")));
}

}  // namespace
}  // namespace Core
