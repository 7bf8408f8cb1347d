#pragma once
// A mono sample buffer that sounds are drawn into: enveloped tones and chirps, filtered noise.
// Noise comes from a fixed-seed generator, so every run writes the same bytes.
#include <cstdint>
#include <vector>

namespace SoundSynth {

// Attack, then an exponential fall to about -60 dB at the end of the note.
struct Envelope {
    float attack = 0.005f;  // seconds
    float length = 0.2f;    // seconds, attack included
};

class Synth {
public:
    explicit Synth(int sampleRate, float seconds);

    int SampleRate() const { return _rate; }
    // A sine gliding exponentially from `fromHz` to `toHz`, with `harmonics` overtones of halving weight.
    void Tone(float start, Envelope env, float fromHz, float toHz, float amplitude, int harmonics = 0);
    // White noise through a band-pass whose centre glides from `fromHz` to `toHz` (q: sharpness).
    void Noise(float start, Envelope env, float fromHz, float toHz, float q, float amplitude);
    // A bell: inharmonic partials over `baseHz`, the higher ones dying sooner.
    void Bell(float start, Envelope env, float baseHz, float amplitude);
    // Scales the whole buffer so its loudest sample is `peak`, and fades the last milliseconds out.
    void Finish(float peak);

    const std::vector<float>& Samples() const { return _samples; }

private:
    float Gain(const Envelope& env, float t) const;
    float NextNoise();

    int _rate;
    std::vector<float> _samples;
    uint32_t _noise = 0x2545F491u;
};

}  // namespace SoundSynth
