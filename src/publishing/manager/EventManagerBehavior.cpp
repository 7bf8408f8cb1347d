/*
 * Turns game events into JSON values for the event sender, with selected events also going to the
 * analytics service. A typical operation checks RequireInit, restarts the shared map through
 * GetDefaultEventDictionary, adds its fields in the order they are to be written, calls
 * AnalyticsSdk where the event is mirrored, and ends with Send, which serializes the map. The map
 * is one member reused from event to event, so filling and sending must stay together in that
 * order. Numbers come largely from the persistent (P) and current (C) gamestats, and Floor marks
 * those that travel as integers.
 */
#include "publishing/manager/EventManagerBehavior.h"

#include <cmath>
#include <stdexcept>

#include "data/InfoGamestat.h"
#include "platform/scene/Engine.h"
#include "platform/services/OutsideServices.h"
#include "publishing/monitors/FpsManager.h"
#include "publishing/sender/GameEventInfos.h"
#include "publishing/sender/GameEventSender.h"
#include "publishing/utils/Precondition.h"
#include "utils/ICoreGame.h"

namespace ScriptsCore::Tools::Events {
namespace {

using Core::EnumGamestatTypeStd;
using Core::InfoGamestat;
using Platform::ProgressionStatus;

constexpr std::string_view kProgressionLevel = "level";

// P(stat) and C(stat): the persistent (all time) and current (this game) values.
float P(EnumGamestatTypeStd stat) { return InfoGamestat::GetValueCurrentPersistent(stat); }
float C(EnumGamestatTypeStd stat) { return InfoGamestat::GetValueCurrent(stat); }
// Gamestats are floats, and a float is written with a point: 12 would go out as 12.0. Going
// through a 64-bit integer makes it 12. Rounding is downwards, so 12.9 also gives 12.
std::int64_t Floor(float v) { return static_cast<std::int64_t>(std::floor(v)); }

// Looked up from the current engine on each call, so no reference is kept from one event to the
// next.
Platform::AnalyticsService& AnalyticsSdk() { return Platform::OutsideServices::Of(Platform::Engine::Current()).Analytics(); }

// A persistent Level of 12 gives "level12".
std::string LevelProgression() { return std::string(kProgressionLevel) + std::to_string(Floor(P(EnumGamestatTypeStd::Level))); }

// Joins type and detail with a colon: "enter_menu" and "shop" give "enter_menu:shop".
std::string DesignId(std::string_view eventType, std::string_view detail) {
    return std::string(eventType) + ":" + std::string(detail);
}

}  // namespace

EventManagerBehavior::EventManagerBehavior(GameEventSender* gameEventSender) : _gameEventSender(gameEventSender) {}

// Checks the sender at creation, so a component set up without one is reported there and not at
// its first event.
void EventManagerBehavior::OnCreate() { PEL::Core::Utils::Precondition::CheckNotNull(_gameEventSender.Get()); }

// Keeps the address of the game, not a copy, so the game must live as long as events are sent.
// _init is set last: if the sender check or the sender's own Init throws on the first call,
// RequireInit goes on rejecting events.
void EventManagerBehavior::Init(Core::ICoreGame& coreGameManager, bool isRelease) {
    _coreGameManager = &coreGameManager;
    _isRelease = isRelease;
    _eventDictionary.Clear();
    PEL::Core::Utils::Precondition::CheckNotNull(_gameEventSender.Get());
    _gameEventSender->Init(isRelease);
    _init = true;
}

// Called first in the operations that use the game or the shared map. It throws before
// _coreGameManager, null until Init, can be dereferenced, and before the map is touched.
void EventManagerBehavior::RequireInit() const {
    if (!_init) throw std::logic_error(std::string(MsgNotInit));
}

// Asks the sender alone and needs nothing that Init stores, hence no RequireInit.
std::string EventManagerBehavior::GetInstallationId() { return _gameEventSender->InstallationId(); }

void EventManagerBehavior::EnableTrackingTransparency(bool enable) { _gameEventSender->EnableTrackingTransparency(enable); }

// Returns the member map itself, not a copy, so what the caller adds is what Send writes. Clearing
// it first drops the fields of the previous event; without that, the repeated keys would make Add
// throw.
EventDictionary& EventManagerBehavior::GetDefaultEventDictionary() {
    _eventDictionary.Clear();
    _eventDictionary.Add(PEL::GameEventProto::GameEventInfos::APP_KEY, _gameEventSender->GetPrototypeKey());
    return _eventDictionary;
}

// Serializes the map as it stands at this moment, so every field must have been added before the
// call.
void EventManagerBehavior::Send(std::string_view eventType) { _gameEventSender->SendEvent(eventType, _eventDictionary.ToJson()); }

namespace {

// A game without an FPS manager reports 0, so the field is present either way.
int Fps(const Core::ICoreGame& core) {
    const Core::FpsManager* fps = core.FpsManager();
    return fps ? fps->GetFps() : 0;
}

// An unset game mode travels as null.
std::optional<std::string_view> GameMode(const Core::ICoreGame& core) {
    // The view points into the game's own string. That is enough here, because Add makes its own
    // std::string from it before the statement ends.
    if (core.GameMode.empty()) return std::nullopt;
    return std::string_view(core.GameMode);
}

}  // namespace

// maxLevel comes from the caller and the rest from persistent gamestats. The two times skip Floor
// and keep their fractions: 90.5 seconds is written 90.5.
void EventManagerBehavior::SendApplicationStartEvent(int maxLevel) {
    RequireInit();
    GetDefaultEventDictionary()
        .Add(ValueMaxLevelApp, maxLevel)
        .Add(ValueTotalPlayedGames, Floor(P(EnumGamestatTypeStd::NbGames)))
        .Add(ValueTotalAppTime, P(EnumGamestatTypeStd::TimeSinceAppLaunchSecs))
        .Add(ValueTotalPlayedTime, P(EnumGamestatTypeStd::TimePlayedSecs));
    Send(EventApplicationStart);
}

// The two maxima come from the caller, since they describe the level about to be played.
// Currencies and totals are persistent values, read at the time of the call.
void EventManagerBehavior::SendStartLevelEvent(int levelMaxObstacle, int levelMaxBonus) {
    RequireInit();
    const Core::ICoreGame& core = *_coreGameManager;
    GetDefaultEventDictionary()
        .Add(ValueLevelId, core.RealLevel())
        .Add(ValueLevelMaxObstacle, levelMaxObstacle)
        .Add(ValueLevelMaxBonus, levelMaxBonus)
        .Add(ValueSoftCurrency, Floor(P(EnumGamestatTypeStd::SoftCurrency)))
        .Add(ValueHardCurrency, Floor(P(EnumGamestatTypeStd::HardCurrency)))
        .Add(ValueFps, Fps(core))
        .Add(ValueTotalPlayedGames, Floor(P(EnumGamestatTypeStd::NbGames)))
        .Add(ValueTotalAppTime, P(EnumGamestatTypeStd::TimeSinceAppLaunchSecs))
        .Add(ValueTotalPlayedTime, P(EnumGamestatTypeStd::TimePlayedSecs))
        .Add(ValueTotalNbObstacle, Floor(P(EnumGamestatTypeStd::Obstacle)))
        .Add(ValueTotalNbBonus, Floor(P(EnumGamestatTypeStd::Bonus)))
        .Add(ValueGameMode, GameMode(core));
    // The analytics service gets the status and the level name, not the map. This runs after the
    // map is filled and before Send, so an exception here means the event is not sent either.
    AnalyticsSdk().AddProgressionEvent(ProgressionStatus::Start, LevelProgression());
    Send(EventStartLevel);
}

// Mixes two scopes: the "level_" fields read the current game through C, while the "total_" fields
// read the all-time values through P. Obstacle, Bonus and TimePlayedSecs are read in both scopes
// under different keys, so swapping P and C would still compile but change the meaning.
void EventManagerBehavior::SendEndLevelEvent(bool win) {
    RequireInit();
    const Core::ICoreGame& core = *_coreGameManager;
    GetDefaultEventDictionary()
        .Add(ValueLevelId, core.RealLevel())
        .Add(ValueWin, win)
        .Add(ValueLevelProgress, C(EnumGamestatTypeStd::LevelProgress))
        .Add(ValueLevelScore, C(EnumGamestatTypeStd::Score))
        .Add(ValueLevelObstacle, Floor(C(EnumGamestatTypeStd::Obstacle)))
        .Add(ValueLevelBonus, Floor(C(EnumGamestatTypeStd::Bonus)))
        .Add(ValueSoftCurrency, Floor(P(EnumGamestatTypeStd::SoftCurrency)))
        .Add(ValueHardCurrency, Floor(P(EnumGamestatTypeStd::HardCurrency)))
        .Add(ValueFps, Fps(core))
        .Add(ValueTotalPlayedGames, Floor(P(EnumGamestatTypeStd::NbGames)))
        .Add(ValueTotalAppTime, P(EnumGamestatTypeStd::TimeSinceAppLaunchSecs))
        .Add(ValueTotalPlayedTime, P(EnumGamestatTypeStd::TimePlayedSecs))
        .Add(ValueLevelTime, C(EnumGamestatTypeStd::TimePlayedSecs))
        .Add(ValueTotalNbObstacle, Floor(P(EnumGamestatTypeStd::Obstacle)))
        .Add(ValueTotalNbBonus, Floor(P(EnumGamestatTypeStd::Bonus)))
        .Add(ValueGameMode, GameMode(core));
    // The same flag that is written as "win" selects Complete or Fail, so both receivers get the
    // same outcome.
    AnalyticsSdk().AddProgressionEvent(win ? ProgressionStatus::Complete : ProgressionStatus::Fail, LevelProgression());
    Send(EventEndLevel);
}

// Describes no single level, so it reads nothing from the game object and adds no level id. The
// event type alone serves as the design id.
void EventManagerBehavior::SendFinishAllLevelsEvent() {
    RequireInit();
    GetDefaultEventDictionary()
        .Add(ValueTotalPlayedGames, Floor(P(EnumGamestatTypeStd::NbGames)))
        .Add(ValueTotalAppTime, P(EnumGamestatTypeStd::TimeSinceAppLaunchSecs))
        .Add(ValueTotalPlayedTime, P(EnumGamestatTypeStd::TimePlayedSecs));
    AnalyticsSdk().AddDesignEvent(EventFinishGame);
    Send(EventFinishGame);
}

// Shared body of the progress and score events, which differ in their type and in one field. It
// has no analytics call, so these two go to the event sender alone.
void EventManagerBehavior::SendLevelChange(std::string_view eventType, bool progress) {
    RequireInit();
    const Core::ICoreGame& core = *_coreGameManager;
    EventDictionary& map = GetDefaultEventDictionary();
    map.Add(ValueLevelId, core.RealLevel());
    // The chosen field sits between the level id and the obstacle count in both cases. Progress
    // keeps its fraction, as in 0.5, while the score is cut to a whole number.
    if (progress) map.Add(ValueLevelProgress, C(EnumGamestatTypeStd::LevelProgress));
    else map.Add(ValueLevelScore, Floor(C(EnumGamestatTypeStd::Score)));
    map.Add(ValueLevelObstacle, Floor(C(EnumGamestatTypeStd::Obstacle)))
        .Add(ValueLevelBonus, Floor(C(EnumGamestatTypeStd::Bonus)))
        .Add(ValueSoftCurrency, Floor(P(EnumGamestatTypeStd::SoftCurrency)))
        .Add(ValueHardCurrency, Floor(P(EnumGamestatTypeStd::HardCurrency)))
        .Add(ValueFps, Fps(core))
        .Add(ValueTotalAppTime, P(EnumGamestatTypeStd::TimeSinceAppLaunchSecs))
        .Add(ValueLevelTime, C(EnumGamestatTypeStd::TimePlayedSecs));
    Send(eventType);
}

void EventManagerBehavior::SendLevelProgressChangeEvent() { SendLevelChange(EventLevelProgressChange, true); }

void EventManagerBehavior::SendLevelScoreChangeEvent() { SendLevelChange(EventLevelScoreChange, false); }

// The frame rate is the one the caller passes in, not a fresh reading through Fps, so the event
// carries the value that led to the call.
void EventManagerBehavior::SendCriticalFramerateEvent(int fps) {
    RequireInit();
    GetDefaultEventDictionary()
        .Add(ValueLevelId, _coreGameManager->RealLevel())
        .Add(ValueLevelTime, C(EnumGamestatTypeStd::TimePlayedSecs))
        .Add(ValueFps, fps);
    Send(EventCriticalFramerate);
}

// The action is used twice: as a field of the map and as the detail of the design id, so "combo"
// is mirrored as "perfect_action:combo".
void EventManagerBehavior::SendPerfectActionEvent(std::string_view action) {
    RequireInit();
    const Core::ICoreGame& core = *_coreGameManager;
    GetDefaultEventDictionary()
        .Add(ValueLevelId, core.RealLevel())
        .Add(ValueLevelProgress, C(EnumGamestatTypeStd::LevelProgress))
        .Add(ValueLevelScore, Floor(C(EnumGamestatTypeStd::Score)))
        .Add(ValueSoftCurrency, Floor(P(EnumGamestatTypeStd::SoftCurrency)))
        .Add(ValueHardCurrency, Floor(P(EnumGamestatTypeStd::HardCurrency)))
        .Add(ValueAction, action)
        .Add(ValueFps, Fps(core))
        .Add(ValueLevelTime, C(EnumGamestatTypeStd::TimePlayedSecs));
    AnalyticsSdk().AddDesignEvent(DesignId(EventPerfectAction, action));
    Send(EventPerfectAction);
}

// The menu name is the one field besides the app key, and it also becomes the detail of the design
// id.
void EventManagerBehavior::SendEnterMenuEvent(std::string_view menuName) {
    RequireInit();
    GetDefaultEventDictionary().Add(ValueMenuName, menuName);
    AnalyticsSdk().AddDesignEvent(DesignId(EventEnterMenu, menuName));
    Send(EventEnterMenu);
}

// Counterpart of SendEnterMenuEvent with the same field. Nothing here pairs the two calls or
// remembers which menu is open.
void EventManagerBehavior::SendExitMenuEvent(std::string_view menuName) {
    RequireInit();
    GetDefaultEventDictionary().Add(ValueMenuName, menuName);
    AnalyticsSdk().AddDesignEvent(DesignId(EventExitMenu, menuName));
    Send(EventExitMenu);
}

// Goes to the event sender alone; unlike entering or leaving a menu, a click is not mirrored as a
// design event.
void EventManagerBehavior::SendUiButtonClicked(std::string_view menuName, std::string_view buttonName) {
    RequireInit();
    GetDefaultEventDictionary().Add(ValueMenuName, menuName).Add(ValueButtonName, buttonName);
    Send(EventUiClickButton);
}

// Shared body for both currencies. The event sender gets the two balances and the reason;
// gaItemType and currency go to the analytics service alone.
void EventManagerBehavior::SendCurrencySpent(std::string_view eventType, int oldValue, int newValue, std::string_view reason,
                                             std::string_view gaItemType, std::string_view currency) {
    RequireInit();
    GetDefaultEventDictionary()
        .Add(ValueOldCurrencyValue, oldValue)
        .Add(ValueNewCurrencyValue, newValue)
        .Add(ValueReason, reason);
    // The service takes the amount, not the balances: going from 100 to 70 reports a Sink of 30.
    // The amount is positive as long as newValue is below oldValue.
    AnalyticsSdk().AddResourceEvent(Platform::ResourceFlowType::Sink, currency, static_cast<float>(oldValue - newValue),
                                    gaItemType, reason);
    Send(eventType);
}

// The currency label is the enum's own name, so renaming the enumerator may change what the
// analytics service receives.
void EventManagerBehavior::SendSoftCurrencySpentEvent(int oldValue, int newValue, std::string_view reason,
                                                      std::string_view gaItemType) {
    SendCurrencySpent(EventSoftCurrencySpent, oldValue, newValue, reason, gaItemType,
                      Core::EnumName(EnumGamestatTypeStd::SoftCurrency));
}

void EventManagerBehavior::SendHardCurrencySpentEvent(int oldValue, int newValue, std::string_view reason,
                                                      std::string_view gaItemType) {
    SendCurrencySpent(EventHardCurrencySpent, oldValue, newValue, reason, gaItemType,
                      Core::EnumName(EnumGamestatTypeStd::HardCurrency));
}

// The caller's map becomes a nested object under "value", where its keys cannot clash with the
// fields added here. Add copies it, so the caller may change or destroy it after the call. The
// analytics service gets the action but not the map.
void EventManagerBehavior::SendGenericActionEvent(std::string_view action, const EventDictionary* value) {
    RequireInit();
    GetDefaultEventDictionary()
        .Add(ValueLevelId, _coreGameManager->RealLevel())
        .Add(ValueAction, action)
        .Add(ValueLevelTime, C(EnumGamestatTypeStd::TimePlayedSecs))
        .Add(ValueGenericActionValue, value);
    AnalyticsSdk().AddDesignEvent(DesignId(EventGenericAction, action));
    Send(EventGenericAction);
}

// Checks the sender itself in place of RequireInit, as it needs neither the game nor the map. It
// can therefore be called before Init, and it leaves the shared map untouched.
void EventManagerBehavior::SendAdCouldBeDisplayedEvent() {
    PEL::Core::Utils::Precondition::CheckNotNull(_gameEventSender.Get());
    _gameEventSender->SendEvent(EventSimulateAdDisplay, std::string_view());
}

}  // namespace ScriptsCore::Tools::Events
