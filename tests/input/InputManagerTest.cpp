// Pointer input: drags, quick taps, the playable area and two fingers on a phone.
#include "input/InputManager.h"

#include <gtest/gtest.h>

#include "data/SaveManager.h"
#include "frame/CoreGameManager.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiFixture.h"
#include "support/VecMatchers.h"

namespace Core::Testing {
namespace {

using Platform::InputEvent;
using Platform::SceneObject;
using Platform::Vec2;
using Platform::Vec3;

using Platform::Testing::Near;
constexpr float kTolerance = 1e-4f;

// Drives an InputManager by hand: a test queues pointer events for NextFrame(), runs frames
// through the helpers below and then reads the manager's answers.
class InputManagerTest : public Platform::Testing::UiFixture {
protected:
    InputManagerTest() {
        // The current preferences point at a member of this fixture. The destructor body runs
        // before members are destroyed, so the pointer is cleared while prefs still exists.
        Platform::Preferences::SetCurrent(&prefs);
        // Inactive: its start-up never runs; the input only needs its save store and screens.
        SceneObject& coreObj = SceneObject::Create("CoreGameManager");
        // Switched off before the component is added; the other order would add it to an active
        // object.
        coreObj.SetActive(false);
        core = &coreObj.AddComponent<CoreGameManager>();
        core->SaveManager = &SceneObject::Create("SaveManager", &coreObj.Tf()).AddComponent<SaveManager>();
        im = &SceneObject::Create("InputManager").AddComponent<InputManager>();
        im->Init(*core);
    }
    ~InputManagerTest() override { Platform::Preferences::SetCurrent(nullptr); }

    // One frame as the core tick sees it: the early update, then (unless split) the end-of-frame step.
    void Frame() {
        FrameStart();
        im->DoUpdateAfterAll();
    }
    // Stops between the two halves of a frame, so a test can see what holds before the
    // end-of-frame step. The test must then call DoUpdateAfterAll itself if it wants the frame
    // finished.
    void FrameStart() {
        // The engine steps first, so that DoUpdate reads the events queued for this frame.
        engine.Step();
        im->DoUpdate();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool FirstInteraction() { return core->SaveManager->HasDoneFirstInteraction(); }
    static float Dt() { return 1.0f / 60; }

    Platform::Preferences prefs;
    CoreGameManager* core = nullptr;
    InputManager* im = nullptr;
};

TEST_F(InputManagerTest, DragOffsetsFollowThePointerFromTheFrameAfterThePress) {
    input.PressAt(NextFrame(), {100, 100});
    Frame();
    EXPECT_TRUE(im->IsDragging());
    EXPECT_FLOAT_EQ(im->TimeSinceLastClickDown(), Dt()) << "restarted by the press, then one frame";
    EXPECT_TRUE(Near(im->DragOffsetTotal(), {0, 0, 0}, kTolerance));
    EXPECT_TRUE(Near(im->DragOffsetLastFrame(), {0, 0, 0}, kTolerance));

    input.MoveAt(NextFrame(), {130, 110});
    Frame();
    EXPECT_TRUE(Near(im->DragOffsetTotal(), {30, 10, 0}, kTolerance));
    // The screen move (30, 10) comes back reversed, multiplied by the frame time, and with screen
    // y on the z axis: 30/60 and 10/60 give (-0.5, 0, -0.167).
    EXPECT_TRUE(Near(im->DragOffsetLastFrame(), {-30 * Dt(), 0, -10 * Dt()}, kTolerance));

    input.MoveAt(NextFrame(), {150, 90});
    Frame();
    // The total is measured from the press at (100, 100), while the last-frame offset below is
    // measured from the previous position (130, 110), a move of (20, -20).
    EXPECT_TRUE(Near(im->DragOffsetTotal(), {50, -10, 0}, kTolerance));
    EXPECT_TRUE(Near(im->DragOffsetLastFrame(), {-20 * Dt(), 0, 20 * Dt()}, kTolerance));

    input.ReleaseAt(NextFrame(), {150, 90});
    FrameStart();
    EXPECT_TRUE(im->IsDragging()) << "the drag ends only at the end of the release frame";
    EXPECT_TRUE(im->IsClickReleased());
    im->DoUpdateAfterAll();
    EXPECT_FALSE(im->IsDragging());
    EXPECT_TRUE(Near(im->DragOffsetTotal(), {0, 0, 0}, kTolerance));
    EXPECT_TRUE(Near(im->DragOffsetLastFrame(), {0, 0, 0}, kTolerance));
    // The stop frame is the release frame itself, because the end-of-frame step ran without
    // another engine step.
    EXPECT_EQ(im->FrameStopDragging(), static_cast<int64_t>(engine.TimeData().frameCount));
}

TEST_F(InputManagerTest, IsNotDraggingComparesTheTotalOffsetWithTheLimit) {
    EXPECT_TRUE(im->IsNotDragging(20)) << "no drag at all";
    struct Case {
        float moved;
        bool notDragging;
    };
    // The two moves lie on either side of the limit of 20; a move of exactly 20 is not covered.
    for (Case c : {Case{25, false}, Case{15, true}}) {
        SCOPED_TRACE(c.moved);
        input.PressAt(NextFrame(), {200, 200});
        // Moved one frame after the press, because the press frame itself gives a zero offset.
        input.MoveAt(NextFrame() + 1, {200 + c.moved, 200});
        Frames(2);
        ASSERT_TRUE(im->IsDragging());
        EXPECT_EQ(im->IsNotDragging(20), c.notDragging);
        input.ReleaseAt(NextFrame(), {200 + c.moved, 200});
        Frame();
        // The release clears the total, so even the 25-pixel row counts as not dragging again.
        EXPECT_TRUE(im->IsNotDragging(20));
    }
}

TEST_F(InputManagerTest, QuickTapOnlyWithinOneSecondOfThePress) {
    struct Case {
        int framesHeld;  // 60 frames a second
        bool fast;
    };
    for (Case c : {Case{24, true}, Case{90, false}}) {  // 0.4 s and 1.5 s
        SCOPED_TRACE(c.framesHeld);
        // 90 frames are 1.5 s, longer than the one-second limit, so a timer left over from the
        // previous row cannot make this tap look quick.
        Frames(90);  // long after any earlier press: only the new press restarts the timer
        const int press = NextFrame();
        input.PressAt(press, {300, 300});
        input.ReleaseAt(press + c.framesHeld, {300, 300});
        // Runs the press frame and the rest of the hold, up to the frame before the release. With
        // 24 frames held, the release falls in the 25th, which is the Frame() after the first
        // check.
        Frames(c.framesHeld);
        EXPECT_FALSE(im->IsClickAndReleaseFast()) << "held, not released";
        Frame();
        EXPECT_EQ(im->IsClickAndReleaseFast(), c.fast);
        Frame();
        EXPECT_FALSE(im->IsClickAndReleaseFast()) << "only in the release frame";
    }
}

TEST_F(InputManagerTest, ListedRectanglesAreNotPlayableWhileActive) {
    Platform::Canvas& canvas = PixelCanvas();
    SceneObject& panel = Panel(canvas.Tf(), "ShopPanel", {0, 0}, {400, 300});
    // The null entry checks that an empty slot in the list is passed over and the panel behind it
    // is still found.
    im->allUIRect = {nullptr, panel.Get<Platform::UiRect>()};
    struct Case {
        bool panelActive;
        bool playable;
    };
    // The blocked row has to come first: it expects no first interaction yet, and the playable row
    // then records one in the save store both rows share.
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.panelActive);
        panel.SetActive(c.panelActive);
        input.TapAt(NextFrame(), {100, 100});
        Frame();
        EXPECT_EQ(im->IsDragging(), c.playable);
        EXPECT_EQ(FirstInteraction(), c.playable);
        // A tap presses in one frame and releases in the next; this frame takes the release, so
        // the next row starts without a drag.
        Frame();
    }
}

TEST_F(InputManagerTest, APressOutsideEveryListedRectangleIsPlayable) {
    Platform::Canvas& canvas = PixelCanvas();
    im->allUIRect = {Panel(canvas.Tf(), "Button", {0, 0}, {100, 100}).Get<Platform::UiRect>()};
    input.PressAt(NextFrame(), {500, 500});
    // The early update alone starts the drag and records the interaction.
    FrameStart();
    EXPECT_TRUE(im->IsDragging());
    EXPECT_TRUE(FirstInteraction());
}

TEST_F(InputManagerTest, TwoFingersOnAPhoneGiveNoClickAndEndTheDrag) {
    Platform::Application::Current().setPlatform(Platform::RuntimePlatform::Mobile);
    input.Queue(NextFrame(), InputEvent::TouchDown(0, {100, 100}));
    Frame();
    ASSERT_TRUE(im->IsDragging());
    EXPECT_TRUE(im->IsHeldOneButton());

    // The second finger stops the single hold at once in the early update, but the drag lasts
    // until the end-of-frame step, so code running in between still sees it.
    input.Queue(NextFrame(), InputEvent::TouchDown(1, {600, 600}));
    FrameStart();
    EXPECT_FALSE(im->IsHeldOneButton());
    EXPECT_TRUE(im->IsDragging()) << "until the end of the frame";
    im->DoUpdateAfterAll();
    EXPECT_FALSE(im->IsDragging());

    // Lifting both, then two landing together: no click, no drag.
    input.Queue(NextFrame(), InputEvent::TouchUp(0, {100, 100}));
    input.Queue(NextFrame(), InputEvent::TouchUp(1, {600, 600}));
    Frame();
    input.Queue(NextFrame(), InputEvent::TouchDown(2, {200, 200}));
    // Both fingers land in the same frame, so there is no frame with a single finger in which a
    // click or drag could start.
    input.Queue(NextFrame(), InputEvent::TouchDown(3, {700, 700}));
    Frame();
    EXPECT_FALSE(im->IsDragging());
    EXPECT_FALSE(im->IsClickInPlayableArea());
    EXPECT_FALSE(im->IsClickAndReleaseFast());
}

TEST_F(InputManagerTest, ReleaseAfterStartIsRememberedUntilANewGame) {
    EXPECT_FALSE(im->WasClickReleasedAfterStart());
    input.TapAt(NextFrame(), {10, 10});
    Frame();
    // The tap has only pressed so far; its release comes with the next frame.
    EXPECT_FALSE(im->WasClickReleasedAfterStart());
    Frame();
    EXPECT_TRUE(im->WasClickReleasedAfterStart());
    Frame();
    // No release happens in this frame, so the answer comes from the remembered state, which
    // OnStartNewGame clears.
    EXPECT_TRUE(im->WasClickReleasedAfterStart());
    im->OnStartNewGame();
    EXPECT_FALSE(im->WasClickReleasedAfterStart());
}

TEST_F(InputManagerTest, PlatformAnswersFollowTheDevice) {
    struct Case {
        Platform::RuntimePlatform platform;
        bool mobile, editor;
        float scaleDrag;
    };
    for (Case c :
         {Case{Platform::RuntimePlatform::Mobile, true, false, 0.25f}, Case{Platform::RuntimePlatform::Desktop, false, false, 1},
          Case{Platform::RuntimePlatform::EditorTooling, false, true, 1}}) {
        Platform::Application::Current().setPlatform(c.platform);
        EXPECT_EQ(im->IsPlatformMobile(), c.mobile);
        // Keyboard is expected to be the exact opposite of mobile, so the editor platform counts
        // as a keyboard one as well.
        EXPECT_EQ(im->IsPlatformKeyboard(), !c.mobile);
        EXPECT_EQ(im->IsPlatformEditor(), c.editor);
        EXPECT_EQ(im->ScaleDrag(), c.scaleDrag);
    }
}

TEST_F(InputManagerTest, MouseLeftIsTheLeftHalfOfTheScreen) {
    SetScreen(1080, 1920);
    // Half of 1080 is 540: pixel 539 is still left, and 540 itself already counts as right.
    // Nothing is pressed here, so the click position follows a merely hovering pointer.
    input.MoveAt(NextFrame(), {539, 10});
    Frame();
    EXPECT_TRUE(im->IsMouseLeft());
    EXPECT_TRUE(Near(im->PosClick(), {539, 10, 0}, kTolerance));
    input.MoveAt(NextFrame(), {540, 10});
    Frame();
    EXPECT_FALSE(im->IsMouseLeft());
}

}  // namespace
}  // namespace Core::Testing
