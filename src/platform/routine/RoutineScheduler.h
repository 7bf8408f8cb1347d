#pragma once
// Owns every started routine and resumes the ready ones once per frame.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/routine/RoutineTask.h"

namespace Platform {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component& host);
    bool IsRunning(RoutineHandle handle) const { return _byId.count(handle.id) != 0; }
    // Resumes every routine whose wait is over; routines started during the pass wait for the next.
    void ResumeReady(uint64_t frame, double scaledTime, double realTime);
    size_t Count() const { return _byId.size(); }

private:
    void Run(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Compact();
    bool Ready(const RoutineTask& task, uint64_t frame, double scaledTime, double realTime) const;

    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    std::unordered_map<uint64_t, RoutineTask*> _byId;
    uint64_t _nextId = 1;
    size_t _holes = 0;
    bool _inPass = false;
};

}  // namespace Platform
