/*
 * Draws sounds into a float buffer by adding to what is already there, so calls overlap and mix
 * freely. Tone and Noise walk the samples from their start time and shape each with Gain, and Bell
 * is built from several Tones. Finish belongs after the last drawing call, since anything added
 * later would miss its scaling and fade.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace SoundSynth {
namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kDecayTo = 0.001f;  // -60 dB
}  // namespace

Synth::Synth(int sampleRate, float seconds)
    : _rate(sampleRate), _samples(static_cast<size_t>(seconds * static_cast<float>(sampleRate)), 0.0f) {}

float Synth::Gain(const Envelope& env, float t) const {
    if (t < 0 || t >= env.length) return 0;
    if (t < env.attack) return t / env.attack;
    // The fall runs from 0 to 1 over the rest of the note, and halfway through the gain is
    // 0.001^0.5, about 0.03.
    const float fall = (t - env.attack) / std::max(env.length - env.attack, 1e-4f);
    return std::pow(kDecayTo, fall);
}

// A xorshift generator: its state must never be zero, or it would stay there. The state carries
// over between calls, so the order of Noise calls affects the samples. Results lie between -1 and
// 1.
float Synth::NextNoise() {
    _noise ^= _noise << 13;
    _noise ^= _noise >> 17;
    _noise ^= _noise << 5;
    return static_cast<float>(_noise) / 2147483648.0f - 1.0f;
}

void Synth::Tone(float start, Envelope env, float fromHz, float toHz, float amplitude, int harmonics) {
    const float dt = 1.0f / static_cast<float>(_rate);
    float phase = 0;
    // With a negative start the loop begins at sample 0 but t does not, so the note is entered
    // partway through.
    for (size_t i = static_cast<size_t>(std::max(0.0f, start) * static_cast<float>(_rate)); i < _samples.size(); ++i) {
        const float t = static_cast<float>(i) * dt - start;
        if (t >= env.length) break;
        // Equal times give equal pitch ratios: 1800 to 1500 Hz passes 1643 Hz halfway. Both
        // frequencies must be above zero.
        const float hz = fromHz * std::pow(toHz / fromHz, t / env.length);
        // Phase is accumulated step by step so that the wave stays continuous while the frequency
        // glides.
        phase += kTwoPi * hz * dt;
        float v = std::sin(phase), weight = 1, total = 1;
        for (int h = 2; h <= harmonics + 1; ++h) {
            weight *= 0.5f;
            v += weight * std::sin(phase * static_cast<float>(h));
            total += weight;
        }
        // Dividing by the summed weights keeps the peak within amplitude: two overtones weigh 1 +
        // 0.5 + 0.25 = 1.75.
        _samples[i] += amplitude * Gain(env, t) * v / total;
    }
}

void Synth::Noise(float start, Envelope env, float fromHz, float toHz, float q, float amplitude) {
    // A state-variable filter; its band output follows the gliding centre.
    const float dt = 1.0f / static_cast<float>(_rate);
    float low = 0, band = 0;
    for (size_t i = static_cast<size_t>(std::max(0.0f, start) * static_cast<float>(_rate)); i < _samples.size(); ++i) {
        const float t = static_cast<float>(i) * dt - start;
        if (t >= env.length) break;
        const float hz = fromHz * std::pow(toHz / fromHz, t / env.length);
        // The centre is capped at a fifth of the sample rate, 4410 Hz at 22050, to keep the filter
        // stable; sweeps aimed higher level off there.
        const float f = 2.0f * std::sin(3.14159265f * std::min(hz, 0.2f * static_cast<float>(_rate)) * dt);
        const float high = NextNoise() - low - band / q;
        band += f * high;
        low += f * band;
        _samples[i] += amplitude * Gain(env, t) * band;
    }
}

void Synth::Bell(float start, Envelope env, float baseHz, float amplitude) {
    struct Partial {
        float ratio, weight, life;
    };
    const Partial partials[] = {
        {1.0f, 1.0f, 1.0f}, {2.01f, 0.6f, 0.7f}, {2.76f, 0.45f, 0.5f}, {4.07f, 0.3f, 0.35f}, {5.43f, 0.2f, 0.25f}};
    // Shorter lives make the upper partials fade first: in a 0.6 s bell the highest lasts 0.15 s.
    for (const Partial& p : partials)
        Tone(start, {env.attack, env.length * p.life}, baseHz * p.ratio, baseHz * p.ratio, amplitude * p.weight);
}

void Synth::Finish(float peak) {
    float loudest = 0;
    for (float v : _samples) loudest = std::max(loudest, std::fabs(v));
    // A silent buffer gets scale 0, which avoids dividing by zero.
    const float scale = loudest > 0 ? peak / loudest : 0;
    const size_t fade = std::min(_samples.size(), static_cast<size_t>(_rate / 200));  // 5 ms: no click at the end
    for (size_t i = 0; i < _samples.size(); ++i) {
        const size_t left = _samples.size() - i;
        // The final sample has one left, so at 22050 Hz it is scaled by 1/110.
        const float tail = left < fade ? static_cast<float>(left) / static_cast<float>(fade) : 1.0f;
        _samples[i] *= scale * tail;
    }
}

}  // namespace SoundSynth
