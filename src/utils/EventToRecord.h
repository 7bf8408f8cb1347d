#pragma once
// One slot of an EventRecorder: which event happened, at what play time.
#include <array>
#include <string_view>

#include "utils/EnumInfo.h"

namespace Core {

enum class EnumEventToRecord { None = 0, HitCombo = 1 };

template <>
struct EnumInfo<EnumEventToRecord> {
    static constexpr std::array<std::string_view, 2> names{"None", "HitCombo"};
};

class EventToRecord {
public:
    void Setup(EnumEventToRecord eventNew_, float timeNow_) {
        eventToRecord = eventNew_;
        timeGameRecorded = timeNow_;
    }
    void Reset() { eventToRecord = EnumEventToRecord::None; }
    bool IsUsed() const { return eventToRecord != EnumEventToRecord::None; }
    // False, emptying the slot, when it was recorded after `timeNow_` (the play time has been
    // reset since); otherwise whether it was recorded within the last `durationLookBackSecs_`.
    bool IsNearTimeNow(float timeNow_, float durationLookBackSecs_) {
        if (timeNow_ < timeGameRecorded) {
            Reset();
            return false;
        }
        return timeGameRecorded >= timeNow_ - durationLookBackSecs_;
    }
    bool Matches(EnumEventToRecord eventToMatch_, float timeNow_, float durationLookBackSecs_) {
        return eventToRecord == eventToMatch_ && IsNearTimeNow(timeNow_, durationLookBackSecs_);
    }

    EnumEventToRecord eventToRecord = EnumEventToRecord::None;
    float timeGameRecorded = 0;
};

}  // namespace Core
