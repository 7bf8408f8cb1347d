#pragma once
// Where a frame's raw events come from: the platform backend, a script, or a replay.
#include <vector>

#include "platform/input/InputEvent.h"

namespace Platform {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that arrived before frame `frame` and were not handed out yet.
    virtual void Poll(int frame, std::vector<InputEvent>& out) = 0;
};

}  // namespace Platform
