#pragma once
// Answers that outside services give "a frame later": a call posted during frame N (or before
// the first frame) runs at the start of frame N+1, on the main thread.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/Engine.h"

namespace Platform {

class DeferredCalls : public EngineServer {
public:
    explicit DeferredCalls(Engine& engine);
    ~DeferredCalls() override;
    DeferredCalls(const DeferredCalls&) = delete;
    DeferredCalls& operator=(const DeferredCalls&) = delete;

    void Post(std::function<void()> call);
    size_t PendingCount() const { return _pending.size(); }

    void OnInput() override;

private:
    struct Pending {
        uint64_t postedInFrame;
        std::function<void()> call;
    };
    Engine& _engine;
    std::vector<Pending> _pending;
};

}  // namespace Platform
