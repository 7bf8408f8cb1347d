/*
 * Checks animation from its values up to its players: curves and gradients are evaluated on their
 * own, then an Animator and a TimelinePlayer run clips built from such curves. The clips write
 * values through named tracks and fire events to receivers registered by name. Both Animator tests
 * share one small state machine, made by MoverController. The player tests move time themselves
 * with Advance, so an expected value follows from the steps taken since Play, and parameter
 * changes show in the state after the next step.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Gradient.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/support/EngineFixture.h"

namespace Platform::Testing {
namespace {

TEST(FloatCurveTest, HermiteSegmentsWithClampedEnds) {
    FloatCurve linear = FloatCurve::Linear(0, 0, 2, 4);
    // Flat tangents at both ends give 3t² - 2t³. At t = 0.25 that is 0.1875 - 0.03125 = 0.15625,
    // the value expected below.
    FloatCurve ease = FloatCurve::EaseInOut(0, 0, 1, 1);
    struct Case {
        const FloatCurve* curve;
        float t;
        float expected;
    } cases[] = {
        {&linear, 1, 2},     {&linear, 0.5f, 1},       {&linear, -3, 0}, {&linear, 9, 4},
        {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f}, {&ease, 1.5f, 1},
    };
    for (auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << "t=" << c.t;
    EXPECT_EQ(linear.LastKeyTime(), 2);
    EXPECT_EQ(FloatCurve().Evaluate(1), 0);
    // An infinite tangent marks a step: the segment holds its left value, 1, until the next key.
    // Put into the Hermite formula, the infinity would not give a finite result.
    FloatCurve stepped{{0, 1, 0, INFINITY}, {1, 5, INFINITY, 0}};
    EXPECT_EQ(stepped.Evaluate(0.9f), 1);
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    // Alpha falls from 1 to 0 between times 0 and 0.5, while the colour blends from 0 to 1. The
    // alpha of 1 inside the colour keys has no effect: at 0.5 the result is half red, half blue
    // and fully transparent.
    Gradient g({{Color{1, 0, 0, 1}, 0}, {Color{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 0.5f}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.25f).a, 0.5f, 1e-5f);
    EXPECT_EQ(g.Evaluate(2).b, 1);
}

// A looping one-second clip raises localPosition.y from 0 to 1, so the height equals the time
// within the pass, and it fires "Step" half way. "cut" switches between idle and run in both
// directions.
std::shared_ptr<AnimatorController> MoverController() {
    auto run = std::make_shared<AnimationClip>();
    run->name = "run";
    run->length = 1;
    run->loop = true;
    run->tracks.push_back({"localPosition.y", FloatCurve::Linear(0, 0, 1, 1)});
    run->events.push_back({0.5f, "Step", "left", 0, 0});
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"cut", AnimatorParameterType::Bool, 0}, {"appear", AnimatorParameterType::Trigger, 0}};
    AnimatorLayer base;
    base.states = {{"Root|Idle", nullptr, 1}, {"Root|Run", run, 1}, {"Shown", nullptr, 1}};
    // The last transition names no source state, which lets "appear" lead to "Shown" from the
    // running state without a transition of its own there.
    base.transitions = {{"Root|Idle", "Root|Run", {{"cut", ConditionMode::If, 0}}, false, 1},
                        {"Root|Run", "Root|Idle", {{"cut", ConditionMode::IfNot, 0}}, false, 1},
                        {"", "Shown", {{"appear", ConditionMode::If, 0}}, false, 1}};
    c->layers.push_back(base);
    return c;
}

using AnimatorTest = EngineFixture;

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreConsumed) {
    SceneObject& o = SceneObject::Create("Body");
    auto& a = o.AddComponent<Animator>();
    a.SetController(MoverController());
    EXPECT_EQ(a.CurrentStateName(), "Root|Idle");
    a.SetBool("cut", true);
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentStateName(), "Root|Run");
    a.SetTrigger("appear");
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentStateName(), "Shown");
    // Taking the transition resets the trigger. If it stayed set, the transition without a source
    // could be taken again after the Play below.
    EXPECT_FALSE(a.GetBool("appear"));
    a.Play("Root|Idle");
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentStateName(), "Root|Run");  // cut is still true
    a.Play("Nope");
    EXPECT_TRUE(log->Contains("has no state \"Nope\"", LogSeverity::Error));
}

TEST_F(AnimatorTest, ClipWritesTracksAndFiresEventsOncePerPass) {
    SceneObject& o = SceneObject::Create("Body");
    auto& a = o.AddComponent<Animator>();
    a.SetController(MoverController());
    std::vector<std::string> steps;
    a.AddEventReceiver("Step", [&](const AnimationEvent& e) { steps.push_back(e.stringParameter); });
    a.SetBool("cut", true);  // keeps it running
    a.Play("Root|Run");
    a.Advance(0.25f);
    EXPECT_NEAR(o.Tf().LocalPosition().y, 0.25f, 1e-5f);
    a.Advance(0.25f);  // reaches the event time exactly
    a.Advance(0.25f);
    EXPECT_EQ(steps.size(), 1u);
    // The clip stands at 0.75, so this step ends at 0.25 of the next pass without crossing 0.5.
    // The one after it runs from 0.25 to 0.75 and brings the second event.
    a.Advance(0.5f);  // wraps past 1.0 and on to 0.25
    a.Advance(0.5f);  // passes 0.5 again
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(AnimatorTest, TimelinePlaysStopsRewindsAndEndsOnItsLastFrame) {
    SceneObject& o = SceneObject::Create("Cinematic");
    auto& t = o.AddComponent<TimelinePlayer>();
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 2;
    float alpha = -1;
    clip->tracks.push_back({"alpha", FloatCurve::Linear(0, 0, 2, 1)});
    // The event lies exactly on the clip's end, where a player that stops before handling its last
    // frame would lose it.
    clip->events.push_back({2, "Done", "", 0, 0});
    t.timeline = clip;
    t.Bindings().Bind("alpha", [&](float v) { alpha = v; });
    int done = 0, stopped = 0;
    t.AddEventReceiver("Done", [&](const AnimationEvent&) { ++done; });
    t.onStopped = [&] { ++stopped; };
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    t.Advance(1);
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
    // Goes from 1 to far past the end at 2. The time is held at the end, so alpha becomes exactly
    // 1, and the event and the stop callback each come once.
    t.Advance(5);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(stopped, 1);
    // Rewinding also applies the clip at time 0: alpha returns to 0 although the timeline is not
    // playing.
    t.Rewind();
    EXPECT_EQ(alpha, 0);
    t.Play();
    t.Advance(0.5f);
    // Stopping half way also puts the time back to 0, so Stop does not act as a pause.
    t.Stop();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.CurrentTime(), 0);
}

}  // namespace
}  // namespace Platform::Testing
