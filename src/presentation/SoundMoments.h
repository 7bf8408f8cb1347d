#pragma once
// The sounds of the game's own moments (a blade cut, a sale, a coin landing, a purchase), which have
// no authored setting of their own: each kind plays its record's authored play from one setting
// kept here, so all its plays share one audio source. A kind that fires faster than the ear wants
// (the crew cuts dozens of blades a second) is thinned out by a least gap between plays.
#include <map>

#include "data/SoundRef.h"
#include "data/SoundSettings.h"

namespace Platform {
class Transform;
}

namespace Core {

class SoundManager;

class SoundMoments {
public:
    // Asks `sounds` to play `kind` from `from`, unless the kind was asked less than `minGapSecs`
    // of real time before; answers whether it was asked.
    bool Play(SoundManager& sounds, SoundRef kind, Platform::Transform& from, float minGapSecs);

private:
    struct Moment {
        SoundSettings settings;
        double lastAsked = 0;
        bool asked = false;
    };
    // Node-based: a delayed play holds on to its setting.
    std::map<SoundRef, Moment> _moments;
};

}  // namespace Core
