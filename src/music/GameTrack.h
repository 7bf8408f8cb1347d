#pragma once
// A game track: groups (one per MIDI track) of lines (one per pitch) of timed markers, each
// with its own custom-data text.
#include <string>
#include <vector>

namespace MusicTool::Scripts::Data {

struct TrackMarkerData {
    int id = 0;
    int midi = 0;
    std::string note = "None";
    double position = 0;  // seconds from the start
    float length = 0;     // seconds
    std::string data = "{}";
    float velocity = 1;
};

struct TrackLine {
    std::string name;
    std::string groupName;
    std::vector<TrackMarkerData> markers;
};

struct TrackGroup {
    std::string name;
    std::vector<TrackLine> trackList;
};

struct GameTrack {
    std::string name;
    double duration = 0;  // seconds
    std::string data = "{}";
    std::vector<TrackGroup> groups;
};

}  // namespace MusicTool::Scripts::Data
