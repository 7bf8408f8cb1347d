/*
 * Turns recorded input events into text, one line each, and back into a queue of scripted input.
 * ReplayLine handles the single lines, while Save and Load add the file access around Format and
 * Parse. A load yields either all events with ok set, or an error message and no events.
 */
#include "platform/input/ReplayFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/input/ReplayLine.h"
#include "platform/log/Log.h"

namespace Platform {

std::string ReplayFile::Format(const std::vector<TimedInputEvent>& events) {
    std::string text;
    for (const TimedInputEvent& e : events) text += ReplayLine::Format(e) + '\n';
    return text;
}

ReplayLoadResult ReplayFile::Parse(std::string_view text, std::string_view fileName) {
    ReplayLoadResult result;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline: find then gives npos, the line is all that remains,
        // and emptying the text ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank lines are skipped after being counted, so the line number in an error matches the
        // file.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;

        std::string error;
        const auto event = ReplayLine::Parse(line, error);
        if (!event) {
            result.error = std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + error;
            // Drops the events queued from earlier lines, so a failed parse never leaves half a
            // replay.
            result.input = ScriptedInput{};
            return result;
        }
        result.input.Queue(event->frame, event->event);
    }
    result.ok = true;
    return result;
}

bool ReplayFile::Save(const std::filesystem::path& path, const std::vector<TimedInputEvent>& events) {
    std::ofstream out(path, std::ios::binary);
    out << Format(events);
    // Closing flushes the buffered text, so the check below must come after it to catch a failed
    // write as well as a failed open.
    out.close();
    if (!out) {
        Log::Error("cannot write replay " + path.string());
        return false;
    }
    return true;
}

ReplayLoadResult ReplayFile::Load(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        ReplayLoadResult result;
        result.error = path.string() + ": " + (std::filesystem::exists(path, ec) ? "not a regular file" : "no such file");
        return result;
    }
    // Checked before the whole file is read into memory.
    if (const std::uintmax_t size = std::filesystem::file_size(path, ec); !ec && size > kMaxBytes) {
        ReplayLoadResult result;
        result.error = path.string() + ": " + std::to_string(size) + " bytes, more than a replay may hold (" +
                       std::to_string(kMaxBytes) + ")";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail state on text, not on in, so it loads as a replay with no
    // events.
    if (in) text << in.rdbuf();
    if (!in) {
        ReplayLoadResult result;
        result.error = path.string() + ": cannot read the file";
        return result;
    }
    return Parse(text.str(), path.string());
}

}  // namespace Platform
