// The analytics wrapper's parameters: names, values and the order events collect them in.
#include "publishing/analytics/Analytics.h"

#include <gtest/gtest.h>

#include "frame/support/CoreSceneFixture.h"
#include "platform/app/Application.h"

namespace Core::Testing {
namespace {

// Checks, as JSON, the parameters the analytics wrapper collects for its events. Params reads them
// through the static AllEventInfos, so it needs no wrapper instance. The milestone and tutorial
// calls begin a new set, and the AddParam calls append to it in call order. The tests fix the
// gamestats beforehand, because the wrapper takes times and counts from them.
class AnalyticsTest : public CoreSceneFixture {
protected:
    void SetUp() override {
        Build();
        LoadToEnd();
    }
    Analytics& Wrapper() { return *core->AnalyticsManager; }
    static std::string Params() { return Analytics::AllEventInfos().ToJson(); }
};

TEST_F(AnalyticsTest, AMilestoneCarriesItsStepAndTheWholeSecondsPlayed) {
    Stat(EnumGamestatTypeStd::TimePlayedSecs).SetValueCurrentForced(0);
    // The fraction is cut and not rounded, so 95.7 s is sent as 95 and not as 96.
    Stat(EnumGamestatTypeStd::TimePlayedSecs).SetValueCumulated(95.7f);
    Wrapper().AddCustomEventMilestone(EnumMilestoneStep::FirstInteraction);
    EXPECT_EQ(Params(), R"({"MilestoneStep":"FirstInteraction","TimePlayed":95})");
    // This form carries the build version in place of the time played, and nothing of the
    // milestone before it remains.
    Wrapper().AddCustomEventMilestoneStatic(EnumMilestoneStep::FirstLaunchLoading);
    EXPECT_EQ(Params(),
              R"({"MilestoneStep":"FirstLaunchLoading","BuildVersion":")" + Platform::Application::Current().version() + "\"}");
    Wrapper().AddCustomEventTutorialPopupShown(EnumTutorialScreen::None);
    EXPECT_EQ(Params(), R"({"TutoScreen":"None","TimePlayed":95})");
}

TEST_F(AnalyticsTest, ParametersAddUpUntilAnEventStartsAfresh) {
    Stat(EnumGamestatTypeStd::TimePlayedSecs).SetValueCurrentForced(0.5f);
    Stat(EnumGamestatTypeStd::TimePlayedSecs).SetValueCumulated(7);
    // One death in this game and three before it add up to the 4.0 expected under NbGames.
    Stat(EnumGamestatTypeStd::Death).SetValueCurrentForced(1);
    Stat(EnumGamestatTypeStd::Death).SetValueCumulated(3);
    Stat(EnumGamestatTypeStd::Distance).SetValueCurrentForced(0);
    Stat(EnumGamestatTypeStd::Distance).SetValueCumulated(12.5f);
    Wrapper().AddCustomEventTutorialPopupFinished(EnumTutorialScreen::None);
    Wrapper().AddParamNbGames();
    Wrapper().AddParamDistTotal();
    Wrapper().AddParamValue(0.5f);
    Wrapper().AddParamLastOffer(Analytics::EnumAnalyticsMessages::TutorialDone);
    // "NbGames" is the death count (this game's and before), as the wrapper always sent it.
    EXPECT_EQ(Params(),
              R"({"TutoScreen":"None","TimePlayed":7,"NbGames":4.0,"DistTotal":12.5,"Value":0.5,"LastOffer":"TutorialDone"})");
    // Value already holds the 0.5 from above, so a second one throws instead of replacing it.
    EXPECT_THROW(Wrapper().AddParamValue(1), std::invalid_argument) << "a parameter is there once";
    // These two calls have no expectation of their own; they fail the test only by throwing.
    Wrapper().AddCustomEvent(Analytics::EnumAnalyticsMessages::MileStone);
    Wrapper().AddCustomEventStatic(Analytics::EnumAnalyticsMessages::MileStone);
}

}  // namespace
}  // namespace Core::Testing
