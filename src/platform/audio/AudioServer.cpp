/*
 * Once per frame, moves the cursors of the registered sources forward and, for a device that takes
 * samples, adds their sound into one stereo buffer. OnAfterLateFrame calls Mix, which handles each
 * source's main clip and then its one-shots, and drops sources with nothing left to play. Sources
 * are held as plain pointers, so each must be removed before it is destroyed.
 */
#include "platform/audio/AudioServer.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace Platform {

// Starts with the base device, which discards sound, until SetDevice supplies another.
AudioServer::AudioServer(Engine& engine) : _engine(engine), _device(std::make_unique<AudioDevice>()) { _engine.AddServer(*this); }

AudioServer::~AudioServer() {
    // A source that outlives the server must not think it is still listed, or its next Stop would
    // ask for a removal.
    for (AudioSource* s : _sources) s->_registered = false;
    _engine.RemoveServer(*this);
}

void AudioServer::Add(AudioSource& s) {
    s._registered = true;
    _sources.push_back(&s);
}

void AudioServer::Remove(AudioSource& s) {
    s._registered = false;
    std::erase(_sources, &s);
}

void AudioServer::OnAfterLateFrame() { Mix(Time::realFrameDelta()); }

void AudioServer::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _device->SetPaused(paused);
}

void AudioServer::Mix(float realDelta) {
    if (_paused) return;
    // A device that takes samples still gets a buffer of silence when no source is playing.
    if (_sources.empty() && !_device->WantsSamples()) return;
    const bool mixing = _device->WantsSamples();
    const size_t frames = _device->FramesWanted(realDelta);
    const double outRate = _device->SampleRate();
    if (mixing) _buffer.assign(frames * 2, 0.0f);
    const bool hearing = AudioListener::volume > 0 && _listeners > 0;

    // Moves one cursor through this frame's output and returns false once the clip has ended.
    auto advance = [&](const AudioClip& clip, double& cursor, float gain, float pitch, bool loop) -> bool {
        // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz device steps
        // 0.91875.
        const double step = pitch * clip.SampleRate() / outRate;
        const double total = static_cast<double>(clip.Frames());
        // An empty clip, or a pitch of zero or below, counts as finished at once.
        if (total <= 0 || step <= 0) return false;
        // Unheard sources still move on, so one that is unmuted later continues at the right
        // place. A looping cursor of 1050 in a 1000-frame clip wraps to 50.
        if (!mixing || !hearing || gain <= 0) {
            cursor += step * static_cast<double>(frames);
            if (loop) cursor = std::fmod(cursor, total);
            return cursor < total;
        }
        for (size_t f = 0; f < frames; ++f) {
            if (cursor >= total) {
                if (!loop) return false;
                cursor = std::fmod(cursor, total);
            }
            auto i = static_cast<size_t>(cursor);
            float t = static_cast<float>(cursor - static_cast<double>(i));
            for (int c = 0; c < 2; ++c) {
                // Blends two neighbouring frames: at cursor 2.25, values 0.4 and 0.8 give 0.5.
                // After the last frame a loop blends towards frame 0, while other clips repeat the
                // last one. Sample gives a mono clip's single channel to both sides.
                float a = clip.Sample(i, c), b = clip.Sample(i + 1 < clip.Frames() ? i + 1 : (loop ? 0 : i), c);
                _buffer[f * 2 + static_cast<size_t>(c)] += (a + (b - a) * t) * gain;
            }
            cursor += step;
        }
        // A loop may end the frame with its cursor past the end, and the next call wraps it.
        return cursor < total || loop;
    };

    // Remove erases from _sources during the loop, which would invalidate iterators over the
    // original.
    auto sources = _sources;  // a finished source leaves the list
    for (AudioSource* s : sources) {
        float gain = s->mute ? 0.0f : s->volume * _mixer.Gain(s->outputGroup) * AudioListener::volume;
        if (s->_playing && s->clip && !advance(*s->clip, s->_cursor, gain, s->pitch, s->loop)) {
            s->_playing = false;
            s->_cursor = 0;
        }
        // One-shots take the source's gain and pitch but never loop, and they run on while the
        // main clip is paused.
        std::erase_if(s->_oneShots,
                      [&](AudioSource::Voice& v) { return !advance(*v.clip, v.cursor, gain * v.volume, s->pitch, false); });
        if (!s->IsPlaying()) Remove(*s);
    }
    if (mixing) {
        // Sources are summed, so 0.8 and 0.7 make 1.5, which is cut to 1 here.
        for (float& v : _buffer) v = std::clamp(v, -1.0f, 1.0f);
        _device->Submit(_buffer);
    }
}

}  // namespace Platform
