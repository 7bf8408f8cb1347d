/*
 * Fills the one static dictionary that all wrappers share. An AddCustomEvent method defined here
 * empties it and then calls AddParam methods, each adding one named value. Whatever was prepared
 * before is lost at that point, so read AllEventInfos before preparing the next event.
 */
#include "publishing/analytics/Analytics.h"

#include <cmath>
#include <stdexcept>

#include "data/InfoGamestat.h"
#include "platform/app/Application.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {
constexpr std::string_view kMilestoneStep = "MilestoneStep";
constexpr std::string_view kTimePlayed = "TimePlayed";
constexpr std::string_view kBuildVersion = "BuildVersion";
constexpr std::string_view kTutoScreen = "TutoScreen";
constexpr std::string_view kNbGames = "NbGames";
constexpr std::string_view kDistTotal = "DistTotal";
constexpr std::string_view kValue = "Value";
constexpr std::string_view kLastOffer = "LastOffer";
}  // namespace

void Analytics::AddParamMilestoneStep(EnumMilestoneStep step) { allEventInfos.Add(kMilestoneStep, EnumName(step)); }

// Whole seconds, rounded down: 59.9 is stored as 59. The check comes before the add, so a call
// without Init leaves the dictionary as it was.
void Analytics::AddParamTimePlayedTotalSecs() {
    if (!_game) throw std::logic_error("[Analytics] Init was not called");
    allEventInfos.Add(kTimePlayed, static_cast<int>(std::floor(_game->TimePlayedTotalSecs())));
}

void Analytics::AddParamBuildVersion() { allEventInfos.Add(kBuildVersion, Platform::Application::Current().version()); }

void Analytics::AddParamTutoPopup(EnumTutorialScreen tutoScreen) { allEventInfos.Add(kTutoScreen, EnumName(tutoScreen)); }

// The death count, under this name since the first version of the wrapper.
void Analytics::AddParamNbGames() { allEventInfos.Add(kNbGames, InfoGamestat::GetValueCumulated(EnumGamestatTypeStd::Death)); }

void Analytics::AddParamDistTotal() {
    allEventInfos.Add(kDistTotal, InfoGamestat::GetValueCumulated(EnumGamestatTypeStd::Distance));
}

void Analytics::AddParamValue(float val) { allEventInfos.Add(kValue, val); }

void Analytics::AddParamLastOffer(EnumAnalyticsMessages lastOffer) { allEventInfos.Add(kLastOffer, EnumName(lastOffer)); }

// Clearing comes first because adding a name that is already there throws; preparing two
// milestones in a row would otherwise fail on the second. Init must have run, for the time played.
void Analytics::AddCustomEventMilestone(EnumMilestoneStep milestoneStep) {
    allEventInfos.Clear();
    AddParamMilestoneStep(milestoneStep);
    AddParamTimePlayedTotalSecs();
}

// Carries the build version in place of the time played, so it needs no game and works before
// Init.
void Analytics::AddCustomEventMilestoneStatic(EnumMilestoneStep milestoneStep) {
    allEventInfos.Clear();
    AddParamMilestoneStep(milestoneStep);
    AddParamBuildVersion();
}

void Analytics::AddCustomEventTutorialPopupShown(EnumTutorialScreen tutoScreen) {
    allEventInfos.Clear();
    AddParamTutoPopup(tutoScreen);
    AddParamTimePlayedTotalSecs();
}

// Stores the same two names as the shown event; the time played is read at the moment of this
// call.
void Analytics::AddCustomEventTutorialPopupFinished(EnumTutorialScreen tutoScreen) {
    allEventInfos.Clear();
    AddParamTutoPopup(tutoScreen);
    AddParamTimePlayedTotalSecs();
}

}  // namespace Core
