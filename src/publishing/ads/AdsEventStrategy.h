#pragma once
// Decides when the event saying that an advert could be shown is sent.
namespace ScriptsCore::Tools::Events {

class AdsEventStrategy {
public:
    enum class AdType { Interstitial = 0, Rewarded = 1 };
    virtual ~AdsEventStrategy() = default;
    virtual void SendAdEventIfAppropriate(AdType adType) = 0;
    virtual void UpdateTime(float timeInSec) = 0;
};

}  // namespace ScriptsCore::Tools::Events
