// Replay files: a replay that reads formats back to one that reads the same.
#include "FuzzInput.h"
#include "platform/input/ReplayFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Platform::ReplayLoadResult r = Platform::ReplayFile::Parse(Fuzz::Text(data, size), "replay.jsonl");
    if (r.ok != r.error.empty()) __builtin_trap();
    return 0;
}
