// The JSON of events and batches. An event's JSON is measured exactly, then written straight
// into place; plain stretches of text are copied eight bytes at a time.
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "platform/text/Utf8.h"
#include "publishing/events/Event.h"

namespace ScriptsCore::Tools::Events {
namespace {

constexpr std::string_view kBatchOpen = "{\"events\":[";
constexpr std::string_view kBatchClose = "]}";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";

// For each byte: how many bytes it becomes (1: as it is, 2: \x, 6: \u00XX), or 0 for the first
// byte of a multi-byte sequence, which is checked.
constexpr std::array<unsigned char, 256> kWidth = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 0x100; ++c) t[c] = c < 0x20 ? 6 : c < 0x80 ? 1 : 0;
    for (unsigned char c : {'\b', '\f', '\n', '\r', '\t', '"', '\\'}) t[c] = 2;
    return t;
}();

static_assert(std::endian::native == std::endian::little, "the eight-byte scan takes the first byte as the lowest");

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

uint64_t Load8(const unsigned char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// A mask whose lowest set bit is the high bit of the first of the eight bytes (in memory order)
// that needs more than a copy: a control character, a double quote, a backslash, or a byte of a
// multi-byte sequence. Zero when there is none. (Bits above the first may be spurious.)
uint64_t SpecialMask(uint64_t w) {
    auto zeroBytes = [](uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    return zeroBytes(w ^ (kOnes * '"')) | zeroBytes(w ^ (kOnes * '\\')) | ((w - kOnes * 0x20) & ~w & kHighs) | (w & kHighs);
}

size_t EscapedSize(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t size = 0, i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            const uint64_t special = SpecialMask(Load8(p + i));
            const size_t plain = special ? static_cast<size_t>(__builtin_ctzll(special)) / 8 : 8;
            size += plain;
            i += plain;
            if (plain == 8) continue;
        }
        const unsigned char w = kWidth[p[i]];
        if (w) {
            size += w;
            ++i;
        } else if (size_t len = Platform::Utf8SequenceLength(text.substr(i))) {
            size += len;
            i += len;
        } else {
            size += kReplacement.size();
            ++i;
        }
    }
    return size;
}

char* WriteEscaped(char* o, std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            // The plain bytes before the first special one go out in one store. All eight are
            // stored: the rest of this text takes at least eight bytes of output, so the extra
            // ones only land where later bytes will be written anyway.
            const uint64_t w = Load8(p + i);
            const uint64_t special = SpecialMask(w);
            std::memcpy(o, &w, 8);
            const size_t plain = special ? static_cast<size_t>(__builtin_ctzll(special)) / 8 : 8;
            o += plain;
            i += plain;
            if (plain == 8) continue;
        }
        const unsigned char c = p[i];
        switch (kWidth[c]) {
            case 1:
                *o++ = static_cast<char>(c);
                ++i;
                continue;
            case 2: {
                static constexpr char kShort[] = "btn\0fr";  // \b=8 \t=9 \n=10 (11 unused) \f=12 \r=13
                *o++ = '\\';
                *o++ = (c == '"' || c == '\\') ? static_cast<char>(c) : kShort[c - '\b'];
                ++i;
                continue;
            }
            case 6: {
                static constexpr char kHex[] = "0123456789abcdef";
                const char u[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0x0F]};
                std::memcpy(o, u, 6);
                o += 6;
                ++i;
                continue;
            }
            default: break;
        }
        if (size_t len = Platform::Utf8SequenceLength(text.substr(i))) {
            std::memcpy(o, p + i, len);
            o += len;
            i += len;
        } else {
            std::memcpy(o, kReplacement.data(), kReplacement.size());
            o += kReplacement.size();
            ++i;
        }
    }
    return o;
}

char* WriteRaw(char* o, std::string_view s) {
    std::memcpy(o, s.data(), s.size());
    return o + s.size();
}

size_t DigitsOf(std::int64_t v) {
    char digits[24];
    return static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, v).ptr - digits);
}

}  // namespace

size_t Event::ComputeJsonSize() const {
    const size_t fields = _stringFields.size() + _booleanFields.size() + _longFields.size();
    // Braces, a comma between fields, and per field two quotes and a colon around the key.
    size_t n = 2 + (fields ? fields - 1 : 0) + 3 * fields;
    for (const auto& [k, v] : _stringFields) n += EscapedSize(k) + 2 + EscapedSize(v);
    for (const auto& [k, v] : _booleanFields) n += EscapedSize(k) + (v ? kTrue.size() : kFalse.size());
    for (const auto& [k, v] : _longFields) n += EscapedSize(k) + DigitsOf(v);
    return n;
}

char* Event::WriteJson(char* o) const {
    *o++ = '{';
    bool first = true;
    auto key = [&](std::string_view k) {
        if (!first) *o++ = ',';
        first = false;
        *o++ = '"';
        o = WriteEscaped(o, k);
        *o++ = '"';
        *o++ = ':';
    };
    for (const auto& [k, v] : _stringFields) {
        key(k);
        *o++ = '"';
        o = WriteEscaped(o, v);
        *o++ = '"';
    }
    for (const auto& [k, v] : _booleanFields) {
        key(k);
        o = WriteRaw(o, v ? kTrue : kFalse);
    }
    for (const auto& [k, v] : _longFields) {
        key(k);
        char digits[24];
        o = WriteRaw(
            o, std::string_view(digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, v).ptr - digits)));
    }
    *o++ = '}';
    return o;
}

void Event::AppendEscaped(std::string& out, std::string_view text) {
    const size_t at = out.size();
    out.resize(at + EscapedSize(text));
    WriteEscaped(out.data() + at, text);
}

std::string Event::EscapeQuote(std::string_view text) {
    std::string out;
    AppendEscaped(out, text);
    return out;
}

std::string Event::ToJson(const Event& event) { return event._json; }

namespace {
// One batch document from events however they are held; `json` gives each one's text.
template <class List, class Json>
std::string BatchJson(const List& events, Json json) {
    size_t size = kBatchOpen.size() + kBatchClose.size() + (events.empty() ? 0 : events.size() - 1);
    for (const auto& e : events) size += json(e).size();
    std::string out(size, '\0');
    char* o = WriteRaw(out.data(), kBatchOpen);
    for (size_t i = 0; i < events.size(); ++i) {
        if (i) *o++ = ',';
        o = WriteRaw(o, json(events[i]));
    }
    WriteRaw(o, kBatchClose);
    return out;
}
}  // namespace

std::string Event::ToJson(std::span<const Event> events) {
    return BatchJson(events, [](const Event& e) -> const std::string& { return e.Json(); });
}

std::string Event::ToJson(std::span<const Event* const> events) {
    return BatchJson(events, [](const Event* e) -> const std::string& { return e->Json(); });
}

}  // namespace ScriptsCore::Tools::Events
