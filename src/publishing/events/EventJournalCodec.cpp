/*
 * Turns events and lists of gone ids into journal records, and a journal's bytes back into the
 * events still live, working on strings in memory and touching no file itself. Both record
 * builders begin with Started, which reserves room for the frame, and end in Framed, which fills
 * that room once the body is complete. Decode walks the records in order and stops at the first
 * one it cannot accept, still returning what it gathered before it.
 */
#include "publishing/events/EventJournalCodec.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "publishing/events/EventFileCodec.h"

namespace ScriptsCore::Tools::Events {
namespace {

constexpr std::string_view kMagic = "LCJOURNL";
constexpr char kEventKind = 1;
constexpr char kGoneKind = 2;
constexpr size_t kFrameSize = 8;  // length and checksum

void PutU32(std::string& out, uint32_t v) {
    char b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    out.append(b, 4);
}
void PutU64(std::string& out, uint64_t v) {
    char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    out.append(b, 8);
}
// The caller must make sure that `at + width` lies within `bytes`; nothing here checks it. The
// lowest byte comes first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 44 + 256 = 300.
uint64_t GetLE(std::string_view bytes, size_t at, int width) {
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

// Frames a body that starts after 8 reserved bytes of `record`.
std::string Framed(std::string record) {
    const std::string_view body = std::string_view(record).substr(kFrameSize);
    std::string frame;
    PutU32(frame, static_cast<uint32_t>(body.size()));
    PutU32(frame, EventFileCodec::Crc32(body));
    std::memcpy(record.data(), frame.data(), kFrameSize);
    return record;
}

std::string Started(char kind, uint64_t id) {
    std::string record(kFrameSize, '\0');
    record += kind;
    PutU64(record, id);
    return record;
}

}  // namespace

std::string EventJournalCodec::Header() {
    std::string out(kMagic);
    PutU32(out, kVersion);
    return out;
}

std::string EventJournalCodec::EventRecord(uint64_t id, const Event& event) {
    std::string record = Started(kEventKind, id);
    EventFileCodec::AppendEvent(record, event);
    return Framed(std::move(record));
}

std::string EventJournalCodec::GoneRecord(uint64_t id, std::span<const uint64_t> ids) {
    std::string record = Started(kGoneKind, id);
    PutU32(record, static_cast<uint32_t>(ids.size()));
    for (uint64_t gone : ids) PutU64(record, gone);
    return Framed(std::move(record));
}

DecodedJournal EventJournalCodec::Decode(std::string_view bytes) {
    DecodedJournal out;
    if (bytes.empty()) return out;
    if (bytes.size() < kHeaderSize) {
        // A header cut short is only a journal whose first write did not finish.
        out.tornTail = Header().starts_with(bytes);
        if (!out.tornTail) out.error = "not an event journal (no header)";
        return out;
    }
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        out.error = "not an event journal (no header)";
        return out;
    }
    if (const uint64_t version = GetLE(bytes, 8, 4); version != kVersion) {
        out.error = "written in version " + std::to_string(version) + ", this build reads version " + std::to_string(kVersion);
        return out;
    }
    std::vector<JournalEntry> entries;
    std::unordered_map<uint64_t, size_t> liveAt;  // id -> index in entries
    std::vector<bool> gone;
    size_t at = kHeaderSize;
    out.goodBytes = at;
    while (at < bytes.size()) {
        if (bytes.size() - at < kFrameSize) {
            out.tornTail = true;
            break;
        }
        const uint64_t length = GetLE(bytes, at, 4);
        // The smallest body is 9 bytes, a kind and an id, so the fixed reads below stay inside it.
        // This comes before the check for a cut-off body, so that an absurd length counts as
        // damage and not as an unfinished tail.
        if (length > kMaxBodyBytes || length < 9) {
            out.error = "a record at byte " + std::to_string(at) + " claims " + std::to_string(length) + " bytes";
            break;
        }
        if (bytes.size() - at - kFrameSize < length) {
            out.tornTail = true;
            break;
        }
        const std::string_view body = bytes.substr(at + kFrameSize, length);
        if (EventFileCodec::Crc32(body) != GetLE(bytes, at + 4, 4)) {
            out.error = "the record at byte " + std::to_string(at) + " fails its checksum";
            break;
        }
        try {
            const uint64_t id = GetLE(body, 1, 8);
            const std::string_view rest = body.substr(9);
            if (body[0] == kEventKind) {
                // Ids stay in liveAt after their event is gone, so using one again is refused even
                // then.
                if (liveAt.count(id)) throw std::runtime_error("the id " + std::to_string(id) + " is used twice");
                liveAt.emplace(id, entries.size());
                entries.push_back({id, EventFileCodec::DecodeEvent(rest)});
                gone.push_back(false);
            } else if (body[0] == kGoneKind) {
                // The count is read into 64 bits, so multiplying it by 8 cannot wrap. Three ids
                // need 28 bytes here: 28 - 4 = 24 = 3 * 8.
                if (rest.size() < 4 || (rest.size() - 4) != GetLE(rest, 0, 4) * 8)
                    throw std::runtime_error("its list of ids does not fill it");
                // An id with no earlier event record is passed over without an error.
                for (size_t i = 4; i < rest.size(); i += 8)
                    if (auto it = liveAt.find(GetLE(rest, i, 8)); it != liveAt.end()) gone[it->second] = true;
            } else {
                throw std::runtime_error("it is of an unknown kind " + std::to_string(static_cast<unsigned char>(body[0])));
            }
            out.lastId = std::max(out.lastId, id);
        } catch (const std::exception& e) {
            out.error = "the record at byte " + std::to_string(at) + " cannot be read: " + e.what();
            break;
        }
        // Reached only when the whole record was read, so after a break goodBytes is the start of
        // the record that stopped the loop. A gone record with one id has a 21-byte body and moves
        // `at` on by 29, for example from 12 to 41.
        at += kFrameSize + length;
        out.goodBytes = at;
        ++out.records;
    }
    for (size_t i = 0; i < entries.size(); ++i)
        if (!gone[i]) out.live.push_back(std::move(entries[i]));
    return out;
}

}  // namespace ScriptsCore::Tools::Events
