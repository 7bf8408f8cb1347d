#include "platform/time/Time.h"

namespace Platform {

TimeState*& Time::Current() {
    static TimeState fallback;  // reads before any engine exists see a zero clock
    static TimeState* current = &fallback;
    return current;
}

}  // namespace Platform
