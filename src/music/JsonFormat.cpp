/*
 * Writes and reads the flat custom-data text. Each Format function gives one name and value and
 * leaves commas and braces to the caller. The typed Extract functions take the raw piece from
 * Extract and convert it, giving zero or false instead of an error when it does not fit.
 */
#include "music/JsonFormat.h"

#include <charconv>
#include <vector>

namespace MusicTool::Scripts::Data {
namespace {

std::string Key(std::string_view name) { return "\"" + std::string(name) + "\":"; }

// The pieces are views into the text, which must outlive them. {"a":5,"b":2} gives a, 5, b and 2.
std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Goes one step past the last character, so that the end of the text closes a piece as a
    // separator does.
    for (size_t n = 0; n <= text.size(); ++n) {
        if (n < text.size() && std::string_view("{},:\"").find(text[n]) == std::string_view::npos) continue;
        if (n > start) pieces.push_back(text.substr(start, n - start));
        start = n + 1;
    }
    return pieces;
}

template <class T>
T ParseWhole(std::string_view piece) {
    T value{};
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The number must fill the whole piece: "12" gives 12, but "12x" gives 0, as do "1.5" read as
    // an int and a value too large for the type.
    return ec == std::errc() && end == piece.data() + piece.size() ? value : T{};
}

}  // namespace

std::string JsonFormat::FormatInt(std::string_view name, int value) { return Key(name) + std::to_string(value); }

// The text goes in unchanged, so it must hold no separator if Extract is to return it whole.
std::string JsonFormat::FormatText(std::string_view name, std::string_view text) {
    return "\"" + std::string(name) + "\":\"" + std::string(text) + "\"";
}

std::string JsonFormat::FormatFloat(std::string_view name, float value) {
    // The general format with seven significant digits: fixed for decimal exponents -4 to 6,
    // scientific ("1E+07") beyond, trailing zeros dropped.
    char text[32];
    // 0.1 gives "0.1" and 12345678 gives "1.234568E+07" once the exponent letter is raised below.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    std::string number(text, written.ptr);
    for (char& c : number)
        if (c == 'e') c = 'E';
    return Key(name) + number;
}

std::string JsonFormat::FormatBool(std::string_view name, bool value) { return Key(name) + (value ? "True" : "False"); }

std::string JsonFormat::Extract(std::string_view name, std::string_view text) {
    const std::vector<std::string_view> pieces = Pieces(text);
    for (size_t n = 0; n < pieces.size(); ++n)
        if (pieces[n] == name) return n + 1 < pieces.size() ? std::string(pieces[n + 1]) : std::string();
    return {};
}

int JsonFormat::ExtractInt(std::string_view name, std::string_view text) { return ParseWhole<int>(Extract(name, text)); }

float JsonFormat::ExtractFloat(std::string_view name, std::string_view text) { return ParseWhole<float>(Extract(name, text)); }

bool JsonFormat::ExtractBool(std::string_view name, std::string_view text) {
    const std::string piece = Extract(name, text);
    return piece == "True" || piece == "true";
}

}  // namespace MusicTool::Scripts::Data
