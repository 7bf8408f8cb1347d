#include "platform/graphics/DebugLineRecorder.h"

namespace Platform {

DebugLineRecorder::DebugLineRecorder(Engine& engine) : _engine(engine) {
    // The store first, so that it is a server before the recorder and prunes before it reads.
    DebugLines::Of(_engine);
    _engine.AddServer(*this);
}

DebugLineRecorder::~DebugLineRecorder() { _engine.RemoveServer(*this); }

void DebugLineRecorder::OnRender() {
    const std::vector<DebugLine>& lines = DebugLines::Of(_engine).Lines();
    _last.assign(lines.begin(), lines.end());
    _lastFrame = static_cast<int64_t>(_engine.TimeData().frameCount);
    _shown += static_cast<int64_t>(lines.size());
    ++_frames;
}

}  // namespace Platform
