/*
 * Turns accumulated game time and the kind of advert into a yes or no, then has the event manager
 * send the event.
 */
#include "publishing/ads/AdsEventStrategyImpl.h"

#include "publishing/manager/EventManager.h"
#include "publishing/utils/Precondition.h"

namespace ScriptsCore::Tools::Events {

namespace {
EventManager* Checked(EventManager* eventManager) {
    PEL::Core::Utils::Precondition::CheckNotNull(eventManager);
    return eventManager;
}
}  // namespace

AdsEventStrategyImpl::AdsEventStrategyImpl(EventManager* eventManager) : _eventManager(Checked(eventManager)) {}

void AdsEventStrategyImpl::SendAdEventIfAppropriate(AdType adType) {
    const bool report = adType == AdType::Rewarded ||
                        (adType == AdType::Interstitial && _currentAccumulatedTime >= MIN_TIME_BEFORE_DISPLAYING_ADS);
    if (!report) return;
    // A rewarded report empties the interval too: an interstitial chance 29 s after it stays
    // silent, one at 30 s goes out.
    _currentAccumulatedTime = 0;
    _eventManager->SendAdCouldBeDisplayedEvent();
}

}  // namespace ScriptsCore::Tools::Events
