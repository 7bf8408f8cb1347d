/*
 * Declares the abstract interface through which game code reports events, so that callers do not
 * depend on how an event is built or delivered. Init supplies the game object and comes before the
 * operations that read from it.
 */
#pragma once
// The game's analytics: one operation per kind of game event.
#include <string>
#include <string_view>

namespace Core {
class ICoreGame;
}

namespace ScriptsCore::Tools::Events {

// A forward declaration is enough here, as the map is passed by pointer.
class EventDictionary;

class EventManager {
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~EventManager() = default;
    virtual void Init(Core::ICoreGame& coreGameManager, bool isRelease) = 0;
    virtual std::string GetInstallationId() = 0;
    virtual void EnableTrackingTransparency(bool enable) = 0;
    virtual void SendApplicationStartEvent(int maxLevel) = 0;
    virtual void SendStartLevelEvent(int levelMaxObstacle, int levelMaxBonus) = 0;
    virtual void SendEndLevelEvent(bool win) = 0;
    virtual void SendFinishAllLevelsEvent() = 0;
    virtual void SendLevelProgressChangeEvent() = 0;
    virtual void SendLevelScoreChangeEvent() = 0;
    virtual void SendCriticalFramerateEvent(int fps) = 0;
    virtual void SendPerfectActionEvent(std::string_view action) = 0;
    virtual void SendEnterMenuEvent(std::string_view menuName) = 0;
    virtual void SendExitMenuEvent(std::string_view menuName) = 0;
    virtual void SendUiButtonClicked(std::string_view menuName, std::string_view buttonName) = 0;
    // oldValue and newValue are the balances before and after the spending; the amount spent is
    // their difference.
    virtual void SendSoftCurrencySpentEvent(int oldValue, int newValue, std::string_view reason, std::string_view gaItemType) = 0;
    virtual void SendHardCurrencySpentEvent(int oldValue, int newValue, std::string_view reason, std::string_view gaItemType) = 0;
    // `value` may be null: the event then carries "value":null.
    virtual void SendGenericActionEvent(std::string_view action, const EventDictionary* value) = 0;
    virtual void SendAdCouldBeDisplayedEvent() = 0;
};

}  // namespace ScriptsCore::Tools::Events
