#pragma once
// A time warp: a time-scale curve over a fixed duration of real time.
#include <functional>

#include "data/BaseDataSettings.h"

namespace Core {

class TimewarpSettings : public BaseDataSettings {
public:
    float DurationTimewarp = 0;  // seconds of real (unscaled) time
    // Time scale as a function of the warp's normalized time 0..1.
    std::function<float(float)> TimeScaleSinceStartWarp;
};

}  // namespace Core
