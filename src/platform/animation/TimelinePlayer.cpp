/*
 * Moves one clip's time forward while playing, firing the events passed and then writing the pose.
 * Play, Stop and SetTime write the pose immediately but fire no events; only Advance does that.
 */
#include "platform/animation/TimelinePlayer.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace Platform {

void TimelinePlayer::Play() {
    if (!timeline) return;
    // Restarts a timeline that has ended, while a paused one resumes where it was.
    if (!_playing && _time >= timeline->length) _time = 0;
    _playing = true;
    _bindings.Apply(Object(), *timeline, _time);
}

void TimelinePlayer::Stop() {
    _playing = false;
    _time = 0;
    if (timeline) _bindings.Apply(Object(), *timeline, 0);
}

void TimelinePlayer::SetTime(float t) {
    _time = t < 0 ? 0 : t;
    if (timeline) _bindings.Apply(Object(), *timeline, _time);
}

void TimelinePlayer::OnFrame() { Advance(useRealTime ? Time::realFrameDelta() : Time::frameDelta()); }

void TimelinePlayer::Fire(float from, float to) {
    for (auto& e : timeline->events) {
        if (e.time <= from || e.time > to) continue;
        auto it = _receivers.find(e.function);
        if (it != _receivers.end()) it->second(e);
    }
}

void TimelinePlayer::Advance(float delta) {
    if (!_playing || !timeline) return;
    const float len = timeline->length;
    // Event ranges exclude their start, so -1 lets events at time 0 fire on the first step.
    float before = _time <= 0 ? -1.0f : _time;
    _time += delta;
    if (_time < len) {
        Fire(before, _time);
        _bindings.Apply(Object(), *timeline, _time);
        return;
    }
    Fire(before, len);
    switch (wrap) {
        case TimelineWrap::Loop:
            // For a 2 second timeline at 1.9, a step of 0.3 fires (1.9, 2], wraps to 0.2 and fires
            // from 0 to 0.2. A zero length skips fmod, which would give NaN.
            _time = len > 0 ? std::fmod(_time, len) : 0;
            Fire(-1.0f, _time);
            _bindings.Apply(Object(), *timeline, _time);
            return;
        case TimelineWrap::Hold:
            // Still counts as playing. Later frames start from the end, so its events don't fire
            // again.
            _time = len;
            _bindings.Apply(Object(), *timeline, len);
            return;
        case TimelineWrap::None:
            _time = len;
            _bindings.Apply(Object(), *timeline, len);
            // Cleared before the callback, so onStopped may call Play and have the timeline start
            // again from 0.
            _playing = false;
            if (onStopped) onStopped();
            return;
    }
}

}  // namespace Platform
