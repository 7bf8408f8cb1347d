// The frame-rate monitor on the engine's clock, and the critical frame-rate sender with its rest.
#include <gtest/gtest.h>

#include <limits>

#include "platform/routine/HostLauncher.h"
#include "platform/support/EngineFixture.h"
#include "platform/time/Time.h"
#include "publishing/monitors/CriticalFramerateEventSenderImpl.h"
#include "publishing/monitors/FPSCounter.h"
#include "publishing/monitors/FpsManagerBehavior.h"
#include "publishing/monitors/MemoryUsage.h"
#include "publishing/support/RecordingEventManager.h"

namespace Core {
namespace {

using Platform::Time;
using ScriptsCore::Tools::Events::CriticalFramerateEventSenderImpl;
using ScriptsCore::Tools::Events::Testing::RecordingEventManager;

// Frames of 1/64 s, which a float holds exactly (1/60 s is 0.016666668 as a float, whose
// rate truncates to 59).
class MonitorsTest : public Platform::Testing::EngineFixture {
protected:
    // Sets the frame length that the expected rates and frame counts below rely on: 64 frames make
    // one second of game time at scale 1.
    MonitorsTest() { engine.TimeData().targetFrameRate = 64; }
    // The time scale is shared by the whole process, so a test that leaves it at 0 or 2 would
    // otherwise disturb the next one.
    ~MonitorsTest() override { Time::SetScale(1); }
    FpsManagerBehavior& monitor = Platform::SceneObject::Create("FpsManager").AddComponent<FpsManagerBehavior>();
    std::vector<int> published;
};

TEST_F(MonitorsTest, TheFirstRateComesOnTheTwentiethFrameAfterInit) {
    monitor.SubscribeFpsEvent([this](int fps) { published.push_back(fps); });
    engine.RunFrames(5);  // before Init: nothing is measured
    monitor.Init();
    engine.RunFrames(19);
    EXPECT_EQ(monitor.GetFps(), 0);
    EXPECT_TRUE(published.empty());
    engine.RunFrames(1);
    EXPECT_EQ(monitor.GetFps(), 64);
    EXPECT_EQ(published, (std::vector<int>{64}));
    // From the twentieth frame on, every frame publishes: one value so far plus three more makes
    // four.
    engine.RunFrames(3);
    EXPECT_EQ(published.size(), 4u);
}

TEST_F(MonitorsTest, TheRateIsMeasuredInGameTime) {
    monitor.Init();
    // At scale 2 a frame lasts 2/64 s of game time, which is a rate of 32; at 0.5 it lasts 1/128
    // s, giving 128. At 0 the saturated sum is divided by the 19 samples: 2147483647 / 19 =
    // 113025455.
    struct Case {
        float scale;
        int fps;
    };
    // A stopped clock gives an infinite rate per frame: the sum saturates before the division.
    for (const Case c : {Case{2, 32}, Case{0.5f, 128}, Case{0, std::numeric_limits<int>::max() / 19}, Case{1, 64}}) {
        SCOPED_TRACE(c.scale);
        Time::SetScale(c.scale);
        // Twenty frames are enough to push out the samples taken at the previous scale, including
        // the infinite ones before the last case.
        engine.RunFrames(20);
        EXPECT_EQ(monitor.GetFps(), c.fps);
    }
}

TEST_F(MonitorsTest, TheAverageTruncatesTheSumThenDividesWholly) {
    EXPECT_EQ(FpsManagerBehavior::Average(std::vector<float>(19, 60.0f)), 60);
    EXPECT_EQ(FpsManagerBehavior::Average({10.9f, 10.9f, 10.9f}), 10);  // 32.7 -> 32 -> 10
    // An empty list gives 0 instead of dividing by zero.
    EXPECT_EQ(FpsManagerBehavior::Average({}), 0);
}

class CriticalFramerateTest : public MonitorsTest {
protected:
    // The limit is 30, and the final false selects a build that logs. Init runs in the constructor
    // body, once the members it takes pointers to have been built.
    CriticalFramerateTest() { sender.Init(&events, &launcher, &monitor, 30, false); }
    // Publishes `fps` from the monitor, the way its frame does.
    void Publish(int fps) { monitor.FpsEvent.Invoke(fps); }

    RecordingEventManager events;
    Platform::HostLauncher launcher{monitor};
    CriticalFramerateEventSenderImpl sender;
};

TEST_F(CriticalFramerateTest, ReportsADropThenRestsFiveSecondsOfGameTime) {
    // No frame runs between the three calls, so the first report alone must be enough to start the
    // rest.
    Publish(25);
    Publish(25);
    Publish(25);
    EXPECT_EQ(events.criticalFramerates, (std::vector<int>{25}));
    EXPECT_TRUE(log->Contains("[Template] Critical fps reached: 25", Platform::LogSeverity::Warning));
    // 318 / 64 = 4.97 s. The four frames further down bring it to 322 / 64 = 5.03 s, just past the
    // end of the rest.
    engine.RunFrames(318);  // just short of 5 s
    Publish(20);
    EXPECT_EQ(events.criticalFramerates.size(), 1u);
    engine.RunFrames(4);
    Publish(30);  // not below the limit
    EXPECT_EQ(events.criticalFramerates.size(), 1u);
    Publish(29);
    EXPECT_EQ(events.criticalFramerates, (std::vector<int>{25, 29}));
}

TEST_F(CriticalFramerateTest, FastOrFrozenTimeNeverCountsAndFrozenTimeDoesNotRest) {
    Time::SetScale(2);
    // Dropped because of the doubled speed. It must not start a rest either, since the same rate
    // at normal speed is reported straight afterwards.
    Publish(10);
    EXPECT_TRUE(events.criticalFramerates.empty());
    Time::SetScale(1);
    Publish(10);
    ASSERT_EQ(events.criticalFramerates.size(), 1u);
    Time::SetScale(0);
    // At scale 1 these frames would last 9.4 s, well beyond the rest; at scale 0 they add no game
    // time.
    engine.RunFrames(600);
    Time::SetScale(1);
    Publish(10);
    EXPECT_EQ(events.criticalFramerates.size(), 1u) << "the rest waits in game time";
}

TEST_F(CriticalFramerateTest, EveryPartIsNeededAndAReleaseBuildLogsNothing) {
    RecordingEventManager other;
    // Each pass leaves out one of the three parts and expects the same error.
    for (int missing = 0; missing < 3; ++missing) {
        CriticalFramerateEventSenderImpl s;
        try {
            s.Init(missing == 0 ? nullptr : &other, missing == 1 ? nullptr : &launcher, missing == 2 ? nullptr : &monitor, 30,
                   false);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Object is null");
        }
    }
    // A monitor of its own keeps the fixture's sender, which listens to `monitor` and does log,
    // out of this check.
    FpsManagerBehavior& own = Platform::SceneObject::Create("Own").AddComponent<FpsManagerBehavior>();
    CriticalFramerateEventSenderImpl quiet;
    quiet.Init(&other, &launcher, &own, 30, true);
    log.Sink().Clear();
    own.FpsEvent.Invoke(5);
    // The release flag silences the log line but not the event.
    EXPECT_EQ(other.criticalFramerates, (std::vector<int>{5}));
    EXPECT_FALSE(log->Contains("[Template] Critical fps reached: 5"));
}

TEST(FPSCounter, ShowsTwoDigitsAtLeastAndItsShareOfTheTarget) {
    EXPECT_EQ(FPSCounter::Format(7), "07");
    EXPECT_EQ(FPSCounter::Format(60), "60");
    EXPECT_EQ(FPSCounter::Format(120), "120");
    EXPECT_FLOAT_EQ(FPSCounter::GradientTime(30, 60), 0.5f);
    // A target of 0 gives the same share as a target of 60, with no division by zero.
    EXPECT_FLOAT_EQ(FPSCounter::GradientTime(30, 0), 0.5f);
    // The share is not capped at 1: a rate above the target gives more.
    EXPECT_FLOAT_EQ(FPSCounter::GradientTime(45, 30), 1.5f);
}

TEST(MemoryUsage, ShowsTheShareInUseWithOneDecimal) {
    // 5.27 of 100 rounds to 5.3, and the whole part is padded to two digits.
    EXPECT_EQ(MemoryUsage::Format(MemoryUsage::Share({5.27, 100})), "05.3 %");
    EXPECT_EQ(MemoryUsage::Format(MemoryUsage::Share({100, 100})), "100.0 %");
    // A total of 0 counts as nothing in use, again without dividing by zero.
    EXPECT_EQ(MemoryUsage::Format(MemoryUsage::Share({1, 0})), "00.0 %");
}

}  // namespace
}  // namespace Core
