// The virtual joystick: deflection lengths, release, the floating stick and the knob.
#include "input/VirtualJoystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/scene/Objects.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiGroup.h"
#include "support/VecMatchers.h"

namespace Core::Controller::Testing {
namespace {

using Platform::InputEvent;
using Platform::SceneObject;
using Platform::UiRect;
using Platform::Vec2;

using Platform::Testing::Near;
constexpr float kTolerance = 1e-4f;

// Builds sticks on a canvas and steers them with queued pointer events. On the pixel canvas one
// canvas unit is one pixel, so finger positions can be written as kCentre plus an offset.
class VirtualJoystickTest : public Platform::Testing::UiFixture {
protected:
    static constexpr Vec2 kCentre{540, 600};

    // A stick `width` canvas units wide centred on kCentre of a canvas of scale 1, with a knob;
    // `tune` sets authored values before the stick is created.
    VirtualJoystick& Stick(float width = 200, const std::function<void(VirtualJoystick&)>& tune = {}) {
        Platform::Canvas& canvas = PixelCanvas();
        return Build(canvas.Tf(), width, tune);
    }
    VirtualJoystick& Build(Platform::Transform& canvas, float width, const std::function<void(VirtualJoystick&)>& tune) {
        // The recipe captures width and tune by reference, which holds because the stick is
        // instantiated before Build returns.
        const Platform::Template recipe("Joystick", [&](SceneObject& root) {
            auto& rect = root.AddComponent<UiRect>();
            // With both anchors on the same corner, the size delta is the full size and the
            // anchored position is an offset from that corner. On a canvas of scale 1, kCentre is
            // therefore also a pointer position.
            rect.SetAnchors({0, 0}, {0, 0});
            rect.SetSizeDelta({width, width});
            rect.SetAnchoredPosition(kCentre);
            SceneObject& knob = SceneObject::Create("Knob", &root.Tf());
            auto& knobRect = knob.AddComponent<UiRect>();
            knobRect.SetSizeDelta({40, 40});
            auto& stick = root.AddComponent<VirtualJoystick>();
            stick._fingerVisualizer = knobRect;
            // Runs last, so a test can override anything set above, the knob included.
            if (tune) tune(stick);
        });
        return *Platform::Instantiate(recipe, &canvas).Get<VirtualJoystick>();
    }
    // The pointer stays down after this one frame until Release is called; MoveTo continues the
    // same press.
    void Hold(Vec2 at) {
        input.PressAt(NextFrame(), at);
        engine.Step();
    }
    void MoveTo(Vec2 at) {
        input.MoveAt(NextFrame(), at);
        engine.Step();
    }
    void Release(Vec2 at) {
        input.ReleaseAt(NextFrame(), at);
        engine.Step();
    }
};

TEST_F(VirtualJoystickTest, DeflectionIsTheFingerOffsetOverTheRadiusClampedAtOne) {
    struct Case {
        const char* name;
        Vec2 offset;
        bool normalize;
        Vec2 expected;
    };
    // (-300, -300) is about 424 px long, over four times the radius of 100, so it is cut to length
    // 1 along the diagonal: √0.5 ≈ 0.707 on each axis.
    const float d = std::sqrt(0.5f);
    // The radius is half the width, so 50 px gives 0.5, and normalizing stretches that to 1. The
    // offset (30, 40) is 50 px long and keeps its direction as (0.3, 0.4).
    for (Case c : {Case{"300 px right", {300, 0}, false, {1, 0}}, Case{"50 px up", {0, 50}, false, {0, 0.5f}},
                   Case{"50 px up, normalized", {0, 50}, true, {0, 1}}, Case{"far down-left", {-300, -300}, false, {-d, -d}},
                   Case{"30, 40 px", {30, 40}, false, {0.3f, 0.4f}}}) {
        SCOPED_TRACE(c.name);
        VirtualJoystick& stick = Stick(200, [&](VirtualJoystick& s) { s.NormalizeInputForce = c.normalize; });
        EXPECT_FLOAT_EQ(stick.Radius(), 100);
        Hold(kCentre + c.offset);
        EXPECT_TRUE(Near(stick.InputDirection(), c.expected, kTolerance));
        Release(kCentre + c.offset);
        // The parent is the canvas, so the whole row's UI goes; otherwise the old stick would
        // still be there for the next press.
        Platform::Destroy(stick.Object().Tf().Parent()->Object());
        engine.Step();
    }
}

TEST_F(VirtualJoystickTest, AScaledCanvasMeasuresTheStickInItsOwnUnits) {
    // A 540-pixel-wide screen halves the 1080 reference: the 200-unit stick is 100 px wide.
    SetScreen(540, 960);
    SceneObject& o = SceneObject::Create("Canvas");
    o.AddComponent<Platform::Canvas>();
    VirtualJoystick& stick = Build(o.Tf(), 200, {});
    // Read from the transform, because kCentre is in canvas units and at half scale no longer
    // matches a pointer position.
    const Vec2 centre{stick.Tf().Position().x, stick.Tf().Position().y};
    Hold(centre + Vec2{25, 0});
    // The radius is 50 px here, so 25 px gives 0.5, and the 150 px below are cut to 1.
    EXPECT_TRUE(Near(stick.InputDirection(), {0.5f, 0}, kTolerance));
    MoveTo(centre + Vec2{0, -150});
    EXPECT_TRUE(Near(stick.InputDirection(), {0, -1}, kTolerance));
}

TEST_F(VirtualJoystickTest, ReleasingGivesZeroFromThatFrameOn) {
    VirtualJoystick& stick = Stick();
    Hold(kCentre + Vec2{60, 0});
    EXPECT_TRUE(Near(stick.InputDirection(), {0.6f, 0}, kTolerance));
    Release(kCentre + Vec2{60, 0});
    EXPECT_TRUE(Near(stick.InputDirection(), {0, 0}, kTolerance));
    // Tracking has already ended in the release frame itself, without a further step.
    EXPECT_FALSE(stick.IsTracking());
    engine.RunFrames(3);
    EXPECT_TRUE(Near(stick.InputDirection(), {0, 0}, kTolerance));
}

TEST_F(VirtualJoystickTest, AFixedStickStaysVisibleAndInPlace) {
    VirtualJoystick& stick = Stick();
    EXPECT_TRUE(stick.IsVisible());
    Hold(kCentre + Vec2{0, -80});
    EXPECT_TRUE(stick.IsVisible());
    // 80 px over the radius of 100.
    EXPECT_TRUE(Near(stick.InputDirection(), {0, -0.8f}, kTolerance));  // a visible stick tracks from the first frame
    Release(kCentre + Vec2{0, -80});
    EXPECT_TRUE(stick.IsVisible());
    EXPECT_TRUE(Near({stick.Tf().Position().x, stick.Tf().Position().y}, kCentre, kTolerance));
}

TEST_F(VirtualJoystickTest, AFloatingStickShowsUpUnderTheFingerAndHidesOnRelease) {
    VirtualJoystick& stick = Stick(300, [](VirtualJoystick& s) {
        s.FixePosition = false;
        s.IsCircularVisualizer = false;
    });
    const float radius = stick.Radius();
    EXPECT_FLOAT_EQ(radius, 150);
    EXPECT_FALSE(stick.IsVisible());

    // Well away from kCentre, so the position check below shows that the stick really moved to the
    // finger.
    const Vec2 finger{300, 500};
    Hold(finger);
    EXPECT_TRUE(stick.IsVisible());
    EXPECT_TRUE(Near({stick.Tf().Position().x, stick.Tf().Position().y}, finger, kTolerance));
    EXPECT_TRUE(Near(stick.InputDirection(), {0, 0}, kTolerance));
    EXPECT_FALSE(stick.IsTracking()) << "the first frame only shows the stick";

    // A frame without any new event: the held finger alone is enough to start tracking.
    engine.Step();
    EXPECT_TRUE(stick.IsTracking());
    // Exactly one radius to the left of where the finger landed, so the deflection is full without
    // any clamping.
    MoveTo(finger + Vec2{-radius, 0});
    EXPECT_TRUE(Near(stick.InputDirection(), {-1, 0}, kTolerance));

    Release(finger + Vec2{-radius, 0});
    EXPECT_FALSE(stick.IsVisible());
    EXPECT_TRUE(Near(stick.InputDirection(), {0, 0}, kTolerance));
}

// A finger that presses, moves within the same frame (or the next) and then holds still keeps
// steering: the stick stands where the finger landed, not where the frame found it.
TEST_F(VirtualJoystickTest, AMoveInTheFrameOfThePressSteers) {
    const Vec2 landed{300, 500};
    const Vec2 offset{0, -150};
    for (const bool fixed : {false, true})
        for (const int moveFrame : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "fixed " << fixed << " move in frame " << moveFrame);
            VirtualJoystick& stick = Stick(300, [fixed](VirtualJoystick& s) { s.FixePosition = fixed; });
            // The finger lands on this point in both variants, so the offset of 150 px over a
            // radius of 150 must give a full deflection downwards.
            const Vec2 centre = fixed ? kCentre : landed;
            const int press = NextFrame();
            input.PressAt(press, fixed ? centre : landed);
            input.MoveAt(press + moveFrame, centre + offset);
            // No events arrive after the move, so the later frames check that the deflection is
            // held and not lost when the pointer stops moving.
            for (int f = 0; f < 4; ++f) engine.Step();  // then the finger holds still
            EXPECT_TRUE(Near(Vec2{stick.Tf().Position().x, stick.Tf().Position().y}, centre, kTolerance));
            EXPECT_TRUE(Near(stick.InputDirection(), {0, -1}, kTolerance));
            Release(centre + offset);
            // Removed before the next combination, so that only one stick answers the finger.
            engine.Destroy(stick.Object());
            engine.Step();
        }
}

TEST_F(VirtualJoystickTest, TheFirstTouchSteersWhenNoButtonIsHeld) {
    VirtualJoystick& stick = Stick();
    // The finger id is 4, so the stick may not rely on the first touch having id 0.
    input.Queue(NextFrame(), InputEvent::TouchDown(4, kCentre + Vec2{0, 100}));
    engine.Step();
    EXPECT_TRUE(Near(stick.InputDirection(), {0, 1}, kTolerance));
}

TEST_F(VirtualJoystickTest, TheResponseCurveScalesTheDirectionByItsLength) {
    VirtualJoystick& stick = Stick(200, [](VirtualJoystick& s) {
        s.UseCurve = true;
        s._iunputCurve = Platform::FloatCurve::Linear(0, 0, 1, 2);  // factor = 2 × length
    });
    Hold(kCentre + Vec2{50, 0});
    // The factor comes from the length of the direction and not from each axis: length 0.5 gives
    // factor 1 and leaves 0.5, while the 30 px below give 0.3 × 0.6 = 0.18.
    EXPECT_TRUE(Near(stick.InputDirection(), {0.5f * 1.0f, 0}, kTolerance));
    MoveTo(kCentre + Vec2{0, 30});
    EXPECT_TRUE(Near(stick.InputDirection(), {0, 0.3f * 0.6f}, kTolerance));
}

TEST_F(VirtualJoystickTest, TheKnobFollowsTheFingerOrStaysCentredAndTurns) {
    struct Case {
        bool circular;
        Vec2 knobAt;
    };
    // The finger goes 250 px up, but a following knob stops at the radius of 100; a circular one
    // stays in the middle.
    for (Case c : {Case{false, {0, 100}}, Case{true, {0, 0}}}) {
        SCOPED_TRACE(c.circular);
        VirtualJoystick& stick = Stick(200, [&](VirtualJoystick& s) { s.IsCircularVisualizer = c.circular; });
        Platform::Transform& knob = stick._fingerVisualizer->Tf();
        Hold(kCentre + Vec2{0, 250});
        EXPECT_TRUE(Near({knob.LocalPosition().x, knob.LocalPosition().y}, c.knobAt, kTolerance));
        MoveTo(kCentre + Vec2{-80, 0});
        // Turning the up vector by the knob's rotation shows where the knob points. With the
        // finger on the left, a circular knob has made a quarter turn and up becomes (-1, 0).
        const Platform::Vec3 up = knob.LocalRotation() * Platform::Vec3::Up();
        if (c.circular) {
            EXPECT_NEAR(up.x, -1, 1e-4f);
            EXPECT_NEAR(up.y, 0, 1e-4f);
        } else {
            EXPECT_NEAR(up.y, 1, 1e-4f) << "neither rotation switch is on";
        }
        Release(kCentre);
        // The knob returns to the middle in the release frame, also when it had followed the
        // finger.
        EXPECT_TRUE(Near(Vec2{knob.LocalPosition().x, knob.LocalPosition().y}, {0, 0}, kTolerance));
        Platform::Destroy(stick.Object().Tf().Parent()->Object());
        engine.Step();
    }
}

}  // namespace
}  // namespace Core::Controller::Testing
