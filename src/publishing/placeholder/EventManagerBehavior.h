#pragma once
// Stand-in for the game event manager until the publishing layer lands: it logs every event it
// is asked to send and keeps their names for tests.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "publishing/placeholder/EventManager.h"

namespace ScriptsCore::Tools::Events {

class EventManagerBehavior : public Platform::Component, public EventManager {
public:
    void Init(Core::CoreGameManager& coreGameManager, bool isRelease) override;
    void EnableTrackingTransparency(bool enable) override;
    void SendApplicationStartEvent(int maxLevel) override;
    void SendStartLevelEvent(int levelMaxObstacle, int levelMaxBonus) override;
    void SendEndLevelEvent(bool win) override;
    void SendFinishAllLevelsEvent() override;
    void SendLevelProgressChangeEvent() override;
    void SendLevelScoreChangeEvent() override;
    void SendCriticalFramerateEvent(int fps) override;
    void SendAdCouldBeDisplayedEvent() override;

    // "application_start 10", "end_level True"... in the order asked (the latest ones in a long run).
    const std::vector<std::string>& Sent() const { return _sent; }

private:
    void Note(std::string what);
    void RequireInit() const;

    Core::CoreGameManager* _coreGameManager = nullptr;
    bool _isRelease = false;
    bool _init = false;
    static constexpr size_t kKeptEvents = 1000;
    std::vector<std::string> _sent;
};

}  // namespace ScriptsCore::Tools::Events
