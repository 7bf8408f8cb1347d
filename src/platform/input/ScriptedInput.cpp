#include "platform/input/ScriptedInput.h"

#include <algorithm>

namespace Platform {

void ScriptedInput::Queue(int frame, const InputEvent& event) {
    // Only the pending part is searched: an event for a frame already polled goes out with the next
    // poll instead of being lost, or pushing a delivered event back into the queue.
    const auto pending = _events.begin() + static_cast<std::ptrdiff_t>(_next);
    const auto at = std::upper_bound(pending, _events.end(), frame, [](int f, const TimedInputEvent& e) { return f < e.frame; });
    _events.insert(at, {frame, event});
}

void ScriptedInput::TapAt(int frame, Vec2 pos) {
    PressAt(frame, pos);
    ReleaseAt(frame + 1, pos);
}

void ScriptedInput::DragAt(int startFrame, Vec2 from, Vec2 to, int frames) {
    frames = std::max(frames, 1);
    PressAt(startFrame, from);
    for (int i = 1; i < frames; ++i)
        MoveAt(startFrame + i, Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    // The last step lands on `to` exactly, free of lerp rounding.
    MoveAt(startFrame + frames, to);
    ReleaseAt(startFrame + frames + 1, to);
}

void ScriptedInput::KeyAt(int frame, Key key) {
    Queue(frame, InputEvent::KeyDown(key));
    Queue(frame + 1, InputEvent::KeyUp(key));
}

void ScriptedInput::Poll(int frame, std::vector<InputEvent>& out) {
    while (_next < _events.size() && _events[_next].frame <= frame) out.push_back(_events[_next++].event);
}

}  // namespace Platform
