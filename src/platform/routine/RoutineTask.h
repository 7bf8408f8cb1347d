#pragma once
// One started routine as the scheduler keeps it: its host, its root coroutine, what it waits for.
#include <coroutine>
#include <cstdint>
#include <functional>

#include "platform/routine/Routine.h"

namespace Platform {

enum class WaitKind : uint8_t { None, NextFrame, ScaledTime, RealTime, Until };

struct RoutineTask {
    uint64_t id = 0;
    Component* host = nullptr;
    Routine root;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine of the chain
    WaitKind wait = WaitKind::None;
    uint64_t wakeFrame = 0;
    double wakeTime = 0;
    std::function<bool()> until;
    bool finished = false;
    int running = 0;  // > 0 while its code is on the stack
    bool stopRequested = false;
};

}  // namespace Platform
