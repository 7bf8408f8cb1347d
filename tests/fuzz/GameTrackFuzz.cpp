// The music tool's game-track reader: every input is read or refused with a message; a track it
// accepts writes back to text that reads again.
#include <string>

#include "FuzzInput.h"
#include "music/GameTrackJson.h"

using namespace MusicTool::Scripts::Data;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameTrack track;
    std::string error;
    const bool ok = ReadGameTrack(std::string(Fuzz::Text(data, size)), "song.track.json", track, error);
    if (ok != error.empty()) __builtin_trap();
    if (!ok) return 0;
    GameTrack again;
    if (!ReadGameTrack(WriteGameTrack(track), "again.track.json", again, error)) __builtin_trap();
    return 0;
}
