#include "platform/graphics/DebugLines.h"

#include <gtest/gtest.h>

#include "platform/graphics/DebugLineRecorder.h"
#include "platform/support/EngineFixture.h"

namespace Platform::Testing {
namespace {

class DebugLinesTest : public EngineFixture {
protected:
    DebugLineRecorder& recorder = DebugLineRecorder::Of(engine);
    DebugLines& lines = DebugLines::Of(engine);

    // A component that adds one line in every frame it gets.
    class Drawer : public Component {
    public:
        float seconds = 0;
        int frames = 0;

    protected:
        void OnFrame() override {
            ++frames;
            DebugLines::Of(Engine::Current()).Add({0, 0, 0}, {1, static_cast<float>(frames), 0}, {1, 0, 0, 1}, seconds);
        }
    };
};

TEST_F(DebugLinesTest, TheHeadlessDriverRecordsTheLinesOfEachFrameItRenders) {
    EXPECT_EQ(recorder.FramesRecorded(), 0);
    Drawer& d = SceneObject::Create("Drawer").AddComponent<Drawer>();
    engine.Step();
    ASSERT_EQ(recorder.LastFrame().size(), 1u);
    EXPECT_EQ(recorder.LastFrame()[0].end.y, 1);
    EXPECT_EQ(recorder.LastFrame()[0].color.r, 1);
    EXPECT_EQ(recorder.LastFrameNumber(), static_cast<int64_t>(engine.TimeData().frameCount));
    // A one-frame line is gone from the next frame: each frame shows only its own.
    engine.Step();
    ASSERT_EQ(recorder.LastFrame().size(), 1u);
    EXPECT_EQ(recorder.LastFrame()[0].end.y, 2);
    EXPECT_EQ(recorder.LinesShown(), 2);
    EXPECT_EQ(recorder.FramesRecorded(), 2);
    d.Object().SetActive(false);
    engine.Step();
    EXPECT_TRUE(recorder.LastFrame().empty());
}

TEST_F(DebugLinesTest, ALineWithADurationStaysForThatMuchGameTimeAlsoWhileTimeStandsStill) {
    engine.Step();
    lines.Add({0, 0, 0}, {0, 0, 1}, Color::White(), 0.105f);  // six frames of 1/60 s and a bit
    int shown = 0;
    for (int i = 0; i < 20; ++i) {
        engine.Step();
        shown += recorder.LastFrame().empty() ? 0 : 1;
    }
    EXPECT_EQ(shown, 6);

    // Stopped time holds a timed line, but never a one-frame line.
    engine.TimeData().scale = 0;
    lines.Add({0, 0, 0}, {0, 0, 1}, Color::White(), 1);
    lines.Add({0, 0, 0}, {0, 1, 0}, Color::White());
    engine.Step();
    engine.Step();
    ASSERT_EQ(recorder.LastFrame().size(), 1u);
    EXPECT_EQ(recorder.LastFrame()[0].end.z, 1);
    engine.TimeData().scale = 1;
}

}  // namespace
}  // namespace Platform::Testing
