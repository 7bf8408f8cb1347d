#pragma once
// Input queued for chosen frames: drives tests, the bot and replays.
#include <cstddef>
#include <vector>

#include "platform/input/InputSource.h"

namespace Platform {

class ScriptedInput : public InputSource {
public:
    void Queue(int frame, const InputEvent& event);

    void PressAt(int frame, Vec2 pos) { Queue(frame, InputEvent::PointerDown(pos)); }
    void MoveAt(int frame, Vec2 pos) { Queue(frame, InputEvent::PointerMove(pos)); }
    void ReleaseAt(int frame, Vec2 pos) { Queue(frame, InputEvent::PointerUp(pos)); }
    // Press on `frame`, release on the next.
    void TapAt(int frame, Vec2 pos);
    // Press at `from` on startFrame, one move per frame reaching `to` after `frames` frames
    // (at least one), then release the frame after, so the finished drag is seen held at `to`.
    void DragAt(int startFrame, Vec2 from, Vec2 to, int frames);
    // Key down on `frame`, up on the next.
    void KeyAt(int frame, Key key);

    // Hands out every queued event due by `frame` that was not handed out yet, so skipped frames lose nothing.
    void Poll(int frame, std::vector<InputEvent>& out) override;
    // Starts handing out from the first event again, to replay the same script.
    void Rewind() { _next = 0; }

    // All queued events in the order they are handed out: by frame, then in the order they were queued.
    const std::vector<TimedInputEvent>& Events() const { return _events; }
    bool Finished() const { return _next >= _events.size(); }

private:
    std::vector<TimedInputEvent> _events;
    size_t _next = 0;
};

}  // namespace Platform
