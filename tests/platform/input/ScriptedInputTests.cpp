/*
 * Checks scripted input and the recording of input. A script holds events tagged with frame
 * numbers, and Poll hands out those that are due. The tap, drag and key tests pass them through an
 * InputState with RunFrames and compare what game code would read in each frame. Poll is also
 * tested directly for skipped frames, late events and rewinding. A recorder wraps a source, polls
 * it and keeps what that source delivered, tagged with the frame.
 */
#include "platform/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/InputRecorder.h"
#include "platform/input/InputState.h"

using Platform::InputEvent;
using Platform::InputRecorder;
using Platform::InputState;
using Platform::Key;
using Platform::ScriptedInput;
using Platform::TimedInputEvent;
using Platform::Vec2;

namespace {

struct Seen {
    bool down, held, up;
    Vec2 pointer;
    // Lets a whole run be compared as one vector, so a failure shows the full sequence of frames.
    bool operator==(const Seen&) const = default;
};

// GoogleTest prints failed comparisons with this. The flags come out as 0 or 1: a press at {540,
// 960} reads {110 @540,960}.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "{" << s.down << s.held << s.up << " @" << s.pointer.x << "," << s.pointer.y << "}";
}

Seen Button(const InputState& s) { return {s.ButtonDown(), s.Button(), s.ButtonUp(), s.PointerPosition()}; }
// The pointer stays at its default here, since the key tests are not about it and their expected
// rows can then say {}.
Seen Escape(const InputState& s) { return {s.KeyDown(Key::Escape), s.Key(Key::Escape), s.KeyUp(Key::Escape), {}}; }

// Runs the script frame by frame through an InputState, as the frame loop does.
std::vector<Seen> RunFrames(ScriptedInput& script, int frames, Seen (*read)(const InputState&)) {
    // One state lives through the whole run, because edges depend on the frame before. The event
    // list is new in each frame, so that no event reaches BeginFrame twice.
    InputState state;
    std::vector<Seen> seen;
    for (int f = 0; f < frames; ++f) {
        std::vector<InputEvent> events;
        script.Poll(f, events);
        state.BeginFrame(events);
        seen.push_back(read(state));
    }
    return seen;
}

}  // namespace

TEST(ScriptedInput, TapPressesOneFrameAndReleasesTheNext) {
    ScriptedInput script;
    // Down on frame 1, up on frame 2. The pointer stays at the tap point afterwards because no
    // later event moves it.
    script.TapAt(1, {540, 960});
    const std::vector<Seen> expected{
        {false, false, false, {0, 0}},
        {true, true, false, {540, 960}},
        {false, false, true, {540, 960}},
        {false, false, false, {540, 960}},
    };
    EXPECT_EQ(RunFrames(script, 4, Button), expected);
    EXPECT_TRUE(script.Finished());
}

TEST(ScriptedInput, DragMovesEvenlyAndIsSeenHeldAtTheEnd) {
    ScriptedInput script;
    // Press on frame 1, four moves of (25, 10) on frames 2 to 5, release on frame 6. The release
    // comes one frame after the last move, so code that reads the pointer only while the button is
    // held still sees {100, 40}.
    script.DragAt(1, {0, 0}, {100, 40}, 4);
    const std::vector<Seen> expected{
        {false, false, false, {0, 0}},   {true, true, false, {0, 0}},    {false, true, false, {25, 10}},
        {false, true, false, {50, 20}},  {false, true, false, {75, 30}}, {false, true, false, {100, 40}},
        {false, false, true, {100, 40}},
    };
    EXPECT_EQ(RunFrames(script, 7, Button), expected);
}

TEST(ScriptedInput, KeyIsDownOneFrameAndUpTheNext) {
    ScriptedInput script;
    script.KeyAt(1, Key::Escape);
    const std::vector<Seen> expected{
        {false, false, false, {}},
        {true, true, false, {}},
        {false, false, true, {}},
    };
    EXPECT_EQ(RunFrames(script, 3, Escape), expected);
}

TEST(ScriptedInput, PollHandsOutEachEventOnceEvenAcrossSkippedOrLateFrames) {
    const auto move = [](float v) { return InputEvent::PointerMove({v, v}); };
    ScriptedInput script;
    // Queued out of frame order on purpose: Poll has to go by the frame number first.
    script.Queue(5, move(5));
    script.Queue(1, move(1));
    script.Queue(5, move(6));  // same frame: keeps queue order
    // The list is new for each call, so the result is exactly what that poll handed out.
    auto poll = [&](int frame) {
        std::vector<InputEvent> out;
        script.Poll(frame, out);
        return out;
    };
    EXPECT_TRUE(poll(0).empty());
    EXPECT_EQ(poll(3), std::vector<InputEvent>{move(1)});  // frames 1 and 2 were skipped
    EXPECT_TRUE(poll(3).empty());
    script.Queue(2, move(2));  // too late for its frame: goes out with the next poll
    EXPECT_EQ(poll(4), std::vector<InputEvent>{move(2)});
    EXPECT_EQ(poll(9), (std::vector<InputEvent>{move(5), move(6)}));
    EXPECT_TRUE(script.Finished());

    script.Rewind();
    // After the rewind all four events are due again, the late one included, and frame 9 is past
    // every one of their frames.
    EXPECT_EQ(poll(9).size(), 4u);
}

TEST(ScriptedInput, RecorderKeepsWhatItsSourceDeliveredPerFrame) {
    ScriptedInput script;
    script.TapAt(0, {1, 2});
    script.KeyAt(3, Key::Tab);
    InputRecorder recorder(script);
    // Six frames run past the last event, the key release on frame 4.
    for (int f = 0; f < 6; ++f) {
        // Events already in the list come from elsewhere and are not the recorder's to keep.
        std::vector<InputEvent> events{InputEvent::Wheel(1)};
        recorder.Poll(f, events);
    }
    const std::vector<TimedInputEvent> expected{
        {0, InputEvent::PointerDown({1, 2})},
        {1, InputEvent::PointerUp({1, 2})},
        {3, InputEvent::KeyDown(Key::Tab)},
        {4, InputEvent::KeyUp(Key::Tab)},
    };
    EXPECT_EQ(recorder.Events(), expected);
    // Handing events out does not remove them from the script, so both lists can be compared after
    // the run.
    EXPECT_EQ(script.Events(), expected);

    // Without a source, Record takes the events directly and tags them all with the given frame,
    // in list order.
    InputRecorder manual;
    manual.Record(7, {InputEvent::Wheel(-1), InputEvent::KeyDown(Key::A)});
    const std::vector<TimedInputEvent> manualExpected{{7, InputEvent::Wheel(-1)}, {7, InputEvent::KeyDown(Key::A)}};
    EXPECT_EQ(manual.Events(), manualExpected);
}
