/*
 * Converts keys to names and back through one table indexed by enum value, so a new key needs its
 * name at the same position.
 */
#include "platform/input/Key.h"

#include <array>

namespace Platform {
namespace {

// In enum order.
constexpr std::array<std::string_view, KeyCount> Names{
    "A",  "B",  "C",  "D",  "E",  "F",  "G",     "H",      "I",     "J",   "K",         "L",    "M",         "N",        "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",     "W",      "X",     "Y",   "Z",         "0",    "1",         "2",        "3",
    "4",  "5",  "6",  "7",  "8",  "9",  "Space", "Escape", "Enter", "Tab", "Backspace", "Left", "Right",     "Up",       "Down",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7",    "F8",     "F9",    "F10", "F11",       "F12",  "LeftShift", "LeftCtrl",
};
// A missing name would leave an empty last entry and fail here, but two swapped names further up
// would still pass.
static_assert(Names.back() == "LeftCtrl", "key names out of step with the enum");

}  // namespace

std::string_view KeyName(Key key) {
    const auto i = static_cast<int>(key);
    return i >= 0 && i < KeyCount ? Names[static_cast<size_t>(i)] : std::string_view{};
}

// Scans the table in order; "leftshift" finds nothing, as the name is "LeftShift".
std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < KeyCount; ++i)
        if (Names[static_cast<size_t>(i)] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace Platform
