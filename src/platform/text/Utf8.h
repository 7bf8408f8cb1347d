#pragma once
// UTF-8: the one check of well-formed sequences, and the helpers for measuring and editing text
// built on it. Broken sequences decode to U+FFFD, one per bad byte.
#include <string>
#include <string_view>

namespace Platform {

// The byte length of the well-formed sequence at the start of `text`, or 0 when none starts there
// (no overlong forms, no surrogates, nothing above U+10FFFF, nothing cut short).
size_t Utf8SequenceLength(std::string_view text);

std::u32string Utf8Decode(std::string_view text);
void Utf8Append(std::string& out, char32_t codepoint);
// Removes the last code point, if any.
void Utf8PopBack(std::string& text);
size_t Utf8Length(std::string_view text);

}  // namespace Platform
