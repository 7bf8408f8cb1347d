#pragma once
// The file of persisted events in the data directory, as builds before the event journal kept
// them: the sender reads it once and carries it into the journal. Writes replace the file whole
// (a temporary file renamed over it), so a crash leaves the old list or the new one. A file that
// cannot be read back intact is moved aside, kept for inspection, and reported; reading then
// gives nothing.
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "publishing/events/Event.h"

namespace ScriptsCore::Tools::Events {

class GameEventStorage {
public:
    static constexpr std::string_view kEventStorageFileName = "/event-storage-path-3.dat";

    // The data directory current now, followed by the file name; fixed for this object's life.
    GameEventStorage();
    explicit GameEventStorage(std::filesystem::path file) : _eventStorageFilePath(std::move(file)) {}

    const std::filesystem::path& EventStorageFilePath() const { return _eventStorageFilePath; }

    // Oldest first. No file: nothing, quietly.
    std::vector<Event> GetSavedEvents() const;
    // False (and an error line) when the file could not be replaced; the old one then stays.
    bool SaveEvents(std::span<const Event> events) const;

private:
    std::filesystem::path _eventStorageFilePath;
};

}  // namespace ScriptsCore::Tools::Events
