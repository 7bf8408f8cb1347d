#pragma once
// Debug lines the scene asks to see for a moment: segments in world space, in one colour each,
// drawn by the drivers over the scene (never in the interface) for one frame or for a number of
// seconds of game time. A line added during a frame is drawn when that frame renders (one added
// between frames, when the next one renders); it leaves at the start of the first frame after its
// time is up.
#include <cstdint>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineServer.h"

namespace Platform {

struct DebugLine {
    Vec3 start;
    Vec3 end;
    Color color = Color::White();
    double until = 0;    // game time after which the line goes; a one-frame line has its frame's time
    uint64_t frame = 0;  // the frame it was added for
};

class DebugLines : public EngineService, public EngineServer {
public:
    explicit DebugLines(Engine& engine);
    ~DebugLines() override;
    static DebugLines& Of(Engine& engine) { return engine.Service<DebugLines>(); }

    // `seconds` of game time; 0 for this frame only.
    void Add(Vec3 start, Vec3 end, Color color, float seconds = 0);
    const std::vector<DebugLine>& Lines() const { return _lines; }
    size_t Count() const { return _lines.size(); }
    void Clear() { _lines.clear(); }

    void OnInput() override;

private:
    Engine& _engine;
    std::vector<DebugLine> _lines;
};

}  // namespace Platform
