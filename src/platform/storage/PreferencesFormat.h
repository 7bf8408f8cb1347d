#pragma once
// The on-disk form of the preferences: one JSON document that keeps each key's type next to its value,
//   {"format":2,"checksum":"1c291ca3","entries":{"Level":{"i":3},"Volume":{"f":0.5},"Name":{"s":"x"}}}
// The checksum is the CRC-32 (zlib's crc32, 8 lowercase hex digits) of the compact dump of "entries",
// so a flipped byte anywhere in them is found. Stores of format 1 (before the checksum) still load.
// Floats are written as the double of the float, which reads back bit for bit. JSON has no infinities
// or NaN, so those are written as the strings "inf", "-inf" and "nan".
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

struct DecodedPreferences {
    PreferenceEntries entries;
    std::string error;  // empty when the text was a valid store; otherwise what is wrong and where
    bool Ok() const { return error.empty(); }
};

class PreferencesFormat {
public:
    static constexpr int kVersion = 2;
    static constexpr int kUncheckedVersion = 1;  // read, never written
    static std::string Encode(const PreferenceEntries& entries);
    static DecodedPreferences Decode(std::string_view text);
    // JSON only carries well-formed UTF-8; anything else would make Encode fail later, so it is refused up front.
    static bool Encodable(std::string_view text);
};

}  // namespace Platform
