/*
 * Exercises the callbacks a component receives as the engine is stepped: creation, activation,
 * first frame, frame, late frame, fixed step and destruction. The tests build objects, advance
 * frames by hand, then read counters on small local components or the shared journal, where
 * Journal components append a line per callback. Comparing the journal whole checks the order of
 * callbacks, while counting its lines checks how often one ran. Destruction is queued, so a test
 * has to step the engine before it looks for the result.
 */
#include <algorithm>

#include "platform/support/EngineFixture.h"

namespace Platform::Testing {
namespace {

using Lines = std::vector<std::string>;

class Speed : public Component {
public:
    float authored = 0;
    // Starts at -1, which no test authors, so a component whose OnCreate never ran cannot pass for
    // one that saw its authored value or the default 0.
    float seenAtCreate = -1;
    int creates = 0;

protected:
    void OnCreate() override {
        seenAtCreate = authored;
        ++creates;
    }
};

using Lifecycle = EngineFixture;

TEST_F(Lifecycle, InstantiateRunsOnCreateOfEveryNewComponentAfterAuthoredValuesBeforeReturning) {
    // The builder sets authored after AddComponent has returned, so OnCreate must be held back
    // until the builder is done. Run inside AddComponent, it would see 0 instead of 3 and 5.
    Template t("Mover", [](SceneObject& root) {
        root.AddComponent<Speed>().authored = 3;
        SceneObject& child = SceneObject::Create("Wheel", &root.Tf());
        child.AddComponent<Speed>().authored = 5;
    });
    SceneObject& o = Instantiate(t, Vec3{1, 2, 3}, Quat::Identity());
    auto all = o.GetAllInChildren<Speed>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->seenAtCreate, 3);
    EXPECT_EQ(all[1]->seenAtCreate, 5);
    EXPECT_EQ(all[0]->creates, 1);
    EXPECT_EQ(o.Tf().Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(o.Name(), "Mover");
}

TEST_F(Lifecycle, FirstFrameComesBeforeFirstFrameCallThenFramesAndLateFramesInOrder) {
    Lines& out = journal;
    SceneObject& o = SceneObject::Create("A");
    o.AddComponent<Journal>(out);
    // Outside a template nothing is held back: both lines are in the journal before the first
    // step.
    EXPECT_EQ(out, (Lines{"j.create", "j.activate"}));
    engine.Step();
    engine.Step();
    EXPECT_EQ(out, (Lines{"j.create", "j.activate", "j.first", "j.frame", "j.late", "j.frame", "j.late"}));
}

TEST_F(Lifecycle, ActivationIsReportedEveryTimeAndInactiveObjectsGetNoPerFrameCalls) {
    Lines& out = journal;
    SceneObject& parent = SceneObject::Create("P");
    SceneObject& child = SceneObject::Create("C", &parent.Tf());
    auto& j = child.AddComponent<Journal>(out);
    engine.Step();
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_TRUE(child.IsActiveSelf());
    engine.RunFrames(3);
    // The single frame comes from the step before the parent was switched off; the three frames
    // run since then add nothing.
    EXPECT_EQ(j.frames, 1);
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    engine.Step();
    EXPECT_EQ(j.frames, 2);
    // One activation comes from adding the component and two from the SetActive(true) calls. The
    // switches made between two steps are reported one by one, not merged into their net effect,
    // while j.first stays at one.
    EXPECT_EQ(std::count(out.begin(), out.end(), "j.activate"), 3);
    EXPECT_EQ(std::count(out.begin(), out.end(), "j.deactivate"), 2);
    EXPECT_EQ(std::count(out.begin(), out.end(), "j.first"), 1);
}

TEST_F(Lifecycle, ObjectCreatedInactiveGetsFirstFrameOnlyOnceActivated) {
    Lines& out = journal;
    Template t("T", [&](SceneObject& root) {
        root.AddComponent<Journal>(out);
        // Switching the root off inside the builder comes before its activation, so only j.create
        // is journalled until SetActive(true).
        root.SetActive(false);
    });
    SceneObject& o = Instantiate(t);
    engine.RunFrames(2);
    EXPECT_EQ(out, (Lines{"j.create"}));
    o.SetActive(true);
    engine.Step();
    EXPECT_EQ(out, (Lines{"j.create", "j.activate", "j.first", "j.frame", "j.late"}));
}

TEST_F(Lifecycle, DisabledComponentIsSkippedAndReenablingActivatesIt) {
    Lines& out = journal;
    auto& j = SceneObject::Create("A").AddComponent<Journal>(out);
    j.SetEnabled(false);
    engine.RunFrames(2);
    EXPECT_EQ(j.frames, 0);
    j.SetEnabled(true);
    engine.Step();
    EXPECT_EQ(j.frames, 1);
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefsReadEmpty) {
    Lines& out = journal;
    SceneObject& o = SceneObject::Create("A");
    SceneObject& child = SceneObject::Create("B", &o.Tf());
    auto& j = child.AddComponent<Journal>(out);
    Ref<SceneObject> ref(o);
    Ref<Journal> jr(j);
    engine.Step();
    // Only the parent is destroyed by name. The journal component and jr belong to the child, so
    // the checks below also show that destruction reaches down the tree.
    Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_EQ(ref->Name(), "A");
    engine.Step();  // destroyed at the end of this frame, after its last frame call
    EXPECT_FALSE(ref);
    EXPECT_FALSE(jr);
    EXPECT_EQ(jr.Get(), nullptr);
    EXPECT_EQ(out.back(), "j.destroyed");
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(Lifecycle, RefToAReusedSlotStaysEmpty) {
    Ref<SceneObject> old(SceneObject::Create("old"));
    Destroy(*old);
    engine.Step();
    // The new object can take the slot just freed. A Ref that knew its target by slot alone would
    // then start to read "fresh" through old.
    SceneObject& fresh = SceneObject::Create("fresh");
    EXPECT_FALSE(old);
    EXPECT_EQ(Ref<SceneObject>(fresh)->Name(), "fresh");
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledTime) {
    engine.TimeData().maximumDelta = 1;
    Ref<SceneObject> ref(SceneObject::Create("A"));
    Destroy(*ref, 0.5f);
    engine.RunFrames(29);  // 29/60 s
    EXPECT_TRUE(ref);
    // At scale 0 the hundred frames add no scaled time, so the wait stays at 29/60, about 0.483 s
    // of the 0.5 s. Two more frames at scale 1 bring it to 31/60, about 0.517 s, which leaves a
    // margin for rounding at exactly 30/60.
    Time::SetScale(0);
    engine.RunFrames(100);
    EXPECT_TRUE(ref);
    Time::SetScale(1);
    engine.RunFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyComponentKeepsTheObject) {
    Lines& out = journal;
    SceneObject& o = SceneObject::Create("A");
    auto& j = o.AddComponent<Journal>(out);
    Destroy(j);
    engine.Step();
    EXPECT_EQ(o.Get<Journal>(), nullptr);
    EXPECT_EQ(out.back(), "j.destroyed");
}

TEST_F(Lifecycle, AnObjectWithManyComponentsKeepsTheirOrderThroughRemovals) {
    // More components than an object keeps inside itself, some removed from the middle.
    Lines& out = journal;
    SceneObject& o = SceneObject::Create("Many");
    std::vector<Journal*> added;
    for (int i = 0; i < 7; ++i) added.push_back(&o.AddComponent<Journal>(out, "c" + std::to_string(i)));
    Destroy(*added[1]);
    Destroy(*added[4]);
    engine.Step();
    std::vector<Component*> left;
    for (const auto& c : o.Components()) left.push_back(c.get());
    // Taking c1 and c4 out must close the gaps without reordering the rest, because Get returns
    // the first match in this order.
    EXPECT_EQ(left, (std::vector<Component*>{added[0], added[2], added[3], added[5], added[6]}));
    EXPECT_EQ(o.Get<Journal>(), added[0]);
    // Drops the creation lines and the destroyed lines of c1 and c4, so that the count below
    // covers only the 7 - 2 = 5 components that were left.
    out.clear();
    Destroy(o);
    engine.Step();
    EXPECT_EQ(std::count(out.begin(), out.end(), std::string("c6.destroyed")), 1);
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](const std::string& l) { return l.ends_with(".destroyed"); }), 5);
}

class Thrower : public Component {
protected:
    void OnFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, ExceptionInOneOnFrameIsLoggedWithPathAndOthersStillRun) {
    Lines& out = journal;
    SceneObject& root = SceneObject::Create("Root");
    SceneObject::Create("Bad", &root.Tf()).AddComponent<Thrower>();
    auto& j = SceneObject::Create("Good").AddComponent<Journal>(out);
    engine.RunFrames(2);
    EXPECT_EQ(j.frames, 2);
    EXPECT_TRUE(log->Contains("Exception in OnFrame of Root/Bad (Platform::Testing::(anonymous namespace)::Thrower): boom",
                              LogSeverity::Error));
    // Two frames give two errors: the component stays in the frame loop after it throws and is
    // reported again the next time.
    EXPECT_EQ(log->Count(LogSeverity::Error), 2);
}

class Counter : public Component {
public:
    int fixed = 0;

protected:
    void OnFixedStep() override { ++fixed; }
};

TEST_F(Lifecycle, FixedStepsFollowTheAccumulator) {
    auto& c = SceneObject::Create("A").AddComponent<Counter>();
    engine.Step();  // first frame: OnFirstFrame precedes any fixed step of this component
    // Discards what the first step may have counted, so that the sixty frames below are measured
    // alone.
    c.fixed = 0;
    engine.RunFrames(60);  // one second at 60 frames per second, fixed step 0.02
    // 60 frames of 1/60 s make 1 s, and 1 / 0.02 = 50. A frame is shorter than a fixed step, so
    // some frames run none and the remainder must carry over; dropping it would lose steps.
    EXPECT_EQ(c.fixed, 50);
    Time::SetScale(0);
    engine.RunFrames(10);
    EXPECT_EQ(c.fixed, 50);
}

TEST_F(Lifecycle, ComponentsWithoutPerFrameCallbacksLeaveTheFrameList) {
    for (int i = 0; i < 10; ++i) SceneObject::Create("idle").AddComponent<Speed>();
    Lines& out = journal;
    SceneObject::Create("busy").AddComponent<Journal>(out);
    // Speed overrides only OnCreate, so its ten instances are not listed even before the first
    // step, and the Journal is the one entry.
    EXPECT_EQ(engine.FrameListSize(), 1u);  // known from their types already
    engine.RunFrames(2);
    EXPECT_EQ(engine.FrameListSize(), 1u);
}

}  // namespace
}  // namespace Platform::Testing
