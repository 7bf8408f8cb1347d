/*
 * Builds clips of float samples, either from WAV bytes or from a computed sine. LoadWav reads the
 * file and hands its bytes to FromWavBytes, which first walks the chunks to collect the format and
 * the position of the data, then validates them, and only then decodes. Failures come back as null
 * with the error text set, so no half-decoded clip is returned.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/storage/Files.h"

namespace Platform {
namespace {

// Reads a little-endian number whatever the host's byte order. There is no bounds check, so the
// caller must make sure that at + 3 lies inside the string. The unsigned char casts stop bytes
// above 127 from sign-extending over the others.
uint32_t Le32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t Le16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

// The fallbacks keep rate and channel count above zero, because Frames, Length and Sample divide
// or take a remainder by them.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : _name(std::move(name)),
      _sampleRate(sampleRate > 0 ? sampleRate : 48000),
      _channels(channels > 0 ? channels : 1),
      _samples(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float frequency, float seconds, int sampleRate) {
    // The fraction is dropped: 0.5 seconds at 48000 gives 24000 frames, and the 0.5 factor below
    // holds the peak at half of full scale.
    auto frames = static_cast<size_t>(seconds * static_cast<float>(sampleRate));
    std::vector<float> s(frames);
    for (size_t i = 0; i < frames; ++i)
        s[i] = 0.5f * std::sin(2.0f * 3.14159265f * frequency * static_cast<float>(i) / static_cast<float>(sampleRate));
    return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::move(s));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, std::string& error) {
    auto bytes = Files::ReadText(file);
    if (!bytes) {
        error = file.string() + ": cannot read the file";
        return nullptr;
    }
    return FromWavBytes(file.string(), *bytes, error);
}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(const std::string& name, const std::string& b, std::string& error) {
    auto fail = [&](const std::string& what) -> std::shared_ptr<AudioClip> {
        error = name + ": " + what;
        return nullptr;
    };
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return fail("not a RIFF/WAVE file");
    int format = 0, channels = 0, rate = 0, bits = 0;
    const char* data = nullptr;
    size_t dataSize = 0;
    // Chunks may come in either order, since decoding waits until the walk is over. The condition
    // guarantees a complete 8-byte chunk header before it is read.
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = Le32(b, at + 4);
        if (at + 8 + size > b.size()) return fail("chunk \"" + b.substr(at, 4) + "\" runs past the end of the file");
        // The fields read here end 16 bytes into the chunk body. A shorter "fmt " chunk is
        // skipped, which leaves channels at 0 and fails the check after the loop.
        if (b.compare(at, 4, "fmt ") == 0 && size >= 16) {
            format = Le16(b, at + 8);
            channels = Le16(b, at + 10);
            rate = static_cast<int>(Le32(b, at + 12));
            bits = Le16(b, at + 22);
            // The sub-format's first two bytes sit at offset 24 of the body, hence the minimum of
            // 26.
            if (format == 0xFFFE && size >= 26) format = Le16(b, at + 32);  // extensible: sub-format
        } else if (b.compare(at, 4, "data") == 0) {
            data = b.data() + at + 8;
            dataSize = size;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a size of 5 advances
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (channels < 1 || channels > 2)
        return fail("only mono and stereo are supported (channels: " + std::to_string(channels) + ")");
    if (rate < 8000 || rate > 192000) return fail("unsupported sample rate " + std::to_string(rate));
    if (!data) return fail("no data chunk");
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool flt = format == 3 && bits == 32;
    if (!pcm && !flt)
        return fail("unsupported encoding (format " + std::to_string(format) + ", " + std::to_string(bits) + " bits)");
    size_t bytesPer = static_cast<size_t>(bits / 8);
    // Integer division drops an incomplete last sample: 7 bytes of 16-bit data give 3 samples.
    size_t count = dataSize / bytesPer;
    std::vector<float> samples(count);
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    for (size_t i = 0; i < count; ++i, p += bytesPer) {
        float v = 0;
        if (flt) {
            std::memcpy(&v, p, 4);
        } else if (bits == 8) {
            // 8-bit WAV is unsigned with silence at 128, so 0 becomes -1 and 192 becomes 0.5.
            v = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<float>(static_cast<int16_t>(p[0] | p[1] << 8)) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go into the top of the integer so that the shift back down carries
            // the sign: 00 00 80 becomes -8388608, which scales to -1.
            int32_t x = (p[0] << 8 | p[1] << 16 | p[2] << 24) >> 8;
            v = static_cast<float>(x) / 8388608.0f;
        } else {
            int32_t x;
            std::memcpy(&x, p, 4);
            v = static_cast<float>(x) / 2147483648.0f;
        }
        samples[i] = v;
    }
    return std::make_shared<AudioClip>(name, rate, channels, std::move(samples));
}

}  // namespace Platform
