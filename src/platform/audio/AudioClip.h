#pragma once
// Decoded sound: interleaved float samples at a sample rate, mono or stereo.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    // Reads a RIFF/WAVE file (PCM 8, 16, 24 or 32 bit, or 32-bit float). On failure returns null and
    // sets `error` to a line naming the file and the problem.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<AudioClip> FromWavBytes(const std::string& name, const std::string& bytes, std::string& error);
    // A sine tone, for tests and placeholders.
    static std::shared_ptr<AudioClip> Tone(std::string name, float frequency, float seconds, int sampleRate = 48000);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    size_t Frames() const { return _samples.size() / static_cast<size_t>(_channels); }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_sampleRate); }
    // Sample of channel `c` at frame `f` (0 outside the clip).
    float Sample(size_t f, int c) const {
        return f < Frames() ? _samples[f * static_cast<size_t>(_channels) + static_cast<size_t>(c % _channels)] : 0.0f;
    }

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<float> _samples;
};

}  // namespace Platform
