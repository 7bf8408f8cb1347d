#pragma once
// The music-track command: converts a MIDI file's JSON export into a game-track file, or checks
// a game-track file. Exit codes: 0 done, 2 bad command line or bad input, 1 output not written.
#include <ostream>

namespace LawnCrew::MusicTrack {

int RunMusicTrack(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace LawnCrew::MusicTrack
