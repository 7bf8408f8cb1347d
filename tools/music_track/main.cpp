// music-track: MIDI JSON export in, game-track JSON out; or --check a game-track file.
#include <iostream>

#include "tools/music_track/MusicTrackCommand.h"

int main(int argc, char** argv) { return LawnCrew::MusicTrack::RunMusicTrack(argc, argv, std::cout, std::cerr); }
