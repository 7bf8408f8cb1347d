/*
 * Turns a list of events into the bytes of the event file and back. Encoding computes the exact
 * size, writes the payload behind room left for the header, then fills in the header, whose
 * checksum needs the finished payload. Decoding checks the magic, version, length and checksum in
 * that order before it parses an event, and reports what it finds wrong as text in the result. The
 * single-event functions share the payload's layout but have no header, and decoding one throws on
 * failure.
 */
#include "publishing/events/EventFileCodec.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include <zlib.h>

namespace ScriptsCore::Tools::Events {
namespace {

// Writer depends on this because it copies integers straight from memory; Reader assembles them
// byte by byte.
static_assert(std::endian::native == std::endian::little, "the file's integers are written as they are in memory");

constexpr std::string_view kMagic = "LCEVENTS";
// Magic, version, payload length and checksum, 20 bytes in all: the three integers sit at offsets
// 8, 12 and 16.
constexpr size_t kHeaderSize = 8 + 4 + 4 + 4;

// Writes at a cursor into a buffer sized exactly beforehand.
class Writer {
public:
    explicit Writer(char* at) : _p(at) {}
    void U32(uint32_t v) {
        // memcpy because the cursor can stand at any address after a text, aligned or not.
        std::memcpy(_p, &v, 4);
        _p += 4;
    }
    void I64(std::int64_t v) {
        std::memcpy(_p, &v, 8);
        _p += 8;
    }
    void Byte(char c) { *_p++ = c; }
    void Raw(std::string_view s) {
        std::memcpy(_p, s.data(), s.size());
        _p += s.size();
    }
    void Text(std::string_view s) {
        U32(static_cast<uint32_t>(s.size()));
        Raw(s);
    }

private:
    char* _p;
};

// Must agree with WriteEvent to the byte, since Writer checks no bounds. The 12 is three u32
// counts; a text field adds two lengths (8), a boolean a length and one byte (5), an integer a
// length and eight bytes (12). An event with the single text field "value" = "x" takes 12 + 8 + 5
// + 1 = 26 bytes.
size_t EventSize(const Event& e) {
    size_t n = 12;
    for (const auto& [k, v] : e.StringFields()) n += 8 + k.size() + v.size();
    for (const auto& [k, v] : e.BooleanFields()) n += 5 + k.size();
    for (const auto& [k, v] : e.LongFields()) n += 12 + k.size();
    return n;
}

size_t PayloadSize(std::span<const Event> events) {
    size_t n = 4;
    for (const Event& e : events) n += EventSize(e);
    return n;
}

void WriteEvent(Writer& w, const Event& e) {
    w.U32(static_cast<uint32_t>(e.StringFields().size()));
    for (const auto& [k, v] : e.StringFields()) {
        w.Text(k);
        w.Text(v);
    }
    w.U32(static_cast<uint32_t>(e.BooleanFields().size()));
    for (const auto& [k, v] : e.BooleanFields()) {
        w.Text(k);
        w.Byte(v ? 1 : 0);
    }
    w.U32(static_cast<uint32_t>(e.LongFields().size()));
    for (const auto& [k, v] : e.LongFields()) {
        w.Text(k);
        w.I64(v);
    }
}

// Reads the payload; every read checks what is left, so no count or length can reach past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}
    bool AtEnd() const { return _at == _bytes.size(); }
    size_t Left() const { return _bytes.size() - _at; }

    uint32_t U32() {
        Need(4);
        uint32_t v = 0;
        // Lowest byte first: 01 02 00 00 gives 1 + 2 * 256 = 513. The unsigned char cast keeps
        // bytes from 0x80 up from being sign-extended.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(_bytes[_at++])) << (8 * i);
        return v;
    }
    std::int64_t I64() {
        Need(8);
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(_bytes[_at++])) << (8 * i);
        return static_cast<std::int64_t>(v);
    }
    bool Bool() {
        Need(1);
        const auto b = static_cast<unsigned char>(_bytes[_at++]);
        if (b > 1) throw std::runtime_error("a boolean field holds " + std::to_string(b));
        return b == 1;
    }
    std::string Text() {
        const uint32_t n = U32();
        Need(n);
        std::string s(_bytes.substr(_at, n));
        _at += n;
        return s;
    }
    // A count of entries that each take at least `minBytes`: more than could fit is damage.
    uint32_t Count(size_t minBytes) {
        const uint32_t n = U32();
        // Checked before the caller allocates, so a damaged count cannot ask for billions of
        // entries. With 20 bytes left and minBytes 8, a count of 2 passes and 3 throws. Dividing
        // avoids a product that could overflow.
        if (n > Left() / minBytes) throw std::runtime_error("a count of " + std::to_string(n) + " runs past the end");
        return n;
    }

private:
    void Need(size_t n) const {
        if (Left() < n) throw std::runtime_error("the data ends in the middle of an event");
    }
    std::string_view _bytes;
    size_t _at = 0;
};

// Reads the maps in the order WriteEvent wrote them. The sizes given to Count are those of entries
// whose texts are empty. Bytes that parse can still be refused, because the Event constructor
// throws on a repeated key.
Event ReadEvent(Reader& r) {
    Event::StringMap texts(r.Count(8));
    for (auto& [k, v] : texts) {
        k = r.Text();
        v = r.Text();
    }
    Event::BooleanMap booleans(r.Count(5));
    for (auto& [k, v] : booleans) {
        k = r.Text();
        v = r.Bool();
    }
    Event::LongMap longs(r.Count(12));
    for (auto& [k, v] : longs) {
        k = r.Text();
        v = r.I64();
    }
    return Event(std::move(texts), std::move(booleans), std::move(longs));
}

uint32_t ReadU32At(std::string_view bytes, size_t at) {
    Reader r(bytes.substr(at, 4));
    return r.U32();
}

}  // namespace

uint32_t EventFileCodec::Crc32(std::string_view bytes) {
    const auto* p = reinterpret_cast<const Bytef*>(bytes.data());
    // The inner call returns zlib's starting value; crc32_z is used because it takes the length as
    // a size_t.
    return static_cast<uint32_t>(crc32_z(crc32_z(0, Z_NULL, 0), p, bytes.size()));
}

std::string EventFileCodec::Encode(std::span<const Event> events) {
    const size_t payloadSize = PayloadSize(events);
    std::string out(kHeaderSize + payloadSize, '\0');
    Writer w(out.data() + kHeaderSize);
    w.U32(static_cast<uint32_t>(events.size()));
    for (const Event& e : events) WriteEvent(w, e);
    Writer header(out.data());
    header.Raw(kMagic);
    header.U32(kVersion);
    header.U32(static_cast<uint32_t>(payloadSize));
    header.U32(Crc32(std::string_view(out).substr(kHeaderSize)));
    return out;
}

void EventFileCodec::AppendEvent(std::string& out, const Event& event) {
    const size_t at = out.size();
    out.resize(at + EventSize(event));
    Writer w(out.data() + at);
    WriteEvent(w, event);
}

Event EventFileCodec::DecodeEvent(std::string_view bytes) {
    Reader r(bytes);
    Event event = ReadEvent(r);
    if (!r.AtEnd()) throw std::runtime_error("bytes are left after the event");
    return event;
}

DecodedEvents EventFileCodec::Decode(std::string_view bytes) {
    DecodedEvents result;
    if (bytes.size() < kHeaderSize || bytes.substr(0, kMagic.size()) != kMagic) {
        result.error = "not an event file (no header)";
        return result;
    }
    // The size check above guarantees a full header, so the fixed offsets read here and below are
    // within bounds.
    const uint32_t version = ReadU32At(bytes, 8);
    if (version != kVersion) {
        result.error = "written in version " + std::to_string(version) + ", this build reads version " + std::to_string(kVersion);
        return result;
    }
    const std::string_view payload = bytes.substr(kHeaderSize);
    if (ReadU32At(bytes, 12) != payload.size()) {
        result.error = "the file is " + std::to_string(payload.size()) + " bytes after its header, it says " +
                       std::to_string(ReadU32At(bytes, 12));
        return result;
    }
    if (Crc32(payload) != ReadU32At(bytes, 16)) {
        result.error = "the checksum does not match the contents";
        return result;
    }
    try {
        Reader r(payload);
        // 12 bytes is the smallest event, one with three empty maps.
        const uint32_t count = r.Count(12);
        result.events.reserve(count);
        for (uint32_t i = 0; i < count; ++i) result.events.push_back(ReadEvent(r));
        if (!r.AtEnd()) throw std::runtime_error("bytes are left after the last event");
    } catch (const std::exception& e) {
        // All or nothing: events read before the failure are dropped, so a result with an error
        // never carries a partial list.
        result.events.clear();
        result.error = e.what();
    }
    return result;
}

}  // namespace ScriptsCore::Tools::Events
