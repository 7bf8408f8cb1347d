#pragma once
// A rewarded advert chance is always reported; an interstitial one only once 30 s of game time
// have passed since the last report. Each report restarts the interval.
#include "publishing/ads/AdsEventStrategy.h"

namespace ScriptsCore::Tools::Events {

class EventManager;

class AdsEventStrategyImpl : public AdsEventStrategy {
public:
    using AdType = AdsEventStrategy::AdType;
    static constexpr float MIN_TIME_BEFORE_DISPLAYING_ADS = 30;

    // Fails with "Object is null" without an event manager.
    explicit AdsEventStrategyImpl(EventManager* eventManager);
    void SendAdEventIfAppropriate(AdType adType) override;
    void UpdateTime(float timeInSec) override { _currentAccumulatedTime += timeInSec; }
    float AccumulatedTime() const { return _currentAccumulatedTime; }

private:
    EventManager* _eventManager;
    float _currentAccumulatedTime = 0;
};

}  // namespace ScriptsCore::Tools::Events
