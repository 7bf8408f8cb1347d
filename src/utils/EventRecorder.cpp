/*
 * Keeps timestamped events in a fixed set of slots that are emptied and reused, so recording never
 * grows the storage. InitRecord comes first, since without slots each recording ends in the error
 * line. DoUpdate then frees stale slots for RecordEventNow to fill.
 */
#include "utils/EventRecorder.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "utils/ICoreGame.h"

namespace Core {

void EventRecorder::InitRecord(float timeMaxKeepEventSecs_, int nbMaxEventKeep_) {
    _timeMaxKeepEventSecs = timeMaxKeepEventSecs_;
    // A negative count becomes 0, as the cast to size_t would otherwise ask for a huge vector.
    _nbEventsMax = std::max(nbMaxEventKeep_, 0);
    _allEventsRecorded.assign(static_cast<size_t>(_nbEventsMax), EventToRecord{});
}

float EventRecorder::Now() const {
    if (_clock) return _clock();
    const ICoreGame* game = ICoreGame::Instance();
    return game ? game->TimeThisGame() : 0;
}

void EventRecorder::Reset() {
    for (EventToRecord& slot : _allEventsRecorded) slot.Reset();
}

void EventRecorder::DoUpdate() {
    const float now = Now();
    // With a keeping time of 5 at play time 12, a slot from 6 is emptied and one from 7 stays.
    for (EventToRecord& slot : _allEventsRecorded)
        if (slot.IsUsed() && (slot.timeGameRecorded > now || slot.timeGameRecorded < now - _timeMaxKeepEventSecs)) slot.Reset();
}

void EventRecorder::RecordEventNow(EnumEventToRecord event_) {
    for (EventToRecord& slot : _allEventsRecorded) {
        if (!slot.IsUsed()) {
            slot.Setup(event_, Now());
            return;
        }
    }
    Platform::Log::Error("[EventRecorder] RecordEventNow " + EnumName(event_) + " but _allEventsRecorded is FULL!");
}

// Counting can also change slots: Matches empties one of this kind whose time lies ahead of now.
int EventRecorder::CheckEventStreakLastXSecs(EnumEventToRecord event_, float durationLookBackSecs_) {
    const float now = Now();
    int count = 0;
    // Empty slots hold the kind None but are no events: a streak of None is always 0.
    for (EventToRecord& slot : _allEventsRecorded)
        if (slot.IsUsed() && slot.Matches(event_, now, durationLookBackSecs_)) ++count;
    return count;
}

}  // namespace Core
