// Level files: every input is read or refused with a message, never a crash.
#include "FuzzInput.h"
#include "game/level/LevelFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CustomGame::LevelFileResult r = CustomGame::LevelFile::Parse(Fuzz::Text(data, size), "level.json");
    if (r.ok != r.error.empty()) __builtin_trap();
    return 0;
}
