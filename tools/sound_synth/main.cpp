// sound_synth: writes the game's sound clips (mono, 22.05 kHz, 16 bit) into the sounds folder.
// Usage: sound_synth [folder]   (default: the source tree's assets/sounds; see --help)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Recipes.h"
#include "WavFile.h"
#include "app/cli/OptionTable.h"

// Parses the command line, then renders each recipe into its own fresh Synth, finishes it and
// writes it as a WAV file in the chosen folder. A clip that fails to write is reported and
// counted, and the loop goes on to the next. Exit status is 0 for success or help, 1 if a clip
// failed, 2 for bad arguments.
int main(int argc, char** argv) {
    using namespace SoundSynth;
    std::string folderName = LC_SOUNDS_DIR;
    bool help = false;
    LawnCrew::Cli::OptionTable table("sound_synth", "sound_synth: writes the game's sound clips into a folder");
    table.Positional("folder", folderName, "folder", "where the clips go (default: the source tree's assets/sounds)");
    table.Flag("-h,--help", help, "show this and exit");
    if (const std::string bad = table.Parse(std::vector<std::string>(argv + 1, argv + argc)); !bad.empty()) {
        std::fprintf(stderr, "sound_synth: %s\n", bad.c_str());
        return 2;
    }
    if (help) {
        std::fputs(table.Help().c_str(), stdout);
        return 0;
    }
    const std::filesystem::path folder = folderName;
    // The error_code overload keeps a filesystem error from throwing; an unusable folder shows up
    // as failed writes below.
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
        // Size is the 44-byte WAV header plus two bytes per mono sample: 22050 samples give 44144.
        std::printf("%-20s %5.2f s %6zu bytes\n", r.file.c_str(), static_cast<double>(r.seconds),
                    44 + synth.Samples().size() * 2);
    }
    return failures == 0 ? 0 : 1;
}
