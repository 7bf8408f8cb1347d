#pragma once
// The bytes of the event file: a list of events, oldest first, each with its three ordered maps.
//
//   "LCEVENTS"  8 bytes
//   version     u32  (1)
//   length      u32  bytes of the payload
//   checksum    u32  CRC-32 of the payload (zlib's crc32)
//   payload     u32 event count, then per event: u32 count + (text key, text value) pairs,
//               u32 count + (text key, u8 0/1) pairs, u32 count + (text key, i64) pairs
//   text = u32 byte length + bytes. All integers little-endian.
//
// Any text survives as it is, byte for byte.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "publishing/events/Event.h"

namespace ScriptsCore::Tools::Events {

struct DecodedEvents {
    std::vector<Event> events;
    std::string error;  // empty when the bytes were a whole, intact file
    bool Ok() const { return error.empty(); }
};

class EventFileCodec {
public:
    static constexpr uint32_t kVersion = 1;

    static std::string Encode(std::span<const Event> events);
    static DecodedEvents Decode(std::string_view bytes);
    // One event as the payload writes it, for the journal's records. DecodeEvent takes exactly
    // those bytes and fails (std::runtime_error, or the event's own check) on anything else.
    static void AppendEvent(std::string& out, const Event& event);
    static Event DecodeEvent(std::string_view bytes);
    static uint32_t Crc32(std::string_view bytes);
};

}  // namespace ScriptsCore::Tools::Events
