#pragma once
// A fixed number of timestamped game events, to count how many of one kind happened in the
// last seconds of play (streaks such as hit combos).
//
// Its clock is the play time of this game (the TimePlayedSecs gamestat, which advances only while
// the game runs). The gamestats live above this folder, so the recorder reads the play time
// through the core game interface, or through a clock its owner gives it.
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "utils/EventToRecord.h"

namespace Core {

class EventRecorder : public Platform::Component {
public:
    using PlayClock = std::function<float()>;

    // Stores both values and makes `nbMaxEventKeep_` empty slots.
    void InitRecord(float timeMaxKeepEventSecs_, int nbMaxEventKeep_);
    // Without a clock of its own the recorder reads the running core game's play time (0 when
    // there is none).
    void SetPlayClock(PlayClock clock) { _clock = std::move(clock); }
    void Reset();
    // Empties the slots recorded in the future (the play time was reset) or longer ago than the
    // keeping time. The owner calls it.
    void DoUpdate();
    // Fills the first empty slot; an error line when all are in use.
    void RecordEventNow(EnumEventToRecord event_);
    // The slots of that kind recorded within the last `durationLookBackSecs_`.
    int CheckEventStreakLastXSecs(EnumEventToRecord event_, float durationLookBackSecs_);

    const std::vector<EventToRecord>& Slots() const { return _allEventsRecorded; }

private:
    float Now() const;

    std::vector<EventToRecord> _allEventsRecorded;
    int _nbEventsMax = 0;
    float _timeMaxKeepEventSecs = 0;
    PlayClock _clock;
};

}  // namespace Core
