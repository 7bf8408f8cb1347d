#pragma once
// The authored sources of one music level: the music, its timeline, the game track and the MIDI
// export it came from, and the field lists of the track's and the markers' custom data.
#include <memory>
#include <string>

#include "music/CustomData.h"

namespace Platform {
class AudioClip;
struct AnimationClip;
}  // namespace Platform

namespace MusicTool::Scripts::SO {

struct Track {
    std::shared_ptr<const Platform::AudioClip> MusicFile;
    std::shared_ptr<const Platform::AnimationClip> Timeline;
    std::string GameMap;  // the game-track text
    std::string MidiMap;  // the MIDI JSON text
    CustomDataDescription GlobalDataDescription;
    CustomDataDescription MarkerDataDescription;
    bool folded = false;  // display state of the authoring view
};

}  // namespace MusicTool::Scripts::SO
