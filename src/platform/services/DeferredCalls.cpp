/*
 * Queues calls with the frame they were posted in and runs them from OnInput in a later frame. The
 * object is registered with the engine for exactly its own lifetime.
 */
#include "platform/services/DeferredCalls.h"

#include <exception>

#include "platform/log/Log.h"

namespace Platform {

DeferredCalls::DeferredCalls(Engine& engine) : _engine(engine) { _engine.AddServer(*this); }

DeferredCalls::~DeferredCalls() { _engine.RemoveServer(*this); }

void DeferredCalls::Post(std::function<void()> call) { _pending.push_back({_engine.TimeData().frameCount, std::move(call)}); }

void DeferredCalls::OnInput() {
    const uint64_t frame = _engine.TimeData().frameCount;
    std::vector<Pending> due, later;
    // A call posted in frame 5 stays queued while the count is 5 and runs at 6. Both lists keep
    // the posting order.
    for (Pending& p : _pending) (p.postedInFrame < frame ? due : later).push_back(std::move(p));
    _pending = std::move(later);
    // Calls posted by these answers wait for the following frame.
    for (Pending& p : due) {
        // Caught per call, so one failing callback does not stop the others.
        try {
            p.call();
        } catch (const std::exception& e) {
            Log::Error(std::string("[Services] an answer's callback failed: ") + e.what());
        } catch (...) {
            Log::Error("[Services] an answer's callback failed");
        }
    }
}

}  // namespace Platform
