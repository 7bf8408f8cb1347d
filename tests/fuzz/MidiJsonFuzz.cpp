// The music tool's MIDI export reader: every input is read or refused with a message, never a crash.
#include <string>

#include "FuzzInput.h"
#include "music/MidiJsonReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MusicTool::Scripts::Data::MidiJson midi;
    std::string error;
    const bool ok = MusicTool::Scripts::Data::ReadMidiJson(std::string(Fuzz::Text(data, size)), "song.midi.json", midi, error);
    if (ok != error.empty()) __builtin_trap();
    return 0;
}
