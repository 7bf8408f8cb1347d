// The event journal: whatever the bytes, decoding keeps an intact start and never crashes; the
// live events it gives write back to a clean journal holding the same events.
#include <algorithm>
#include <string>

#include "FuzzInput.h"
#include "publishing/events/EventFileCodec.h"
#include "publishing/events/EventJournalCodec.h"

using ScriptsCore::Tools::Events::EventFileCodec;
using ScriptsCore::Tools::Events::EventJournalCodec;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

namespace {

// The input's pieces (split at "#|#") as record bodies under a true header and true frames, so
// that the fuzzer gets past the checksums and into the records themselves.
std::string Framed(std::string_view input) {
    constexpr std::string_view kSplit = "#|#";
    std::string file = EventJournalCodec::Header();
    for (size_t at = 0; at <= input.size();) {
        const size_t end = std::min(input.find(kSplit, at), input.size());
        const std::string_view body = input.substr(at, end - at);
        Fuzz::LittleEndian(file, static_cast<uint32_t>(body.size()));
        Fuzz::LittleEndian(file, EventFileCodec::Crc32(body));
        file += body;
        at = end + kSplit.size();
    }
    return file;
}

void Check(std::string_view bytes) {
    const auto decoded = EventJournalCodec::Decode(bytes);
    if (decoded.goodBytes > bytes.size() || decoded.live.size() > decoded.records) __builtin_trap();
    if (decoded.tornTail && !decoded.error.empty()) __builtin_trap();
    std::string again = EventJournalCodec::Header();
    for (const auto& entry : decoded.live) again += EventJournalCodec::EventRecord(entry.id, entry.event);
    const auto reread = EventJournalCodec::Decode(again);
    if (!reread.Clean() || reread.live.size() != decoded.live.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = Fuzz::Text(data, size);
    Check(bytes);
    Check(Framed(bytes));
    return 0;
}
