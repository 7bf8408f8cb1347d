/*
 * Converts between UTF-8 bytes and code points and edits text by whole code points. Decoding
 * checks each sequence and resumes one byte after a bad start, and the length is counted from its
 * result.
 */
#include "platform/ui/Utf8.h"

namespace Platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::u32string Utf8Decode(std::string_view text) {
    std::u32string out;
    // Enough for any input, as each code point uses at least one byte.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        // The smallest value that needs this many bytes: C0 80 decodes to 0, below 0x80, and is
        // refused.
        char32_t minimum = 0;
        if (c < 0x80) { cp = c; }
        else if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; minimum = 0x80; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; minimum = 0x800; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; minimum = 0x10000; }
        else { out += kReplacement; ++i; continue; }
        // A final E2 82 gives two replacements, one for the lead byte and one for the stray
        // continuation.
        if (i + static_cast<size_t>(extra) >= text.size()) {  // cut short by the end of the text
            out += kReplacement;
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if (!IsContinuation(n)) { ok = false; break; }
            // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (n & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (!ok || cp < minimum || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            out += kReplacement;
            // Skipping one byte keeps what follows: in E2 41 42 the A and B survive.
            ++i;
            continue;
        }
        out += cp;
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Does not validate, so surrogates are encoded as given; callers pass values up to 0x10FFFF.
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
    // For "a" followed by E2 82 AC, i goes from 3 to 1 and "a" remains.
    text.erase(i);
}

// Each bad byte counts as one, and the whole text is decoded on every call.
size_t Utf8Length(std::string_view text) { return Utf8Decode(text).size(); }

}  // namespace Platform
