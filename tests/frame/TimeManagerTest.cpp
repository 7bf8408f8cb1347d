// Time scale, fixed step and time warps.
#include <gtest/gtest.h>

#include "frame/TimeManager.h"
#include "frame/support/CoreSceneFixture.h"
#include "platform/time/Time.h"

namespace Core::Testing {
namespace {

using Platform::Time;

class TimeManagerTest : public CoreSceneFixture {
protected:
    // The order matters: Build sets `core`, LoadToEnd steps it through start-up, and only then is
    // the manager's pointer taken for the tests.
    void SetUp() override {
        Build();
        LoadToEnd();
        time = core->TimeManager.Get();
    }
    static TimewarpSettings Warp(float duration, float scale, bool inGame = true) {
        TimewarpSettings w;
        w.DurationTimewarp = duration;
        // The curve ignores its argument, so the scale is constant for the whole warp. The scale
        // is captured by value because the settings outlive this call.
        w.TimeScaleSinceStartWarp = [scale](float) { return scale; };
        w.IsInGame = inGame;
        return w;
    }
    TimeManager* time = nullptr;
};

TEST_F(TimeManagerTest, WarpsWithoutDurationOrSwitchedOffDoNotStart) {
    // Zero duration, negative duration, and a valid duration with IsInGame off: each alone must
    // block the start.
    for (const TimewarpSettings& w : {Warp(0, 0.2f), Warp(-1, 0.2f), Warp(2, 0.2f, false)}) {
        time->StartTimeWarp(w);
        EXPECT_FALSE(time->IsTimeWarping());
    }
}

TEST_F(TimeManagerTest, AWarpRunsItsCurveForItsRealDurationThenNormalTimeReturns) {
    // Read before the warp starts, since the warp scales the fixed step as well.
    const float fixedInit = Time::fixedStep();
    time->StartTimeWarp(Warp(2, 0.2f));
    ASSERT_TRUE(time->IsTimeWarping());
    engine.RunFrames(110);  // a little under 2 real seconds
    EXPECT_FLOAT_EQ(Time::scale(), 0.2f);
    EXPECT_FLOAT_EQ(Time::fixedStep(), fixedInit * 0.2f);
    // At 60 frames a second, 125 frames are about 2.08 real seconds, just past the duration.
    // Counted on the scaled clock they would be only about 0.42.
    engine.RunFrames(15);
    EXPECT_FALSE(time->IsTimeWarping());
    EXPECT_EQ(Time::scale(), 1.0f);
    EXPECT_EQ(Time::fixedStep(), fixedInit);
}

TEST_F(TimeManagerTest, ACurveBelowZeroGivesAStoppedClockThatStillEndsOnTime) {
    time->StartTimeWarp(Warp(1, -3));
    engine.RunFrames(3);
    EXPECT_EQ(Time::scale(), 0.0f);
    // The scale of -3 is held at 0, so scaled time stands still; 63 frames are 1.05 real seconds,
    // enough to end the warp.
    engine.RunFrames(60);
    EXPECT_FALSE(time->IsTimeWarping());
    EXPECT_EQ(Time::scale(), 1.0f);
}

TEST_F(TimeManagerTest, AWarpFreezesWhileTheGameIsNotRunning) {
    time->StartTimeWarp(Warp(1, 0.5f));
    engine.RunFrames(3);
    core->TogglePause(true, false);
    // Two seconds of pause, twice the warp's duration, must not use any of it up.
    engine.RunFrames(120);
    EXPECT_TRUE(time->IsTimeWarping());
    EXPECT_FLOAT_EQ(Time::scale(), 0.5f);
    core->TogglePause(false, false);
    engine.RunFrames(60);
    EXPECT_FALSE(time->IsTimeWarping());
}

TEST_F(TimeManagerTest, ANewGameEndsTheWarp) {
    time->StartTimeWarp(Warp(5, 0.3f));
    engine.RunFrames(3);
    core->OnNewGame();
    EXPECT_FALSE(time->IsTimeWarping());
    EXPECT_EQ(Time::scale(), 1.0f);
}

TEST_F(TimeManagerTest, TheFixedStepFollowsADirectTimeScale) {
    const float fixedInit = time->FixedDTInit();
    time->ChangeTimeScaleTo(0.5f);
    EXPECT_FLOAT_EQ(Time::fixedStep(), fixedInit / 2);
    EXPECT_FLOAT_EQ(Time::scale(), 0.5f);
}

}  // namespace
}  // namespace Core::Testing
