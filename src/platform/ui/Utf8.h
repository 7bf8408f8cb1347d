#pragma once
// UTF-8 helpers for text measuring and editing. Broken sequences decode to U+FFFD, one per bad byte.
#include <string>
#include <string_view>

namespace Platform {

std::u32string Utf8Decode(std::string_view text);
void Utf8Append(std::string& out, char32_t codepoint);
// Removes the last code point, if any.
void Utf8PopBack(std::string& text);
size_t Utf8Length(std::string_view text);

}  // namespace Platform
