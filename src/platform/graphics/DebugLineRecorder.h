#pragma once
// The headless driver's view of the debug lines: where a window would draw them, it keeps what
// each frame's rendering would have shown, so tests, bots and tools can read it.
#include <cstdint>
#include <vector>

#include "platform/graphics/DebugLines.h"

namespace Platform {

class DebugLineRecorder : public EngineService, public EngineServer {
public:
    explicit DebugLineRecorder(Engine& engine);
    ~DebugLineRecorder() override;
    // Starts recording `engine`'s frames (once; later calls return the same recorder).
    static DebugLineRecorder& Of(Engine& engine) { return engine.Service<DebugLineRecorder>(); }

    // The lines of the last frame rendered, and that frame's number (0 before any).
    const std::vector<DebugLine>& LastFrame() const { return _last; }
    int64_t LastFrameNumber() const { return _lastFrame; }
    // Lines shown over all recorded frames, a line that lasts counted once per frame.
    int64_t LinesShown() const { return _shown; }
    int64_t FramesRecorded() const { return _frames; }

    void OnRender() override;

private:
    Engine& _engine;
    std::vector<DebugLine> _last;
    int64_t _lastFrame = 0;
    int64_t _shown = 0;
    int64_t _frames = 0;
};

}  // namespace Platform
