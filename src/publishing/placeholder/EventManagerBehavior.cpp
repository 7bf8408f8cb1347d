/*
 * Records analytics requests as short text lines. Each event method formats its arguments into one
 * line and hands it to Note, which logs it and appends it to _sent. The application, level and
 * frame-rate events need Init to have run and throw before that; the tracking setting and the ad
 * notice do not.
 */
#include "publishing/placeholder/EventManagerBehavior.h"

#include <stdexcept>

#include "platform/log/Log.h"

namespace ScriptsCore::Tools::Events {

// With 1000 names kept, the next call erases the oldest 500 and leaves 501 after its own. Erasing
// half at once means the remaining names are not shifted on each call.
void EventManagerBehavior::Note(std::string what) {
    Platform::Log::Info("[EventManager] " + what);
    // A long run keeps only the latest names.
    if (_sent.size() >= kKeptEvents) _sent.erase(_sent.begin(), _sent.begin() + kKeptEvents / 2);
    _sent.push_back(std::move(what));
}

// Callers run this before Note, so a call made too early leaves neither a log line nor an entry.
void EventManagerBehavior::RequireInit() const {
    if (!_init) throw std::logic_error("You need to call init before calling any other method of the EventManager");
}

// A repeated call replaces the game pointer and the release flag but keeps the names already in
// _sent.
void EventManagerBehavior::Init(Core::CoreGameManager& coreGameManager, bool isRelease) {
    _coreGameManager = &coreGameManager;
    _isRelease = isRelease;
    _init = true;
    Platform::Log::Info(std::string("[EventManager] Init isRelease: ") + (isRelease ? "True" : "False"));
}

void EventManagerBehavior::EnableTrackingTransparency(bool enable) {
    Note(std::string("EnableTrackingTransparency ") + (enable ? "True" : "False"));
}

void EventManagerBehavior::SendApplicationStartEvent(int maxLevel) {
    RequireInit();
    Note("application_start " + std::to_string(maxLevel));
}

void EventManagerBehavior::SendStartLevelEvent(int levelMaxObstacle, int levelMaxBonus) {
    RequireInit();
    Note("start_level " + std::to_string(levelMaxObstacle) + " " + std::to_string(levelMaxBonus));
}

void EventManagerBehavior::SendEndLevelEvent(bool win) {
    RequireInit();
    Note(std::string("end_level ") + (win ? "True" : "False"));
}

void EventManagerBehavior::SendFinishAllLevelsEvent() {
    RequireInit();
    Note("finish_game");
}

void EventManagerBehavior::SendLevelProgressChangeEvent() {
    RequireInit();
    Note("level_progress_change");
}

void EventManagerBehavior::SendLevelScoreChangeEvent() {
    RequireInit();
    Note("level_score_change");
}

void EventManagerBehavior::SendCriticalFramerateEvent(int fps) {
    RequireInit();
    Note("critical_framerate " + std::to_string(fps));
}

void EventManagerBehavior::SendAdCouldBeDisplayedEvent() { Note("simulate_ad_display"); }

}  // namespace ScriptsCore::Tools::Events
