/*
 * Connects coroutines to the scheduler's task record. Each wait stores the coroutine to resume and
 * the condition for it, then control returns to whoever resumed the chain. Awaiting a child or
 * finishing one hands control directly between coroutines, without a scheduler pass.
 */
#include "platform/routine/Routine.h"

#include "platform/routine/RoutineTask.h"
#include "platform/time/Time.h"

namespace Platform {

// Only a root has no continuation, so only its end marks the task finished; the no-op handle then
// returns control to the scheduler.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child._h.promise();
    // The child shares the parent's task, so a wait inside it becomes the task's leaf.
    cp.task = parent.promise().task;
    cp.continuation = parent;
    return child._h;
}

void Routine::ChildAwaiter::await_resume() {
    if (child._h && child._h.promise().exception) std::rethrow_exception(child._h.promise().exception);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* t = h.promise().task;
    t->leaf = h;
    t->wait = WaitKind::NextFrame;
    t->wakeFrame = Time::frameCount() + 1;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* t = h.promise().task;
    t->leaf = h;
    t->wait = WaitKind::ScaledTime;
    t->wakeFrame = Time::frameCount() + 1;
    // The frame bound applies as well, so even a wait of 0 seconds resumes in a later frame.
    t->wakeTime = Time::time() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* t = h.promise().task;
    t->leaf = h;
    t->wait = WaitKind::RealTime;
    t->wakeFrame = Time::frameCount() + 1;
    t->wakeTime = Time::realTime() + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    RoutineTask* t = h.promise().task;
    t->leaf = h;
    t->wait = WaitKind::Until;
    t->wakeFrame = Time::frameCount() + 1;
    t->until = std::move(predicate);
}

}  // namespace Platform
