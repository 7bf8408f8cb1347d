/*
 * Each frame after Init pushes one rate into a window; once that is full, OnFrame drops the
 * oldest, averages the rest and passes the mean to the subscribers.
 */
#include "publishing/monitors/FpsManagerBehavior.h"

#include <cmath>
#include <limits>

#include "platform/time/Time.h"

namespace Core {

int FpsManagerBehavior::Average(const std::vector<float>& rates) {
    float sum = 0;
    for (float r : rates) sum += r;
    // A frame with no time (a frozen clock) is an infinite rate: the sum saturates.
    constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max());
    // Converting NaN or an out-of-range float to int is undefined, so both are replaced first.
    const int total = std::isnan(sum) ? 0 : sum >= kMax ? std::numeric_limits<int>::max() : static_cast<int>(sum);
    return rates.empty() ? 0 : total / static_cast<int>(rates.size());
}

void FpsManagerBehavior::OnFrame() {
    if (!_init) return;
    const float dt = Platform::Time::frameDelta();
    _lastPeriodFramerate.push_back(dt > 0 ? 1.0f / dt : std::numeric_limits<float>::infinity());
    if (static_cast<int>(_lastPeriodFramerate.size()) < NbFrameToComputeFps) return;
    // The push made 20 and this leaves 19, so the next push reaches 20 again and publishes too.
    _lastPeriodFramerate.erase(_lastPeriodFramerate.begin());
    _currentFps = Average(_lastPeriodFramerate);
    FpsEvent.Invoke(_currentFps);
}

}  // namespace Core
