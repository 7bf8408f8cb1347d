// The effect table.
#include "FuzzInput.h"
#include "presentation/PresentationTables.h"

static const Fuzz::ScratchFile* g_file = nullptr;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    // Being static, the file outlives this call, so g_file stays valid for every input and the
    // scratch directory is removed at exit.
    static const Fuzz::ScratchFile file("effects.json");
    g_file = &file;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Core::PresentationTables::LoadEffects(g_file->With(Fuzz::Text(data, size)));
    return 0;
}
