#pragma once
// Measures a smoothed frame rate once per frame from Init on: the mean of the latest 19 per-frame
// rates (1 / the scaled frame time), published from the 20th frame on. Game time is measured, so
// a time scale of 2 halves the rate and a frozen clock makes it huge.
#include <vector>

#include "platform/scene/Component.h"
#include "publishing/monitors/FpsManager.h"
#include "utils/CallbackList.h"

namespace Core {

class FpsManagerBehavior : public Platform::Component, public FpsManager {
public:
    static constexpr int NbFrameToComputeFps = 20;

    int SubscribeFpsEvent(std::function<void(int)> handler) override { return FpsEvent.Add(std::move(handler)); }
    void UnsubscribeFpsEvent(int id) override { FpsEvent.Remove(id); }
    void Init() override { _init = true; }
    int GetFps() const override { return _currentFps; }
    bool IsInit() const { return _init; }

    CallbackList<int> FpsEvent;

    // The rate of the latest 19 frames: the sum of their rates truncated toward zero (saturating),
    // divided by their count.
    static int Average(const std::vector<float>& rates);

protected:
    void OnFrame() override;

private:
    bool _init = false;
    std::vector<float> _lastPeriodFramerate;
    int _currentFps = 0;
};

}  // namespace Core
