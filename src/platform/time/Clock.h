#pragma once
// Where frame times come from: the system clock in a window, a virtual clock headless so that
// a run is exactly repeatable.
#include <chrono>

namespace Platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;  // seconds since the clock started
    // Called once per frame before Now(); a virtual clock advances by one frame here.
    virtual void BeginFrame(int /*targetFrameRate*/) {}
};

class VirtualClock : public Clock {
public:
    // With a step of 0 the clock advances by 1 / target frame rate each frame.
    explicit VirtualClock(double frameStep = 0) : _step(frameStep) {}
    double Now() override { return _now; }
    void BeginFrame(int targetFrameRate) override {
        _now += _step > 0 ? _step : 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
    }
    void SetFrameStep(double step) { _step = step; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _step;
    double _now = 0;
};

class SystemClock : public Clock {
public:
    SystemClock() : _start(std::chrono::steady_clock::now()) {}
    double Now() override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

private:
    std::chrono::steady_clock::time_point _start;
};

}  // namespace Platform
