#pragma once
// Mono 16-bit PCM RIFF/WAVE encoding.
#include <filesystem>
#include <string>
#include <vector>

namespace SoundSynth {

class WavFile {
public:
    // Samples in -1..1 (clamped), rounded to 16 bits.
    static std::string Encode(const std::vector<float>& samples, int sampleRate);
    // False, with `error` naming the file, when it cannot be written.
    static bool Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate, std::string& error);
};

}  // namespace SoundSynth
