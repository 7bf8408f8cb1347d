/*
 * Stands in for the event manager when a test wants to see what a service reports, without sending
 * anything. The service calls it through the EventManager interface, and the test then reads the
 * public members directly. All other events are accepted and dropped.
 */
#pragma once
// An event manager that only notes the frame-rate and advert events it is asked for, for the
// services that call it.
#include <string>
#include <vector>

#include "publishing/manager/EventManager.h"

namespace ScriptsCore::Tools::Events::Testing {

// Nothing clears the records, so a test that needs a fresh count makes a new object. There is no
// locking either: calls and reads belong on one thread.
class RecordingEventManager : public EventManager {
public:
    // Kept in call order with repeats.
    std::vector<int> criticalFramerates;
    int adChances = 0;

    void SendCriticalFramerateEvent(int fps) override { criticalFramerates.push_back(fps); }
    void SendAdCouldBeDisplayedEvent() override { ++adChances; }

    void Init(Core::ICoreGame&, bool) override {}
    std::string GetInstallationId() override { return {}; }
    void EnableTrackingTransparency(bool) override {}
    void SendApplicationStartEvent(int) override {}
    void SendStartLevelEvent(int, int) override {}
    void SendEndLevelEvent(bool) override {}
    void SendFinishAllLevelsEvent() override {}
    void SendLevelProgressChangeEvent() override {}
    void SendLevelScoreChangeEvent() override {}
    void SendPerfectActionEvent(std::string_view) override {}
    void SendEnterMenuEvent(std::string_view) override {}
    void SendExitMenuEvent(std::string_view) override {}
    void SendUiButtonClicked(std::string_view, std::string_view) override {}
    void SendSoftCurrencySpentEvent(int, int, std::string_view, std::string_view) override {}
    void SendHardCurrencySpentEvent(int, int, std::string_view, std::string_view) override {}
    void SendGenericActionEvent(std::string_view, const EventDictionary*) override {}
};

}  // namespace ScriptsCore::Tools::Events::Testing
