/*
 * Checks, decodes, builds and trims UTF-8 text. Utf8SequenceLength is the single judge of what is
 * well formed; Utf8Decode asks it at each position, so the bit arithmetic that follows needs no
 * range checks. Utf8Append goes the other way and picks the byte count from the size of the code
 * point alone. No state is kept between calls.
 */
#include "platform/text/Utf8.h"

namespace Platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    auto cont = [&](size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return i < text.size() && p[i] >= lo && p[i] <= hi;
    };
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, so they fall through to the final 0, as do stray
    // continuation bytes.
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    // E0 9F BF would spell U+07FF in three bytes although two are enough, hence the lower bound of
    // A0.
    if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    // ED A0 80 would be U+D800, the first surrogate, hence the upper bound of 9F.
    if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (c >= 0xE1 && c <= 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

std::u32string Utf8Decode(std::string_view text) {
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t len = Utf8SequenceLength(text.substr(i));
        if (len == 0) {
            out += kReplacement;
            // Moves on by one byte, so a cut-off E2 82 yields two replacement characters and a
            // good sequence right after it is still found.
            ++i;
            continue;
        }
        // The mask strips the length bits of the lead byte. For E2 82 AC this starts at 2, then
        // becomes 0x82 and finally 0x20AC.
        char32_t cp = static_cast<unsigned char>(text[i]) & kLeadMask[len];
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += cp;
        i += len;
    }
    return out;
}

void Utf8Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void Utf8PopBack(std::string& text) {
    if (text.empty()) return;
    size_t i = text.size() - 1;
    // Step back over continuation bytes, at most three, to the lead byte.
    for (int k = 0; k < 3 && i > 0 && IsContinuation(static_cast<unsigned char>(text[i])); ++k) --i;
    text.erase(i);
}

size_t Utf8Length(std::string_view text) { return Utf8Decode(text).size(); }

}  // namespace Platform
