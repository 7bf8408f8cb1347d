#pragma once
// The double nearest a float's shortest decimal form: a note at 0.1 s stays at 0.1 s in a
// game track, not 0.100000001490116.
#include <charconv>

namespace MusicTool::Scripts::Data {

inline double ShortestDecimal(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

}  // namespace MusicTool::Scripts::Data
