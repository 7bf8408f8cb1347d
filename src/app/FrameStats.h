#pragma once
// The times of every frame of a run: the whole frame (input, update, drawing and the swap, where
// a window waits for the display), and the engine's update alone.
#include <cstddef>

#include "app/DurationSeries.h"

namespace LawnCrew {

class FrameStats {
public:
    void Add(double frameMs, double updateMs) {
        _frame.Add(frameMs);
        _update.Add(updateMs);
    }
    size_t Count() const { return _frame.Count(); }
    const DurationSeries& Frame() const { return _frame; }
    const DurationSeries& Update() const { return _update; }

private:
    DurationSeries _frame;
    DurationSeries _update;
};

}  // namespace LawnCrew
