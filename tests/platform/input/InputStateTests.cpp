/*
 * Checks how lists of input events turn into per-frame state: press, held and release flags for
 * the button and keys, touch positions, pointer position and wheel sum. The first test is driven
 * by a table: a case's frames go one by one through BeginFrame into an InputState made for that
 * case, and the flags are compared after each frame. The other tests call BeginFrame by hand,
 * because positions and wheel values have no column in that table. The last one reads the shared
 * state behind Input's static functions, so it resets that state at its start and end.
 */
#include "platform/input/InputState.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"

using Platform::Input;
using Platform::InputEvent;
using Platform::InputState;
using Platform::Key;
using Platform::Vec2;

namespace {

using Frames = std::vector<std::vector<InputEvent>>;

// What a case watches: the primary button or the Space key.
enum class Probe { Button, Space };

// down and up are edges that happened during the frame, held is the state after its last event.
// They are independent: a press and release inside one frame gives {true, false, true}.
struct Expect {
    bool down, held, up;
    // Mouse and key cases leave this at 0 and so also check that their events add no touches.
    int touches = 0;
};

// One inner list of frames is the input of one BeginFrame call. An empty list is a frame without
// events, in which the edges must clear while held keeps its value.
struct Case {
    const char* name;
    Probe probe;
    Frames frames;
    std::vector<Expect> expected;  // one per frame
};

// Far apart, so that the pointer test can tell which event a position came from. The table checks
// no positions.
const Vec2 P{10, 20}, Q{300, 400};

// The order of events within a frame matters. Starting held, up then down gives {true, true,
// true}: both edges, and held at the end. Starting released, down then up gives {true, false,
// true}. With fingers 1 and 2 down, finger 1 owns the button, so lifting it gives {false, false,
// true, 1}: a release although one touch remains.
const Case Cases[] = {
    {"press, hold, release",
     Probe::Button,
     {{InputEvent::PointerDown(P)}, {}, {InputEvent::PointerUp(P)}, {}},
     {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}},
    {"down and up in one frame",
     Probe::Button,
     {{InputEvent::PointerDown(P), InputEvent::PointerUp(P)}, {}},
     {{true, false, true}, {false, false, false}}},
    {"release and press again in one frame",
     Probe::Button,
     {{InputEvent::PointerDown(P)}, {InputEvent::PointerUp(P), InputEvent::PointerDown(Q)}, {InputEvent::PointerUp(Q)}},
     {{true, true, false}, {true, true, true}, {false, false, true}}},
    {"second down while held is no new press",
     Probe::Button,
     {{InputEvent::PointerDown(P)}, {InputEvent::PointerDown(P)}, {InputEvent::PointerUp(P)}},
     {{true, true, false}, {false, true, false}, {false, false, true}}},
    {"up or move without down does nothing",
     Probe::Button,
     {{InputEvent::PointerUp(P)}, {InputEvent::PointerMove(Q)}},
     {{false, false, false}, {false, false, false}}},
    {"first touch drives the button",
     Probe::Button,
     {{InputEvent::TouchDown(1, P)}, {InputEvent::TouchMove(1, Q)}, {InputEvent::TouchUp(1, Q)}, {}},
     {{true, true, false, 1}, {false, true, false, 1}, {false, false, true, 0}, {false, false, false, 0}}},
    {"second finger neither presses nor releases",
     Probe::Button,
     {{InputEvent::TouchDown(1, P)}, {InputEvent::TouchDown(2, Q)}, {InputEvent::TouchUp(2, Q)}, {InputEvent::TouchUp(1, P)}},
     {{true, true, false, 1}, {false, true, false, 2}, {false, true, false, 1}, {false, false, true, 0}}},
    {"lifting the first finger releases while another stays",
     Probe::Button,
     {{InputEvent::TouchDown(1, P)}, {InputEvent::TouchDown(2, Q)}, {InputEvent::TouchUp(1, P)}, {InputEvent::TouchUp(2, Q)}},
     {{true, true, false, 1}, {false, true, false, 2}, {false, false, true, 1}, {false, false, false, 0}}},
    {"tap of a finger within one frame",
     Probe::Button,
     {{InputEvent::TouchDown(4, P), InputEvent::TouchUp(4, P)}, {}},
     {{true, false, true, 0}, {false, false, false, 0}}},
    {"key press, hold, release",
     Probe::Space,
     {{InputEvent::KeyDown(Key::Space)}, {}, {InputEvent::KeyUp(Key::Space)}, {}},
     {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}},
    {"key auto-repeat is no new press",
     Probe::Space,
     {{InputEvent::KeyDown(Key::Space)}, {InputEvent::KeyDown(Key::Space)}},
     {{true, true, false}, {false, true, false}}},
    {"key down and up in one frame",
     Probe::Space,
     {{InputEvent::KeyDown(Key::Space), InputEvent::KeyUp(Key::Space)}, {}},
     {{true, false, true}, {false, false, false}}},
    {"other keys leave it alone",
     Probe::Space,
     {{InputEvent::KeyDown(Key::Enter)}, {InputEvent::KeyUp(Key::Space)}},
     {{false, false, false}, {false, false, false}}},
};

}  // namespace

TEST(InputState, FlagsFollowTheEventsFrameByFrame) {
    for (const Case& c : Cases) {
        // expected is indexed by frame number below, so a row of the wrong length must end the
        // test before it reads past the end.
        ASSERT_EQ(c.frames.size(), c.expected.size()) << c.name;
        // New for each case, because some cases end with something held: the auto-repeat case
        // never releases Space.
        InputState state;
        for (size_t f = 0; f < c.frames.size(); ++f) {
            state.BeginFrame(c.frames[f]);
            const Expect& e = c.expected[f];
            const bool space = c.probe == Probe::Space;
            EXPECT_EQ(space ? state.KeyDown(Key::Space) : state.ButtonDown(), e.down) << c.name << ", frame " << f;
            EXPECT_EQ(space ? state.Key(Key::Space) : state.Button(), e.held) << c.name << ", frame " << f;
            EXPECT_EQ(space ? state.KeyUp(Key::Space) : state.ButtonUp(), e.up) << c.name << ", frame " << f;
            EXPECT_EQ(state.TouchCount(), e.touches) << c.name << ", frame " << f;
        }
    }
}

TEST(InputState, PointerFollowsTheMouseAndOnlyTheFirstTouch) {
    InputState state;
    state.BeginFrame({InputEvent::PointerMove(Q)});
    EXPECT_EQ(state.PointerPosition(), Q);

    // Both fingers land in one frame. The earlier event wins, so finger 1 takes the pointer from
    // where the mouse left it.
    state.BeginFrame({InputEvent::TouchDown(1, P), InputEvent::TouchDown(2, Q)});
    EXPECT_EQ(state.PointerPosition(), P);
    // Finger 2 leaves the pointer alone, but its move is still kept: Touches shows it at {500,
    // 500} below.
    state.BeginFrame({InputEvent::TouchMove(2, {500, 500})});
    EXPECT_EQ(state.PointerPosition(), P);
    // Finger 9 never landed, so its move must neither shift the pointer nor add a touch.
    state.BeginFrame({InputEvent::TouchMove(1, {15, 25}), InputEvent::TouchMove(9, {1, 1})});
    EXPECT_EQ(state.PointerPosition(), Vec2(15, 25));
    EXPECT_EQ(state.Touches(), (std::vector<Vec2>{{15, 25}, {500, 500}}));
    // The argument is an index into Touches, not a finger id: index 1 is finger 2. An index past
    // the end or below zero gives a default Vec2.
    EXPECT_EQ(state.Touch(1), Vec2(500, 500));
    EXPECT_EQ(state.Touch(2), Vec2());
    EXPECT_EQ(state.Touch(-1), Vec2());

    // Once the first finger is gone, the next finger to land takes over the pointer.
    state.BeginFrame({InputEvent::TouchUp(1, {16, 26}), InputEvent::TouchDown(3, {7, 8})});
    // The landing point of finger 3, not the lift point {16, 26} of finger 1 and not finger 2,
    // which is still down at {500, 500}.
    EXPECT_EQ(state.PointerPosition(), Vec2(7, 8));
    // The release by finger 1 and the press by finger 3 share a frame, so both edges show and the
    // button ends held.
    EXPECT_TRUE(state.ButtonUp() && state.ButtonDown() && state.Button());
    // Finger 2 moves up to index 0 when finger 1 leaves, and the new finger is appended.
    EXPECT_EQ(state.Touches(), (std::vector<Vec2>{{500, 500}, {7, 8}}));
}

TEST(InputState, WheelSumsOneFrameAndResets) {
    InputState state;
    state.BeginFrame({InputEvent::Wheel(1), InputEvent::Wheel(-2.5f)});
    // 1 + -2.5 = -1.5: opposite turns within a frame add up, the last one does not win.
    EXPECT_FLOAT_EQ(state.Wheel(), -1.5f);
    state.BeginFrame({});
    EXPECT_EQ(state.Wheel(), 0.0f);
}

TEST(InputState, StaticAccessReadsTheCurrentFrame) {
    // This state outlives a single test, so anything left in it has to go before the first frame.
    Input::State().Reset();
    Input::State().BeginFrame({InputEvent::TouchDown(1, P), InputEvent::KeyDown(Key::F5), InputEvent::Wheel(2)});
    EXPECT_TRUE(Input::GetButtonDown());
    EXPECT_TRUE(Input::GetButton());
    EXPECT_FALSE(Input::GetButtonUp());
    EXPECT_EQ(Input::PointerPosition(), P);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touch(0), P);
    EXPECT_TRUE(Input::GetKeyDown(Key::F5));
    EXPECT_TRUE(Input::GetKey(Key::F5));
    EXPECT_FALSE(Input::GetKey(Key::F6));
    EXPECT_EQ(Input::Wheel(), 2.0f);
    Input::State().BeginFrame({InputEvent::TouchUp(1, P), InputEvent::KeyUp(Key::F5)});
    EXPECT_TRUE(Input::GetButtonUp());
    EXPECT_TRUE(Input::GetKeyUp(Key::F5));
    // No BeginFrame follows, so Reset alone has to clear the release edge of the frame before.
    Input::State().Reset();
    EXPECT_FALSE(Input::GetButtonUp());
}
