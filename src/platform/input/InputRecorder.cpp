#include "platform/input/InputRecorder.h"

namespace Platform {

void InputRecorder::Poll(int frame, std::vector<InputEvent>& out) {
    if (!_source) return;
    // `out` may already hold other sources' events; record only what ours added.
    const size_t before = out.size();
    _source->Poll(frame, out);
    for (size_t i = before; i < out.size(); ++i) _events.push_back({frame, out[i]});
}

void InputRecorder::Record(int frame, const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) _events.push_back({frame, e});
}

}  // namespace Platform
