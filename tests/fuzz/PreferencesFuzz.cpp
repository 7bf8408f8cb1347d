// The preferences store: a store that decodes is written back as one that decodes again (so a
// save never makes a store the next start refuses).
#include "FuzzInput.h"
#include "platform/storage/PreferencesFormat.h"

using Platform::PreferencesFormat;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto decoded = PreferencesFormat::Decode(Fuzz::Text(data, size));
    if (!decoded.Ok()) return 0;
    const auto again = PreferencesFormat::Decode(PreferencesFormat::Encode(decoded.entries));
    if (!again.Ok() || again.entries.size() != decoded.entries.size()) __builtin_trap();
    return 0;
}
