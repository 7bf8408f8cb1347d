#pragma once
// Stand-in for the advert strategy until the publishing layer lands: it accumulates game time
// and logs each request; it sends nothing yet.
#include "publishing/placeholder/AdsEventStrategy.h"

namespace ScriptsCore::Tools::Events {

class EventManager;

class AdsEventStrategyImpl : public AdsEventStrategy {
public:
    using AdType = AdsEventStrategy::AdType;
    explicit AdsEventStrategyImpl(EventManager* eventManager);
    void SendAdEventIfAppropriate(AdType adType) override;
    void UpdateTime(float timeInSec) override { _currentAccumulatedTime += timeInSec; }  // per frame: not logged
    float AccumulatedTime() const { return _currentAccumulatedTime; }

private:
    EventManager* _eventManager;
    float _currentAccumulatedTime = 0;
};

}  // namespace ScriptsCore::Tools::Events
