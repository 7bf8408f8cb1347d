#pragma once
// The game's analytics events: the operations the frame and the other stand-ins call so far.
#include <string_view>

namespace Core {
class CoreGameManager;
}

namespace ScriptsCore::Tools::Events {

class EventManager {
public:
    virtual ~EventManager() = default;
    virtual void Init(Core::CoreGameManager& coreGameManager, bool isRelease) = 0;
    virtual void EnableTrackingTransparency(bool enable) = 0;
    virtual void SendApplicationStartEvent(int maxLevel) = 0;
    virtual void SendStartLevelEvent(int levelMaxObstacle, int levelMaxBonus) = 0;
    virtual void SendEndLevelEvent(bool win) = 0;
    virtual void SendFinishAllLevelsEvent() = 0;
    virtual void SendLevelProgressChangeEvent() = 0;
    virtual void SendLevelScoreChangeEvent() = 0;
    virtual void SendCriticalFramerateEvent(int fps) = 0;
    virtual void SendAdCouldBeDisplayedEvent() = 0;
};

}  // namespace ScriptsCore::Tools::Events
