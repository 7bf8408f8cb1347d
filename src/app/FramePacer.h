#pragma once
// Holds a window's frames to a steady period: the display's refresh where the swap waits for it
// (vsync), 60 a second where nothing does. Deadlines follow each other by one period, so a frame
// that ran short waits for the next; a run that falls more than a period behind starts counting
// again from now instead of rushing to catch up.
#include <chrono>

namespace LawnCrew {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kFallbackRate = 60;

    // `slack`: how early before a deadline waiting stops. With vsync the swap itself waits, and
    // the pacer only catches a swap that returned at once.
    FramePacer(Clock::duration period, Clock::duration slack);
    FramePacer(double rate, Clock::duration slack);
    // The display's refresh (Hz, 0 when unknown) and whether its swap waits for it.
    static FramePacer ForDisplay(int refreshHz, bool vsync);

    Clock::duration Period() const { return _period; }
    // One period in seconds, exactly 1 / rate (the clock's step: at 60 the headless run's).
    double PeriodSeconds() const { return _seconds; }
    // How long to wait at `now`, the end of a frame, before the next; books the next deadline.
    Clock::duration Delay(Clock::time_point now);
    // Sleeps for Delay(now).
    void Wait();

private:
    Clock::duration _period;
    double _seconds;
    Clock::duration _slack;
    bool _started = false;
    Clock::time_point _next;
};

}  // namespace LawnCrew
