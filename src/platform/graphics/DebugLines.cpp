#include "platform/graphics/DebugLines.h"

#include <algorithm>

namespace Platform {

DebugLines::DebugLines(Engine& engine) : _engine(engine) { _engine.AddServer(*this); }

DebugLines::~DebugLines() { _engine.RemoveServer(*this); }

void DebugLines::Add(Vec3 start, Vec3 end, Color color, float seconds) {
    const TimeState& t = _engine.TimeData();
    _lines.push_back({start, end, color, t.time + std::max(0.0f, seconds), t.frameCount + (_engine.InFrame() ? 0 : 1)});
}

void DebugLines::OnInput() {
    // The clock has moved on to this frame: what was due before it is gone. A one-frame line is
    // due at its own frame's time, which is always behind the new frame's unless the game time
    // stands still; then it must still go, or a paused game would pile lines up.
    const TimeState& t = _engine.TimeData();
    const bool frozen = t.frameDelta <= 0;
    std::erase_if(_lines,
                  [&](const DebugLine& l) { return l.frame < t.frameCount && (frozen ? l.until <= t.time : l.until < t.time); });
}

}  // namespace Platform
