/*
 * Keeps one record per started routine, runs it at once up to its first wait, and then resumes it
 * from a per-frame pass when its wait is over. The map holds the live routines; the list also
 * holds ended ones as holes until compaction. Start and ResumeReady both go through Run, and
 * endings go through Finish, which puts off destroying a coroutine whose code is still on the
 * stack.
 */
#include "platform/routine/RoutineScheduler.h"

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/ExceptionReport.h"

namespace Platform {

RoutineScheduler::~RoutineScheduler() {
    for (auto& t : _tasks) t->root = Routine();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.Valid()) return {};
    auto owned = std::make_unique<RoutineTask>();
    RoutineTask& task = *owned;
    task.id = _nextId++;
    task.host = &host;
    task.root = std::move(routine);
    // Waits write through this pointer, so it must be set before the first resume.
    task.root.RawHandle().promise().task = &task;
    task.leaf = task.root.RawHandle();
    _byId.emplace(task.id, &task);
    _tasks.push_back(std::move(owned));
    ++host._routineCount;
    // Copied before Run, which may finish the task and free its record in a compaction.
    RoutineHandle handle{task.id};
    Run(task);
    return handle;
}

void RoutineScheduler::Run(RoutineTask& task) {
    ++task.running;
    // Cleared before resuming, since the coroutine sets its next wait during the call.
    task.wait = WaitKind::None;
    task.leaf.resume();
    --task.running;
    if (task.finished) {
        if (auto ex = task.root.RawHandle().promise().exception) {
            ReportException(ex, "routine", task.host);
        }
        Finish(task);
    } else if (task.stopRequested && task.running == 0) {
        Finish(task);
    }
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.running > 0) {
        task.stopRequested = true;  // its code is on the stack: end it when control returns here
        return;
    }
    // A task already gone from the map was finished before; returning keeps the host's count from
    // dropping twice.
    if (!_byId.erase(task.id)) return;
    --task.host->_routineCount;
    task.root = Routine();  // destroys the whole chain of coroutine frames
    task.finished = true;
    ++_holes;  // the record itself leaves the list at the next compaction
    // Compacting in a pass would shift the indexes being walked. Outside one, 65 holes among 100
    // records trigger it (130 > 100), but 65 among 200 do not.
    if (!_inPass && _holes > 64 && _holes * 2 > _tasks.size()) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(_tasks, [this](const std::unique_ptr<RoutineTask>& t) { return !_byId.count(t->id); });
    _holes = 0;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = _byId.find(handle.id);
    if (it != _byId.end()) Finish(*it->second);
}

void RoutineScheduler::StopAll(Component& host) {
    if (host._routineCount == 0) return;
    for (size_t i = 0; i < _tasks.size() && host._routineCount > 0; ++i) {
        RoutineTask* t = _tasks[i].get();
        if (t->host == &host && !t->finished) Finish(*t);
    }
}

bool RoutineScheduler::Ready(const RoutineTask& t, uint64_t frame, double scaledTime, double realTime) const {
    if (frame < t.wakeFrame) return false;
    switch (t.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledTime: return scaledTime >= t.wakeTime;
        case WaitKind::RealTime: return realTime >= t.wakeTime;
        case WaitKind::Until: return false;  // evaluated by the caller inside the exception boundary
    }
    return false;
}

void RoutineScheduler::ResumeReady(uint64_t frame, double scaledTime, double realTime) {
    _inPass = true;
    // Fixed here so that routines started during the pass are not resumed in it; growth of the
    // list moves the owning pointers, not the records.
    const size_t n = _tasks.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask* t = _tasks[i].get();
        if (t->finished || t->running > 0) continue;
        bool ready;
        if (t->wait == WaitKind::Until) {
            ready = false;
            if (frame >= t->wakeFrame) {
                try {
                    ready = t->until();
                } catch (...) {
                    ReportException(std::current_exception(), "routine wait condition", t->host);
                    Finish(*t);
                    continue;
                }
            }
        } else {
            ready = Ready(*t, frame, scaledTime, realTime);
        }
        if (ready) Run(*t);
    }
    _inPass = false;
    if (_holes > 0) Compact();
}

}  // namespace Platform
