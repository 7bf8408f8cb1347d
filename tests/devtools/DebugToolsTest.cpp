/*
 * Checks the debug helpers through what they leave behind: text for sizes, log entries for
 * messages and recorded lines for shapes. A shape test draws inside one frame, steps the engine
 * and compares the lines of that frame with corners and lengths worked out by hand. The engine
 * runs headless, so the recorder stands where a screen would be. Release behaviour is switched
 * through published option values, which must be withdrawn before the fixture that holds them goes
 * away.
 */
#include "devtools/DebugTools.h"

#include <gtest/gtest.h>

#include "platform/graphics/DebugLineRecorder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/support/EngineFixture.h"
#include "support/VecMatchers.h"
#include "utils/OptionValues.h"

namespace Core::Testing {
namespace {

using Platform::Color;
using Platform::LogSeverity;
using Platform::Vec3;

class DebugToolsTest : public Platform::Testing::EngineFixture {
protected:
    // The published pointer leads to a member of this fixture. Without the reset it would dangle
    // once the test is over and the next draw could read it.
    void TearDown() override { OptionValues::Publish(nullptr); }
    // The lines a frame shows after `draw` ran inside it.
    template <class F>
    std::vector<Platform::DebugLine> Frame(F draw) {
        // Draw first, then step: the step closes the frame, and LastFrame then holds what was
        // drawn in it. The result is a vector of its own, so it stays valid while later shapes are
        // recorded.
        draw();
        engine.Step();
        return recorder.LastFrame();
    }
    Platform::DebugLineRecorder& recorder = Platform::DebugLineRecorder::Of(engine);
    OptionValues options;
};

TEST(ByteToPrettySize, TakesTheLargestUnitAboveOneRoundingHalvesToEven) {
    // The rounded count decides the unit. In the last rows 1.5Tb rounds to 2 and 5Tb is exact,
    // while the number in brackets stays the exact byte count.
    const struct {
        int64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0B (0 bytes)"},
        {1, "1B (1 bytes)"},
        {1023, "1023B (1023 bytes)"},
        {1024, "1024B (1024 bytes)"},            // 1Kb is not above 1
        {1535, "1535B (1535 bytes)"},            // 1.499Kb rounds to 1
        {1536, "2Kb (1536 bytes)"},              // 1.5Kb: the half goes to 2, the even one
        {2560, "2Kb (2560 bytes)"},              // 2.5Kb: the half goes to 2, not 3
        {3584, "4Kb (3584 bytes)"},              // 3.5Kb: to 4
        {1048576, "1024Kb (1048576 bytes)"},     // 1Mb is not above 1
        {1572864, "2Mb (1572864 bytes)"},        // 1.5Mb
        {2621440, "2Mb (2621440 bytes)"},        // 2.5Mb
        {1610612736, "2Gb (1610612736 bytes)"},  // 1.5Gb
        {1649267441664, "2Tb (1649267441664 bytes)"},
        {5497558138880, "5Tb (5497558138880 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(DebugTools::byteToPrettySize(c.bytes), c.text) << c.bytes;
}

TEST_F(DebugToolsTest, CategoryLinesCarryTheirPrefixWhateverTheSwitches) {
    DebugTools::LogPathfinding("a");
    DebugTools::LogSaveLoad("b");
    DebugTools::LogSequence("c");
    DebugTools::LogTracking("d");
    // Stops the test if a line is missing, since the checks below index into the entries.
    ASSERT_EQ(log->entries.size(), 4u);
    EXPECT_EQ(log->entries[0].line, "Pathfinding: a");
    EXPECT_EQ(log->entries[1].line, "SaveLoad: b");
    EXPECT_EQ(log->entries[2].line, "Sequence: c");
    EXPECT_EQ(log->entries[3].line, "Tracking: d");
    // All the switches are off in this test, and the four lines above were still logged: these
    // calls don't depend on them.
    EXPECT_FALSE(DebugTools::isDebugPathfinding || DebugTools::isDebugSaveLoad || DebugTools::isDebugSequences ||
                 DebugTools::isDebugTracking || DebugTools::isShowAllTrackEvent);
}

TEST_F(DebugToolsTest, AnAssertionReportsWhenItsConditionHolds) {
    // The condition describes the problem, the reverse of the usual assert: true reports and false
    // stays silent.
    DebugTools::Assert(false, "fine", DebugTools::AssetStyle::Error);
    DebugTools::Assert(true, "no sprite", DebugTools::AssetStyle::Error);  // no debugger here: no stop
    DebugTools::Assert(true, "big file", DebugTools::AssetStyle::Warning);
    DebugTools::Assert(true, "other", DebugTools::AssetStyle::None);
    // Four calls leave two entries. The first had a false condition and the last had the style
    // None, which logs nothing.
    ASSERT_EQ(log->entries.size(), 2u);
    EXPECT_EQ(log->entries[0].line, "ASSET ERROR no sprite");
    EXPECT_EQ(log->entries[0].severity, LogSeverity::Error);
    EXPECT_EQ(log->entries[1].line, "ASSET WARNING big file");
    EXPECT_EQ(log->entries[1].severity, LogSeverity::Warning);
}

TEST_F(DebugToolsTest, ShapesAreRecordedHeadlessAsTheirLines) {
    const Color c{0, 1, 0, 1};
    // The arguments are the centre and the full size: (1,2,3) with (2,4,6) spans 0 to 2, 0 to 4
    // and 0 to 6, the corner values tested below. A box has 12 edges.
    const auto cube = Frame([&] { DebugTools::DrawCube({1, 2, 3}, {2, 4, 6}, c); });
    ASSERT_EQ(cube.size(), 12u);
    for (const auto& l : cube) {
        // Every edge runs along one axis, between two corners of the box.
        EXPECT_NEAR((l.end - l.start).Length(),
                    std::max({std::abs(l.end.x - l.start.x), std::abs(l.end.y - l.start.y), std::abs(l.end.z - l.start.z)}),
                    1e-5f);
        for (Vec3 p : {l.start, l.end}) {
            EXPECT_TRUE(p.x == 0 || p.x == 2) << p.x;
            EXPECT_TRUE(p.y == 0 || p.y == 4) << p.y;
            EXPECT_TRUE(p.z == 0 || p.z == 6) << p.z;
        }
        EXPECT_EQ(l.color.g, 1);
    }
    EXPECT_EQ(Frame([&] { DebugTools::DrawBoundsGL({{0, 0, 0}, {1, 1, 1}}, c); }).size(), 12u);
    EXPECT_EQ(Frame([&] { DebugTools::DrawRect({0, 0}, {2, 1}, c); }).size(), 4u);

    // The size reaches out to both sides of the point: with 2 around y = 5, the first line runs
    // from 3 to 7. There is one line for each axis.
    const auto point = Frame([&] { DebugTools::DrawPoint({5, 5, 5}, c, 2); });
    ASSERT_EQ(point.size(), 3u);
    EXPECT_TRUE(Platform::Testing::Near(point[0].start, Vec3{5, 3, 5}, 1e-4f));
    EXPECT_TRUE(Platform::Testing::Near(point[0].end, Vec3{5, 7, 5}, 1e-4f));

    // An arrow along +z: its ray, then two strokes from the tip back and to either side.
    const auto arrow = Frame([&] { DebugTools::ArrowForDebug({0, 0, 0}, {0, 0, 2}, c, 1, 30); });
    ASSERT_EQ(arrow.size(), 3u);
    EXPECT_TRUE(Platform::Testing::Near(arrow[0].end, Vec3{0, 0, 2}, 1e-4f));
    // The strokes have length 1 and open by 30 degrees, so each goes 0.866 back along z and 0.5 to
    // one side.
    const float back = std::cos(30 * 3.14159265f / 180), side = std::sin(30 * 3.14159265f / 180);
    EXPECT_TRUE(Platform::Testing::Near(arrow[1].start, Vec3{0, 0, 2}, 1e-4f));
    EXPECT_TRUE(Platform::Testing::Near(arrow[1].end - arrow[1].start, Vec3{-side, 0, -back}, 1e-4f));
    EXPECT_TRUE(Platform::Testing::Near(arrow[2].end - arrow[2].start, Vec3{side, 0, -back}, 1e-4f));
    // With no direction there is nothing to point at, and not even the ray is recorded.
    EXPECT_TRUE(Frame([&] { DebugTools::ArrowGL({0, 0, 0}, {0, 0, 0}, c); }).empty());

    Platform::SceneObject& o = Platform::SceneObject::Create("Axes");
    o.Tf().SetPosition({1, 0, 0});
    const auto axes = Frame([&] { DebugTools::TransformDebug(o.Tf(), 3); });
    ASSERT_EQ(axes.size(), 9u);
    EXPECT_TRUE(Platform::Testing::Near(axes[0].end, Vec3{4, 0, 0}, 1e-4f));
    EXPECT_EQ(axes[0].color.r, 1);
    EXPECT_TRUE(Platform::Testing::Near(axes[3].end, Vec3{1, 3, 0}, 1e-4f));
    EXPECT_EQ(axes[3].color.g, 1);
    EXPECT_TRUE(Platform::Testing::Near(axes[6].end, Vec3{1, 0, 3}, 1e-4f));
    EXPECT_EQ(axes[6].color.b, 1);
}

TEST_F(DebugToolsTest, CollidersDrawAsPlacedAndOtherKindsAreRefused) {
    Platform::SceneObject& o = Platform::SceneObject::Create("Crate");
    o.Tf().SetPosition({10, 0, 0});
    o.Tf().SetLocalScale({2, 2, 2});
    auto& box = o.AddComponent<Platform::BoxCollider>(Vec3{1, 1, 1});
    box.SetCenter({0, 1, 0});
    // The scale applies to the centre and to the size. The centre offset of 1 becomes y = 2 and
    // the half size of 0.5 becomes 1, so the box spans 9 to 11 in x and 1 to 3 in y.
    const auto edges = Frame([&] { DebugTools::DrawCollider(box, Color::White()); });
    ASSERT_EQ(edges.size(), 12u);
    for (const auto& l : edges) {
        EXPECT_TRUE(std::abs(l.start.x - 9) < 1e-4f || std::abs(l.start.x - 11) < 1e-4f) << l.start.x;
        EXPECT_TRUE(std::abs(l.start.y - 1) < 1e-4f || std::abs(l.start.y - 3) < 1e-4f) << l.start.y;
    }

    Platform::SceneObject& ball = Platform::SceneObject::Create("Ball");
    ball.Tf().SetLocalScale({1, 3, 1});
    auto& sphere = ball.AddComponent<Platform::SphereCollider>(0.5f);
    const auto circles = Frame([&] { DebugTools::DrawCollider(sphere, Color::White()); });
    // The loop below would pass on an empty list, so the circles must exist first.
    ASSERT_FALSE(circles.empty());
    // The ball sits at the origin, so the length of a point is the drawn radius: 0.5 times 3.
    for (const auto& l : circles) EXPECT_NEAR(l.start.Length(), 1.5f, 1e-4f);  // the largest scale

    Platform::SceneObject& pill = Platform::SceneObject::Create("Pill");
    auto& capsule = pill.AddComponent<Platform::CapsuleCollider>();
    // A kind that can't be drawn leaves no lines. The error names both the object and its type, so
    // the collider can be found in the scene.
    EXPECT_TRUE(Frame([&] { DebugTools::DrawCollider(capsule, Color::White()); }).empty());
    EXPECT_TRUE(
        log->Contains("[DebugTool] ERROR DrawCollider, collider: Pill (Platform::CapsuleCollider) type: "
                      "Platform::CapsuleCollider not supported",
                      LogSeverity::Error));
}

TEST_F(DebugToolsTest, AReleaseBuildDrawsNoShape) {
    options.isRelease = true;
    // Publishes the address of the options, not a copy. Changing isRelease below is therefore seen
    // by the next draw without publishing again.
    OptionValues::Publish(&options);
    EXPECT_TRUE(Frame([] { DebugTools::DrawCube({0, 0, 0}, {1, 1, 1}, Color::White()); }).empty());
    options.isRelease = false;
    EXPECT_EQ(Frame([] { DebugTools::DrawCube({0, 0, 0}, {1, 1, 1}, Color::White()); }).size(), 12u);
}

}  // namespace
}  // namespace Core::Testing
