// The event file: whatever the bytes, decoding gives events or an error; events it accepts encode
// back to bytes that decode to the same count.
#include <string>

#include "FuzzInput.h"
#include "publishing/events/EventFileCodec.h"

using ScriptsCore::Tools::Events::EventFileCodec;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

namespace {

// The input as a payload under a true header, so that the fuzzer gets past the checksum and
// into the event lists themselves.
std::string Framed(std::string_view payload) {
    std::string file = "LCEVENTS";
    Fuzz::LittleEndian(file, EventFileCodec::kVersion);
    Fuzz::LittleEndian(file, static_cast<uint32_t>(payload.size()));
    Fuzz::LittleEndian(file, EventFileCodec::Crc32(payload));
    file += payload;
    return file;
}

void Check(std::string_view bytes) {
    const auto decoded = EventFileCodec::Decode(bytes);
    if (!decoded.Ok()) return;
    const auto again = EventFileCodec::Decode(EventFileCodec::Encode(decoded.events));
    if (!again.Ok() || again.events.size() != decoded.events.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = Fuzz::Text(data, size);
    Check(bytes);
    Check(Framed(bytes));
    return 0;
}
