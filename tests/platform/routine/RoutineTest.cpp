/*
 * Checks coroutines that a component starts and the engine resumes frame by frame. Starting one
 * runs its body at once up to the first wait; after that, each engine step resumes those whose
 * wait is over. A routine belongs to its host, so stopping, deactivating or destroying the host
 * ends it. Several routines write to variables of the test through references, which therefore
 * have to outlive them.
 */
#include "platform/support/EngineFixture.h"

#include "platform/routine/HostLauncher.h"
#include "platform/routine/Routine.h"

namespace Platform::Testing {
namespace {

using Lines = std::vector<std::string>;

class Host : public Component {};

class Routines : public EngineFixture {
protected:
    SceneObject& object = SceneObject::Create("Host");
    Host& host = object.AddComponent<Host>();
};

Routine Steps(Lines& out) {
    out.push_back("start");
    co_await NextFrame();
    out.push_back("frame " + std::to_string(Time::frameCount()));
    co_await NextFrame();
    out.push_back("end " + std::to_string(Time::frameCount()));
}

TEST_F(Routines, RunsToFirstWaitWhenStartedThenOncePerFrame) {
    Lines& out = journal;
    RoutineHandle h = host.StartRoutine(Steps(out));
    // No frame has run yet: the first line was written inside StartRoutine itself.
    EXPECT_EQ(out, (Lines{"start"}));
    EXPECT_TRUE(engine.Routines().IsRunning(h));
    engine.RunFrames(3);
    // The routine finishes in the second frame, so the third adds nothing.
    EXPECT_EQ(out, (Lines{"start", "frame 1", "end 2"}));
    EXPECT_FALSE(engine.Routines().IsRunning(h));
    EXPECT_EQ(host.RoutineCount(), 0);
}

Routine CountFrames(int& frames) {
    // Never ends by itself, so the count shows exactly how many frames the routine was kept alive.
    for (;;) {
        co_await NextFrame();
        ++frames;
    }
}

Routine WaitScaled(bool& done, float seconds) {
    co_await WaitSeconds(seconds);
    done = true;
}

Routine WaitReal(bool& done, float seconds) {
    co_await WaitRealSeconds(seconds);
    done = true;
}

TEST_F(Routines, ScaledWaitFreezesAtTimeScaleZeroWhileFramesAndRealWaitsGoOn) {
    int frames = 0;
    bool scaledDone = false, realDone = false;
    host.StartRoutine(CountFrames(frames));
    host.StartRoutine(WaitScaled(scaledDone, 0.1f));
    host.StartRoutine(WaitReal(realDone, 0.1f));
    // Set after the routines have started, so waits already under way must freeze too.
    Time::SetScale(0);
    engine.RunFrames(30);  // half a second of real time
    EXPECT_EQ(frames, 30);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetScale(1);
    // 0.1 seconds is 6 frames at 60 per second; the seventh allows for rounding. None of the
    // frozen time may count, as scaledDone was still false above.
    engine.RunFrames(7);
    EXPECT_TRUE(scaledDone);
}

Routine Child(Lines& out, int frames) {
    // With frames = 0 there is no wait at all, so the child finishes inside the parent's co_await.
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    out.push_back("child done " + std::to_string(Time::frameCount()));
}

Routine Parent(Lines& out) {
    co_await Child(out, 2);
    out.push_back("parent resumed " + std::to_string(Time::frameCount()));
    co_await Child(out, 0);  // finishes at once: no frame lost
    out.push_back("parent end " + std::to_string(Time::frameCount()));
}

TEST_F(Routines, AwaitingAnotherResumesInTheFrameItFinishes) {
    Lines& out = journal;
    host.StartRoutine(Parent(out));
    engine.RunFrames(3);
    // Everything falls in frame 2: the parent resumes in the frame its child ends, and the second
    // child costs none.
    EXPECT_EQ(out, (Lines{"child done 2", "parent resumed 2", "child done 2", "parent end 2"}));
}

Routine Throwing() {
    co_await NextFrame();
    throw std::runtime_error("bad step");
}

Routine Catching(Lines& out) {
    try {
        co_await Throwing();
    } catch (const std::exception& e) {
        out.push_back(e.what());
    }
}

TEST_F(Routines, ExceptionsPropagateToTheAwaiterOrAreLoggedAtTheBoundary) {
    Lines& out = journal;
    // Here the exception crosses the co_await and is caught by the awaiting routine.
    host.StartRoutine(Catching(out));
    // Nothing awaits this one, so the exception ends up in the log along with the host's name.
    host.StartRoutine(Throwing());
    engine.RunFrames(2);
    EXPECT_EQ(out, (Lines{"bad step"}));
    EXPECT_TRUE(log->Contains("Exception in routine of Host", LogSeverity::Error));
    EXPECT_TRUE(log->Contains("bad step", LogSeverity::Error));
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(Routines, StopByHandleStopAllAndStopOnDeactivation) {
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = host.StartRoutine(CountFrames(a));
    host.StartRoutine(CountFrames(b));
    engine.Step();
    host.StopRoutine(ha);
    engine.Step();
    // Stopping by handle ends a after one frame, while b from the same host goes on.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host.StopAllRoutines();
    engine.Step();
    EXPECT_EQ(b, 2);

    host.StartRoutine(CountFrames(c));
    engine.Step();
    object.SetActive(false);
    // Off and on again without a step in between: deactivation must end the routine immediately,
    // or c would go on counting.
    object.SetActive(true);  // reactivation does not bring routines back
    engine.RunFrames(3);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(host.RoutineCount(), 0);
}

TEST_F(Routines, RefusedOnInactiveObjectAndEndedWithDestroyedHost) {
    int n = 0;
    object.SetActive(false);
    // A refused start returns a handle that tests as false.
    EXPECT_FALSE(host.StartRoutine(CountFrames(n)));
    EXPECT_TRUE(log->Contains("cannot start a routine on Host", LogSeverity::Error));
    object.SetActive(true);
    host.StartRoutine(CountFrames(n));
    Destroy(object);
    engine.RunFrames(3);
    // The destroyed host still gets one more frame for its routine, so the count is 1 and then
    // stops.
    EXPECT_EQ(n, 1);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

Routine StopsItself(Host& h, int& after) {
    // The routine is running at this moment, so its frame cannot be freed yet; the stop takes hold
    // at the next co_await.
    h.StopAllRoutines();
    ++after;  // runs to the next wait, then ends
    co_await NextFrame();
    ++after;
}

TEST_F(Routines, RoutineStoppingItselfEndsAtItsNextWait) {
    int after = 0;
    host.StartRoutine(StopsItself(host, after));
    engine.RunFrames(2);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(Routines, WaitUntilChecksFromTheNextFrame) {
    bool flag = true;
    int passed = 0;
    // The lambda takes parameters and captures nothing, because captures live in the lambda object
    // and not in the coroutine's own frame.
    auto r = [](bool& f, int& p) -> Routine {
        co_await WaitUntil([&f] { return f; });
        ++p;
    };
    host.StartRoutine(r(flag, passed));
    // The flag is already true, yet the start does not pass the wait: the first check comes with
    // the next frame.
    EXPECT_EQ(passed, 0);
    engine.Step();
    EXPECT_EQ(passed, 1);
}

TEST_F(Routines, LauncherStartsOnItsHostAndRefusesOnceTheHostIsGone) {
    int n = 0;
    HostLauncher launcher(host);
    RoutineHandle h = launcher.StartCoroutineTask(CountFrames(n));
    engine.Step();
    launcher.StopCoroutineTask(h);
    engine.Step();
    EXPECT_EQ(n, 1);
    Destroy(object);
    engine.Step();
    // The launcher outlives its host here and must notice that by itself, returning an empty
    // handle and logging the reason.
    EXPECT_FALSE(launcher.StartCoroutineTask(CountFrames(n)));
    EXPECT_TRUE(log->Contains("its host is destroyed", LogSeverity::Error));
}

// Some compilers destroy a capturing lambda temporary of a co_await expression twice; the
// sanitizers catch it here.
TEST_F(Routines, WaitUntilOwnsACapturingPredicate) {
    auto shared = std::make_shared<int>(0);
    // The pointer is passed by value, so the routine's frame holds its own share of the number.
    auto r = [](std::shared_ptr<int> s) -> Routine {
        co_await WaitUntil([s] { return *s > 0; });
        *s = 10;
    };
    host.StartRoutine(r(shared));
    // The value is still 0, so the predicate is called once and has to survive for another check.
    engine.Step();
    *shared = 1;
    engine.Step();
    // 10 shows that the wait ended and that the routine then wrote through its own pointer.
    EXPECT_EQ(*shared, 10);
}

}  // namespace
}  // namespace Platform::Testing
