// The window's pace: each frame waits for the deadline one period after the previous one, a frame
// that ran long waits less or not at all, and a run far behind starts again from now.
#include <gtest/gtest.h>

#include <chrono>

#include "app/FramePacer.h"

namespace {

using LawnCrew::FramePacer;
using std::chrono::milliseconds;

TEST(FramePacer, WaitsForEachDeadlineAndNeverRushesToCatchUp) {
    struct Step {
        int endMs;    // when the frame ended, from the first frame's end
        int delayMs;  // the wait the pacer asks for
    };
    // A 10 ms period: deadlines at 10, 20, 30…
    const Step steps[] = {
        {0, 0},    // the first frame sets the deadlines going
        {4, 6},    // waits for 10
        {10, 10},  // for 20
        {25, 5},   // ran 5 ms into its period: waits for 30 only
        {30, 10},  // for 40
        {75, 0},   // far behind (50, 60 and 70 missed): no wait, the deadlines start again from here
        {80, 5},   // for 85
        {85, 10},  // for 95
    };
    FramePacer pacer(milliseconds(10), milliseconds(0));
    const auto t0 = FramePacer::Clock::time_point{} + std::chrono::hours(1);
    for (const Step& s : steps)
        EXPECT_EQ(pacer.Delay(t0 + milliseconds(s.endMs)), milliseconds(s.delayMs)) << "frame ending at " << s.endMs;
}

TEST(FramePacer, FollowsTheDisplayWithVsyncAndHoldsSixtyWithout) {
    using std::chrono::duration_cast;
    using std::chrono::microseconds;
    EXPECT_EQ(duration_cast<microseconds>(FramePacer::ForDisplay(144, true).Period()).count(), 6944);
    EXPECT_EQ(duration_cast<microseconds>(FramePacer::ForDisplay(144, false).Period()).count(), 16666);
    EXPECT_EQ(duration_cast<microseconds>(FramePacer::ForDisplay(0, true).Period()).count(), 16666);
    // Play moves on by exactly the headless run's step, not by the clock's rounded period.
    EXPECT_EQ(FramePacer::ForDisplay(0, false).PeriodSeconds(), 1.0 / 60);
    // With vsync the swap waits: the pacer stops short of the deadline, and a swap that waited
    // (the frame ends a period after the last) costs nothing more.
    FramePacer paced = FramePacer::ForDisplay(100, true);
    const auto t0 = FramePacer::Clock::time_point{} + std::chrono::hours(1);
    paced.Delay(t0);
    EXPECT_EQ(paced.Delay(t0 + milliseconds(10)), milliseconds(0));
    EXPECT_EQ(paced.Delay(t0 + milliseconds(11)), milliseconds(7));  // a swap that did not wait
}

}  // namespace
