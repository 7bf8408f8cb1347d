/*
 * Packs float samples into a 16-bit mono WAV image in memory and writes it to disk in one go.
 * Write depends on Encode for the bytes and reports failure through its error string.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace SoundSynth {
namespace {
// Shifting out the low byte first gives little-endian output whatever the host's byte order.
void Le(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
}  // namespace

std::string WavFile::Encode(const std::vector<float>& samples, int sampleRate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 + 24 + 8 = 36 header bytes, plus the data.
    Le(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Le(out, 16, 4);
    Le(out, 1, 2);  // PCM
    Le(out, 1, 2);  // mono
    Le(out, static_cast<uint32_t>(sampleRate), 4);
    Le(out, static_cast<uint32_t>(sampleRate * 2), 4);
    Le(out, 2, 2);
    Le(out, 16, 2);
    out += "data";
    Le(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping first prevents integer wrap-around; -1 becomes -32767, symmetric with +1.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Le(out, static_cast<uint16_t>(v), 2);
    }
    return out;
}

bool WavFile::Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string bytes = Encode(samples, sampleRate);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened skips the write and is caught by this same test.
    if (!out) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace SoundSynth
