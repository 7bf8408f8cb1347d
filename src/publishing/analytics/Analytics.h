#pragma once
// The framework's collector of named parameters for the analytics service's custom events. The
// parameters are collected and kept; this game sends none of them.
#include "platform/scene/Component.h"
#include "publishing/analytics/AnalyticsEnums.h"
#include "publishing/json/EventDictionary.h"

namespace Core {

class ICoreGame;

class Analytics : public Platform::Component {
public:
    enum class EnumAnalyticsMessages { None = 0, MileStone = 1, TutorialShown = 2, TutorialDone = 3 };

    void Init(ICoreGame& game_) { _game = &game_; }

    // Each adds one parameter; a parameter already there fails (std::invalid_argument).
    void AddParamMilestoneStep(EnumMilestoneStep step);
    void AddParamTimePlayedTotalSecs();
    void AddParamBuildVersion();
    void AddParamTutoPopup(EnumTutorialScreen tutoScreen);
    void AddParamNbGames();
    void AddParamDistTotal();
    void AddParamValue(float val);
    void AddParamLastOffer(EnumAnalyticsMessages lastOffer);

    // Each starts from no parameters.
    void AddCustomEventMilestone(EnumMilestoneStep milestoneStep);
    void AddCustomEventMilestoneStatic(EnumMilestoneStep milestoneStep);
    void AddCustomEventTutorialPopupShown(EnumTutorialScreen tutoScreen);
    void AddCustomEventTutorialPopupFinished(EnumTutorialScreen tutoScreen);
    void AddCustomEvent(EnumAnalyticsMessages) {}
    void AddCustomEventStatic(EnumAnalyticsMessages) {}

    // Shared by every wrapper: the parameters of the event being prepared.
    static const ScriptsCore::Tools::Events::EventDictionary& AllEventInfos() { return allEventInfos; }

    EnumAnalyticsMessages lastIAPOffer = EnumAnalyticsMessages::None;

private:
    static inline ScriptsCore::Tools::Events::EventDictionary allEventInfos;
    ICoreGame* _game = nullptr;
};

template <>
struct EnumInfo<Analytics::EnumAnalyticsMessages> {
    static constexpr std::array<std::string_view, 4> names{"None", "MileStone", "TutorialShown", "TutorialDone"};
};

}  // namespace Core
