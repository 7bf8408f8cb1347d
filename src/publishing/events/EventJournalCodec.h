#pragma once
// The bytes of the event journal: a header, then records appended one after another.
//
//   "LCJOURNL"  8 bytes, then version u32 (1)
//   record      u32 body length, u32 CRC-32 of the body (zlib's crc32), body
//   body        u8 kind, u64 id, then for kind 1 (an event) the event as the event file writes
//               one; for kind 2 (events gone) u32 count and that many u64 ids
//   All integers little-endian.
//
// An event is live from its record until a later record names its id as gone. A kill or a full
// disk can leave the last record unfinished: reading keeps everything before it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "publishing/events/Event.h"

namespace ScriptsCore::Tools::Events {

struct JournalEntry {
    uint64_t id = 0;
    Event event;
};

struct DecodedJournal {
    std::vector<JournalEntry> live;  // in the order they were written
    uint64_t lastId = 0;             // the highest id any record used
    size_t goodBytes = 0;            // the start of the bytes that reads back intact
    size_t records = 0;              // records in that start
    bool tornTail = false;           // an unfinished record follows the good start
    std::string error;               // set when a record is damaged (not merely unfinished)
    bool Clean() const { return !tornTail && error.empty(); }
};

class EventJournalCodec {
public:
    static constexpr uint32_t kVersion = 1;
    static constexpr size_t kHeaderSize = 12;
    // No record of ours comes near this; a length beyond it is damage, not an event.
    static constexpr uint32_t kMaxBodyBytes = 16u << 20;

    static std::string Header();
    static std::string EventRecord(uint64_t id, const Event& event);
    // `id` is the record's own (the ids it names are in the list).
    static std::string GoneRecord(uint64_t id, std::span<const uint64_t> ids);
    // Empty bytes are an empty journal.
    static DecodedJournal Decode(std::string_view bytes);
};

}  // namespace ScriptsCore::Tools::Events
