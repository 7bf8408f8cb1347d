/*
 * Starts and stops playback by changing a source's own state and its place in the AudioServer's
 * list; the server does the advancing. Both classes reach that server through the current engine.
 * A source is listed when something starts and leaves when nothing is left, with _registered
 * guarding against a second entry.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioServer.h"

namespace Platform {

float AudioListener::volume = 1;

void AudioListener::OnActivate() { AudioServer::Of(Engine::Current()).ListenerActivated(); }
void AudioListener::OnDeactivate() { AudioServer::Of(Engine::Current()).ListenerDeactivated(); }

AudioServer& AudioSource::Server() { return AudioServer::Of(Engine::Current()); }

void AudioSource::Play() {
    if (!clip) return;
    _cursor = 0;
    _playing = true;
    if (!_registered) Server().Add(*this);
}

void AudioSource::Stop() {
    _playing = false;
    _cursor = 0;
    _oneShots.clear();
    // Deactivation and destruction also come through here, so the server keeps no pointer to a
    // source that is gone.
    if (_registered) Server().Remove(*this);
}

void AudioSource::Pause() {
    _playing = false;
    // Remaining one-shots need the server to advance them, so the source stays listed until they
    // end.
    if (_registered && _oneShots.empty()) Server().Remove(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    _oneShots.push_back({std::move(oneShot), 0, volumeScale});
    if (!_registered) Server().Add(*this);
}

// The cursor counts clip frames, so pitch does not enter: 22050 at 44100 Hz is 0.5 seconds.
float AudioSource::PlaybackTime() const { return clip ? static_cast<float>(_cursor / clip->SampleRate()) : 0.0f; }

void AudioSource::OnDeactivate() { Stop(); }
void AudioSource::OnDestroyed() { Stop(); }

}  // namespace Platform
