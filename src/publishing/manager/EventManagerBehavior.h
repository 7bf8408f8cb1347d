/*
 * Declares the component that implements EventManager, together with the key and event type texts
 * it sends. Its life runs in steps: the sender is set, OnCreate checks it, Init stores the game
 * and opens the component for events, and then the Send operations may be called. These operations
 * share one map as working space, so they must not overlap, whether from two threads or from
 * inside one another. The private helpers split the common work into the check, the start of the
 * map and the sending.
 */
#pragma once
// The one place the game reports analytics. Each operation reads the gamestats it needs, fills
// one ordered map (always "app_key" first), hands its compact JSON to the event sender as the
// value of an event of a fixed type, and mirrors the main events to the analytics service.
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "publishing/json/EventDictionary.h"
#include "publishing/manager/EventManager.h"
#include "publishing/sender/GameEventSender.h"

namespace ScriptsCore::Tools::Events {

class EventManagerBehavior : public Platform::Component, public EventManager {
public:
    // Leaves the sender unset, so it has to be assigned before OnCreate runs.
    EventManagerBehavior() = default;
    explicit EventManagerBehavior(GameEventSender* gameEventSender);

    // Authored: must be set when the component is created ("Object is null" otherwise).
    Platform::Ref<GameEventSender> _gameEventSender;

    // Must come before the operations that report on the game. A second call replaces the game and
    // runs the sender's Init again.
    void Init(Core::ICoreGame& coreGameManager, bool isRelease) override;
    std::string GetInstallationId() override;
    void EnableTrackingTransparency(bool enable) override;
    void SendApplicationStartEvent(int maxLevel) override;
    void SendStartLevelEvent(int levelMaxObstacle, int levelMaxBonus) override;
    // win is sent as a field and also decides between a completed and a failed progression.
    void SendEndLevelEvent(bool win) override;
    void SendFinishAllLevelsEvent() override;
    void SendLevelProgressChangeEvent() override;
    void SendLevelScoreChangeEvent() override;
    // fps is sent as given; the other events that carry a frame rate read it from the game.
    void SendCriticalFramerateEvent(int fps) override;
    void SendPerfectActionEvent(std::string_view action) override;
    void SendEnterMenuEvent(std::string_view menuName) override;
    void SendExitMenuEvent(std::string_view menuName) override;
    void SendUiButtonClicked(std::string_view menuName, std::string_view buttonName) override;
    // gaItemType is passed to the analytics service and does not appear in the event's JSON.
    void SendSoftCurrencySpentEvent(int oldValue, int newValue, std::string_view reason, std::string_view gaItemType) override;
    void SendHardCurrencySpentEvent(int oldValue, int newValue, std::string_view reason, std::string_view gaItemType) override;
    // value is copied during the call, so the caller keeps ownership of it.
    void SendGenericActionEvent(std::string_view action, const EventDictionary* value) override;
    // Needs a sender but not Init.
    void SendAdCouldBeDisplayedEvent() override;

    // Turns true once Init has run to its end; no operation here sets it back.
    bool IsInit() const { return _init; }
    GameEventSender* Sender() const { return _gameEventSender.Get(); }

    // Keys of the event values.
    static constexpr std::string_view ValueLevelId = "levelId";
    // These texts are the JSON member names, so editing one changes the data sent. Keys used in
    // the same event must differ, because Add throws on a repeated one.
    static constexpr std::string_view ValueMaxLevelApp = "max_level_app";
    static constexpr std::string_view ValueGameMode = "game_mode";
    // Keys starting with "total_" are filled from persistent gamestats. Those starting with
    // "level_" carry current values or, for the two maxima, numbers from the caller.
    static constexpr std::string_view ValueTotalNbObstacle = "total_nb_obstacle";
    static constexpr std::string_view ValueLevelMaxObstacle = "level_max_obstacle";
    static constexpr std::string_view ValueLevelObstacle = "level_obstacle";
    static constexpr std::string_view ValueTotalNbBonus = "total_nb_bonus";
    static constexpr std::string_view ValueLevelMaxBonus = "level_max_bonus";
    static constexpr std::string_view ValueLevelBonus = "level_bonus";
    static constexpr std::string_view ValueTotalPlayedGames = "total_played_game";
    static constexpr std::string_view ValueTotalAppTime = "total_app_time";
    static constexpr std::string_view ValueTotalPlayedTime = "total_played_time";
    static constexpr std::string_view ValueLevelTime = "level_time";
    static constexpr std::string_view ValueWin = "win";
    static constexpr std::string_view ValueLevelProgress = "level_progress";
    static constexpr std::string_view ValueLevelScore = "level_score";
    static constexpr std::string_view ValueAction = "action";
    // Holds the caller's nested map, or null when none is given.
    static constexpr std::string_view ValueGenericActionValue = "value";
    static constexpr std::string_view ValueSoftCurrency = "total_soft_currency";
    static constexpr std::string_view ValueHardCurrency = "total_hard_currency";
    // The old and new balances go out as a pair; the difference is computed for the analytics
    // service alone.
    static constexpr std::string_view ValueOldCurrencyValue = "old_value";
    static constexpr std::string_view ValueNewCurrencyValue = "new_value";
    static constexpr std::string_view ValueReason = "reason";
    static constexpr std::string_view ValueMenuName = "menu_name";
    static constexpr std::string_view ValueButtonName = "button_name";
    static constexpr std::string_view ValueFps = "fps";
    static constexpr std::string_view ValueAtt = "authorization_status";

    // Event types.
    static constexpr std::string_view EventApplicationStart = "application_start";
    // For mirrored actions and menus this kind of text also starts the design id, so a change here
    // reaches both receivers.
    static constexpr std::string_view EventStartLevel = "start_level";
    static constexpr std::string_view EventEndLevel = "end_level";
    // Sent by SendFinishAllLevelsEvent, and used whole as the design id with no detail after it.
    static constexpr std::string_view EventFinishGame = "finish_game";
    static constexpr std::string_view EventLevelProgressChange = "level_progress_change";
    static constexpr std::string_view EventLevelScoreChange = "level_score_change";
    static constexpr std::string_view EventCriticalFramerate = "critical_framerate";
    static constexpr std::string_view EventPerfectAction = "perfect_action";
    static constexpr std::string_view EventEnterMenu = "enter_menu";
    static constexpr std::string_view EventExitMenu = "exit_menu";
    static constexpr std::string_view EventUiClickButton = "ui_click_button";
    static constexpr std::string_view EventSoftCurrencySpent = "soft_currency_spent";
    static constexpr std::string_view EventHardCurrencySpent = "hard_currency_spent";
    static constexpr std::string_view EventGenericAction = "generic_action";
    static constexpr std::string_view EventSimulateAdDisplay = "simulate_ad_display";

    // Text of the std::logic_error that RequireInit throws.
    static constexpr std::string_view MsgNotInit = "You need to call init before calling any other method of the EventManager";

protected:
    void OnCreate() override;

private:
    // Throws until Init has completed; call it before using _coreGameManager.
    void RequireInit() const;
    // Clears the map and puts "app_key" first.
    EventDictionary& GetDefaultEventDictionary();
    // Sends whatever the shared map holds, so GetDefaultEventDictionary and the Add calls come
    // first.
    void Send(std::string_view eventType);
    // progress selects the field: true adds "level_progress", false adds "level_score".
    void SendLevelChange(std::string_view eventType, bool progress);
    // The balances are given in the order old, new; swapping them would turn the reported amount
    // negative.
    void SendCurrencySpent(std::string_view eventType, int oldValue, int newValue, std::string_view reason,
                           std::string_view gaItemType, std::string_view currency);

    // Not owned, and null until Init. The game object must outlive its use here.
    Core::ICoreGame* _coreGameManager = nullptr;
    bool _isRelease = false;
    bool _init = false;
    // Working space for one event at a time. Its content stays after sending and is cleared when
    // the next event starts or Init runs.
    EventDictionary _eventDictionary;
};

}  // namespace ScriptsCore::Tools::Events
