// The gamestat table: a broken one is reported and the defaults stand, one per standard gamestat.
#include "FuzzInput.h"
#include "data/GamestatTable.h"

static const Fuzz::ScratchFile* g_file = nullptr;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    static const Fuzz::ScratchFile file("gamestats.json");
    g_file = &file;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = Core::GamestatTable::Load(g_file->With(Fuzz::Text(data, size)));
    if (table.size() != static_cast<size_t>(Core::EnumCount<Core::EnumGamestatTypeStd>())) __builtin_trap();
    return 0;
}
