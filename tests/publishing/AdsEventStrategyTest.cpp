// When an advert chance is reported: rewarded ones always, interstitial ones 30 s of game time
// after the last report.
#include "publishing/ads/AdsEventStrategyImpl.h"

#include <gtest/gtest.h>

#include "publishing/support/RecordingEventManager.h"

namespace ScriptsCore::Tools::Events {
namespace {

using AdType = AdsEventStrategyImpl::AdType;

// Feeds seconds by hand into the strategy that decides whether an advert chance reaches the event
// manager, and counts the reports in a recording manager. UpdateTime adds to the accumulated time,
// SendAdEventIfAppropriate weighs it for an interstitial, and a report sets it back to 0. The
// event manager is required: the constructor throws when it is null.
TEST(AdsEventStrategy, AnInterstitialWaitsThirtySecondsAfterTheLastReport) {
    Testing::RecordingEventManager events;
    AdsEventStrategyImpl strategy(&events);
    strategy.UpdateTime(29.9f);
    strategy.SendAdEventIfAppropriate(AdType::Interstitial);
    EXPECT_EQ(events.adChances, 0);
    EXPECT_FLOAT_EQ(strategy.AccumulatedTime(), 29.9f) << "a refused chance keeps the time";
    strategy.UpdateTime(0.1f);
    EXPECT_FLOAT_EQ(strategy.AccumulatedTime(), 30.0f);
    strategy.SendAdEventIfAppropriate(AdType::Interstitial);
    EXPECT_EQ(events.adChances, 1);
    EXPECT_EQ(strategy.AccumulatedTime(), 0.0f);
    strategy.SendAdEventIfAppropriate(AdType::Interstitial);
    EXPECT_EQ(events.adChances, 1);
}

TEST(AdsEventStrategy, ARewardedAdvertAlwaysReportsAndRestartsTheInterval) {
    Testing::RecordingEventManager events;
    AdsEventStrategyImpl strategy(&events);
    strategy.UpdateTime(31);
    strategy.SendAdEventIfAppropriate(AdType::Interstitial);
    strategy.UpdateTime(1);
    strategy.SendAdEventIfAppropriate(AdType::Rewarded);
    EXPECT_EQ(events.adChances, 2);
    // Counted from the interstitial report, 1 + 29.5 = 30.5 s would be enough. The refusal below
    // therefore shows that the rewarded report in between set the time back to 0.
    strategy.UpdateTime(29.5f);
    strategy.SendAdEventIfAppropriate(AdType::Interstitial);
    EXPECT_EQ(events.adChances, 2);
    strategy.SendAdEventIfAppropriate(static_cast<AdType>(5));
    EXPECT_EQ(events.adChances, 2) << "an unknown kind never reports";
    EXPECT_FLOAT_EQ(strategy.AccumulatedTime(), 29.5f);
}

TEST(AdsEventStrategy, NeedsAnEventManager) {
    try {
        AdsEventStrategyImpl strategy(nullptr);
        // Reached only when the constructor does not throw; an exception of another type passes
        // the catch and fails the test as well.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Object is null");
    }
}

}  // namespace
}  // namespace ScriptsCore::Tools::Events
