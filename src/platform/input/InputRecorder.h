#pragma once
// Records each frame's events, e.g. to save the run as a replay.
#include <vector>

#include "platform/input/InputSource.h"

namespace Platform {

class InputRecorder : public InputSource {
public:
    // Fed by Record() only.
    InputRecorder() = default;
    // Passes `source`'s events through Poll() and records them; `source` must outlive the recorder.
    explicit InputRecorder(InputSource& source) : _source(&source) {}

    void Poll(int frame, std::vector<InputEvent>& out) override;
    void Record(int frame, const std::vector<InputEvent>& events);

    const std::vector<TimedInputEvent>& Events() const { return _events; }
    void Clear() { _events.clear(); }

private:
    InputSource* _source = nullptr;
    std::vector<TimedInputEvent> _events;
};

}  // namespace Platform
