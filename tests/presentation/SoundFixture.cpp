/*
 * Turns played sounds into numbers a test can compare. SetUp swaps in a capturing audio device,
 * Author fills a sound record with clips of constant level, and PlayAndMix plays a setting, runs
 * the engine and returns the first non-zero sample. The frame counters read the same capture,
 * which PlayAndMix empties before each play.
 */
#include "presentation/SoundFixture.h"

#include <cmath>

#include "platform/audio/AudioClip.h"

namespace Core::Testing {

void SoundFixture::SetUp() {
    auto device = std::make_unique<Platform::CaptureAudioDevice>();
    // The server takes ownership just below, so this raw pointer is valid only while the server
    // keeps the device.
    capture = device.get();
    Platform::AudioServer::Of(engine).SetDevice(std::move(device));
    Build();
    LoadToEnd();
    Sound().OnChangeVolumeSFX(1);  // 0 dB: what is mixed is the sources' own level
    capture->samples.clear();
}

SoundInfos& SoundFixture::Author(SoundRef kind, std::initializer_list<float> levels, float volume) {
    SoundInfos& record = Data().GetSoundInfos(kind);
    record.allAudio.clear();
    for (float level : levels) {
        AudioTemplate t;
        t.name = "Level" + std::to_string(level);
        t.clip = std::make_shared<Platform::AudioClip>(t.name, kDeviceRate, 1, std::vector<float>(kClipFrames, level));
        t.volume = volume;
        record.allAudio.push_back(t);
    }
    return record;
}

float SoundFixture::PlayAndMix(SoundSettings& settings, Platform::Transform& from) {
    capture->samples.clear();
    Sound().PlayFromTransformLocalNeutral(settings, from);
    engine.RunFrames(10);  // 0.166 s: past the end of a clip even at pitch 0.7
    return FirstSounding();
}

size_t SoundFixture::SoundingFrames() const {
    size_t n = 0;
    // Samples are interleaved in stereo pairs, and only the first of each pair is examined.
    for (size_t f = 0; f + 1 < capture->samples.size(); f += 2) n += capture->samples[f] != 0.0f;
    return n;
}

size_t SoundFixture::LeadingSilentFrames() const {
    size_t f = 0;
    while (2 * f < capture->samples.size() && capture->samples[2 * f] == 0.0f) ++f;
    return f;
}

float SoundFixture::FirstSounding() const {
    const size_t f = LeadingSilentFrames();
    return 2 * f < capture->samples.size() ? capture->samples[2 * f] : 0.0f;
}

}  // namespace Core::Testing
