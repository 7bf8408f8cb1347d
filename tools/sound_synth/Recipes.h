#pragma once
// The game's sound clips, each a short recipe drawn into a Synth.
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace SoundSynth {

struct Recipe {
    std::string file;  // name in the sounds folder
    float seconds;
    std::function<void(Synth&)> draw;
};

class Recipes {
public:
    static constexpr int kSampleRate = 22050;
    static std::vector<Recipe> All();
};

}  // namespace SoundSynth
