/*
 * Loads and saves a whole list of events as one file, with EventFileCodec converting between
 * events and bytes and Platform::Files doing the disk work. A load that fails returns the same
 * empty list as a missing file, so only the error line in the log tells the two apart. Saving
 * reports its result to the caller as well as to the log.
 */
#include "publishing/events/GameEventStorage.h"

#include "platform/log/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "publishing/events/EventFileCodec.h"

namespace ScriptsCore::Tools::Events {
namespace {
constexpr std::string_view kLogTag = "[GameEventStorage] ";
constexpr std::string_view kAsideTag = "corrupt";
}  // namespace

// Joined as text: the name starts with a slash, which a path join would take for the root.
GameEventStorage::GameEventStorage()
    : _eventStorageFilePath(Platform::DataDirectory::Current().string() + std::string(kEventStorageFileName)) {}

std::vector<Event> GameEventStorage::GetSavedEvents() const {
    const std::filesystem::path& file = _eventStorageFilePath;
    if (!Platform::Files::Exists(file)) return {};
    std::optional<std::string> bytes = Platform::Files::ReadText(file);
    DecodedEvents decoded;
    if (bytes) decoded = EventFileCodec::Decode(*bytes);
    else decoded.error = "the file cannot be read";
    // The move is spelled out because a member of a local variable is not moved by a plain return;
    // it would be copied.
    if (decoded.Ok()) return std::move(decoded.events);

    std::string line = std::string(kLogTag) + "cannot read " + file.string() + ": " + decoded.error;
    // The error is logged whether or not the move works; only the new name is left out.
    if (std::optional<std::filesystem::path> aside = Platform::Files::MoveAside(file, kAsideTag))
        line += "; kept as " + aside->string();
    Platform::Log::Error(line + "; starting with no saved events");
    return {};
}

bool GameEventStorage::SaveEvents(std::span<const Event> events) const {
    if (Platform::Files::WriteTextAtomic(_eventStorageFilePath, EventFileCodec::Encode(events))) return true;
    Platform::Log::Error(std::string(kLogTag) + "cannot save " + std::to_string(events.size()) + " events to " +
                         _eventStorageFilePath.string());
    return false;
}

}  // namespace ScriptsCore::Tools::Events
