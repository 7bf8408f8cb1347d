#pragma once
// Replay files: JSON lines, one input event per line (see ReplayLine.h).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/ScriptedInput.h"

namespace Platform {

struct ReplayLoadResult {
    bool ok = false;
    std::string error;  // "<file>:<line>: <what is wrong>" when not ok
    ScriptedInput input;
};

class ReplayFile {
public:
    static std::string Format(const std::vector<TimedInputEvent>& events);
    // `fileName` only labels errors. Blank lines are skipped. Never throws.
    static ReplayLoadResult Parse(std::string_view text, std::string_view fileName);

    // A replay is a by-product of a run, so a failed write is logged as an error, not fatal.
    static bool Save(const std::filesystem::path& path, const std::vector<TimedInputEvent>& events);
    // Only a regular file of at most kMaxBytes is read (a folder, a device or a huge file is refused).
    static ReplayLoadResult Load(const std::filesystem::path& path);

    // About a million frames of dragging: more than any run records.
    static constexpr std::uintmax_t kMaxBytes = 64u << 20;
};

}  // namespace Platform
