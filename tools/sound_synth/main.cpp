// sound_synth: writes the game's sound clips (mono, 22.05 kHz, 16 bit) into the sounds folder.
// Usage: sound_synth [folder]   (default: the source tree's assets/sounds)
#include <cstdio>
#include <filesystem>
#include <string>

#include "Recipes.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    using namespace SoundSynth;
    const std::filesystem::path folder = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(LC_SOUNDS_DIR);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int failures = 0;
    for (const Recipe& r : Recipes::All()) {
        Synth synth(Recipes::kSampleRate, r.seconds);
        r.draw(synth);
        synth.Finish(0.9f);
        std::string error;
        if (!WavFile::Write(folder / r.file, synth.Samples(), Recipes::kSampleRate, error)) {
            std::fprintf(stderr, "sound_synth: %s\n", error.c_str());
            ++failures;
            continue;
        }
        std::printf("%-20s %5.2f s %6zu bytes\n", r.file.c_str(), static_cast<double>(r.seconds),
                    44 + synth.Samples().size() * 2);
    }
    return failures == 0 ? 0 : 1;
}
