/*
 * Describes each sound clip as a file name, a length and a function that draws into a Synth.
 * Nothing is synthesised here: Recipes::All only builds the list, and the drawing runs when a
 * caller invokes draw. Within a clip, sounds are layered by start time, and whatever runs past the
 * clip's length is cut off by the buffer, so start plus length should fit in it. Amplitudes matter
 * relative to each other, since Synth::Finish rescales the whole buffer.
 */
#include "Recipes.h"

namespace SoundSynth {
namespace {

// Equal-tempered notes used below, in Hz.
constexpr float C4 = 261.63f, E4 = 329.63f, C5 = 523.25f, E5 = 659.26f, G5 = 783.99f, B5 = 987.77f, C6 = 1046.50f, Cs6 = 1108.73f,
                D6 = 1174.66f, E6 = 1318.51f, Fs6 = 1479.98f, G6 = 1567.98f, Gs6 = 1661.22f, B6 = 1975.53f, C7 = 2093.00f;

// A blade pair closing on grass: two bright ticks and a soft swish under them.
Recipe Snip(int variant, float centreHz, float gap) {
    // The arguments are captured by value because the function runs after Snip has returned;
    // references would dangle.
    return {"cut_" + std::to_string(variant) + ".wav", 0.15f, [=](Synth& s) {
                s.Noise(0.0f, {0.002f, 0.045f}, centreHz, centreHz * 1.6f, 2.5f, 1.0f);
                // The second tick is higher and quieter. For the first variant it starts at 0.035
                // s, while the first tick is still fading until 0.045 s, and sweeps from 3120 to
                // 4680 Hz.
                s.Noise(gap, {0.002f, 0.035f}, centreHz * 1.2f, centreHz * 1.8f, 2.5f, 0.7f);
                s.Noise(0.0f, {0.02f, 0.12f}, 900.0f, 500.0f, 0.8f, 0.25f);
            }};
}

// Pick-up ding: a short low note jumping to a long high one.
Recipe Ding(std::string file, float lowHz, float highHz) {
    return {std::move(file), 0.5f, [=](Synth& s) {
                s.Tone(0.0f, {0.002f, 0.09f}, lowHz, lowHz, 0.7f, 1);
                // The high note enters 20 ms before the low one ends, so there is no gap, and it
                // finishes at 0.49 s, just inside the 0.5 s clip.
                s.Tone(0.07f, {0.002f, 0.42f}, highHz, highHz, 1.0f, 1);
            }};
}

}  // namespace

std::vector<Recipe> Recipes::All() {
    std::vector<Recipe> all;
    all.push_back(Snip(1, 2600.0f, 0.035f));
    all.push_back(Snip(2, 3200.0f, 0.03f));
    all.push_back(Snip(3, 2100.0f, 0.042f));
    all.push_back(Ding("coin_1.wav", B5, E6));
    all.push_back(Ding("coin_2.wav", Cs6, Fs6));
    all.push_back({"coin_big.wav", 0.75f, [](Synth& s) {
                       s.Tone(0.0f, {0.002f, 0.3f}, E6, E6, 0.8f, 1);
                       s.Tone(0.06f, {0.002f, 0.35f}, Gs6, Gs6, 0.8f, 1);
                       // The notes enter 60 ms apart and the last rings longest, ending at 0.72 s
                       // of 0.75.
                       s.Tone(0.12f, {0.002f, 0.6f}, B6, B6, 0.9f, 1);
                       s.Bell(0.12f, {0.002f, 0.6f}, C7, 0.25f);
                   }});
    // The drawer's rattle, then the bell.
    all.push_back({"sell.wav", 0.85f, [](Synth& s) {
                       s.Noise(0.0f, {0.004f, 0.09f}, 1500.0f, 5000.0f, 1.5f, 1.0f);
                       s.Bell(0.09f, {0.002f, 0.72f}, E6, 0.6f);
                       s.Bell(0.12f, {0.002f, 0.6f}, B6, 0.4f);
                   }});
    all.push_back({"click.wav", 0.06f, [](Synth& s) {
                       s.Noise(0.0f, {0.0005f, 0.012f}, 4000.0f, 3000.0f, 1.0f, 1.0f);
                       // With no harmonics argument this is a pure sine, sliding down slightly
                       // under the noise burst.
                       s.Tone(0.0f, {0.0005f, 0.035f}, 1800.0f, 1500.0f, 0.5f);
                   }});
    // Rising arpeggio landing on a held chord with a sparkle on top.
    all.push_back({"level_complete.wav", 1.15f, [](Synth& s) {
                       s.Tone(0.00f, {0.005f, 0.3f}, C5, C5, 0.6f, 2);
                       s.Tone(0.11f, {0.005f, 0.3f}, E5, E5, 0.6f, 2);
                       s.Tone(0.22f, {0.005f, 0.3f}, G5, G5, 0.6f, 2);
                       // The top note starts together with the two quieter chord notes and the
                       // bell below, and ends at 1.13 s, which sets the clip's length.
                       s.Tone(0.33f, {0.005f, 0.8f}, C6, C6, 0.7f, 2);
                       s.Tone(0.33f, {0.01f, 0.8f}, E5, E5, 0.3f, 1);
                       s.Tone(0.33f, {0.01f, 0.8f}, G5, G5, 0.3f, 1);
                       s.Bell(0.33f, {0.002f, 0.5f}, C7, 0.2f);
                   }});
    // Air rushing upwards, a faint rising tone in it, a sparkle at the top.
    all.push_back({"upgrade.wav", 0.65f, [](Synth& s) {
                       // The attack takes half of the 0.5 s, so the noise swells and then falls
                       // away instead of striking at once.
                       s.Noise(0.0f, {0.25f, 0.5f}, 250.0f, 3500.0f, 3.0f, 1.0f);
                       s.Tone(0.0f, {0.2f, 0.45f}, 300.0f, 900.0f, 0.15f, 1);
                       s.Bell(0.3f, {0.002f, 0.35f}, G6, 0.25f);
                   }});
    all.push_back({"achievement.wav", 0.55f, [](Synth& s) {
                       s.Tone(0.0f, {0.005f, 0.2f}, G5, G5, 0.7f, 1);
                       // This note ends at 0.1 + 0.45 = 0.55 s, exactly the clip's length;
                       // lengthening it means lengthening the clip.
                       s.Tone(0.1f, {0.005f, 0.45f}, D6, D6, 0.8f, 1);
                   }});
    all.push_back({"failure.wav", 0.75f, [](Synth& s) {
                       // Both notes sag by 3 percent, roughly half a semitone, as they fade: E4
                       // slides from 329.6 to about 319.7 Hz.
                       s.Tone(0.0f, {0.01f, 0.3f}, E4, E4 * 0.97f, 0.7f, 2);
                       s.Tone(0.22f, {0.01f, 0.5f}, C4, C4 * 0.97f, 0.8f, 2);
                   }});
    return all;
}

}  // namespace SoundSynth
