/*
 * Paces frames against one running deadline: Delay works out the wait and moves the deadline on,
 * and Wait sleeps for it, so each frame must ask once.
 */
#include "app/FramePacer.h"

#include <thread>

namespace LawnCrew {

namespace {
// Enough for a late wake-up of the system's sleep, far less than any display's period.
constexpr std::chrono::microseconds kVsyncSlack{2000};
}  // namespace

FramePacer::FramePacer(Clock::duration period, Clock::duration slack)
    : _period(period), _seconds(std::chrono::duration<double>(period).count()), _slack(slack) {}

// The seconds come from the rate itself, not from the period, which is cut to whole clock ticks.
FramePacer::FramePacer(double rate, Clock::duration slack)
    : _period(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate))),
      _seconds(1.0 / rate),
      _slack(slack) {}

FramePacer FramePacer::ForDisplay(int refreshHz, bool vsync) {
    const bool paced = vsync && refreshHz > 0;
    const double rate = paced ? refreshHz : kFallbackRate;
    return FramePacer(rate, paced ? Clock::duration(kVsyncSlack) : Clock::duration::zero());
}

FramePacer::Clock::duration FramePacer::Delay(Clock::time_point now) {
    if (!_started) {
        _started = true;
        _next = now + _period;
        return Clock::duration::zero();
    }
    // At 60 Hz with 2 ms slack, a frame ending 5 ms into its period waits about 9.7 ms. A late
    // frame gets a negative delay, returned as zero.
    const Clock::duration delay = _next - _slack - now;
    _next += _period;
    if (_next < now) _next = now + _period;
    return delay > Clock::duration::zero() ? delay : Clock::duration::zero();
}

void FramePacer::Wait() {
    const Clock::duration d = Delay(Clock::now());
    if (d > Clock::duration::zero()) std::this_thread::sleep_for(d);
}

}  // namespace LawnCrew
