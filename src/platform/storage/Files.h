#pragma once
// Small file helpers. Failures that the caller cannot foresee are logged with the file and the OS error.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class Files {
public:
    // The whole file, or nothing when it is missing or unreadable (not logged: a missing file is often normal).
    static std::optional<std::string> ReadText(const std::filesystem::path& file);

    // Replaces the file so that a crash leaves either the old or the new contents, never a mix.
    static bool WriteTextAtomic(const std::filesystem::path& file, std::string_view text);

    // The two halves of WriteTextAtomic, for callers that want to control the moment of the swap.
    // WriteSynced puts the text on disk at `file` (truncating it); ReplaceSynced renames `from` over `to`
    // and syncs the folder so that the rename itself survives a power cut.
    static bool WriteSynced(const std::filesystem::path& file, std::string_view text);
    static bool ReplaceSynced(const std::filesystem::path& from, const std::filesystem::path& to);
    // Where WriteTextAtomic stages its data: "<file>.tmp", next to the file so the rename stays on one device.
    static std::filesystem::path TemporaryFor(const std::filesystem::path& file);

    // Renames `file` to "<file>.<tag>", or "<file>.<tag>-N" when that is taken; never overwrites anything.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view tag);

    // Appends `line` and a newline, creating the file when needed; a write that fails part-way is
    // cut off again, so the file holds whole lines only.
    static bool AppendLine(const std::filesystem::path& file, std::string_view line);
    static bool Exists(const std::filesystem::path& path);
    // True when nothing is left at `path` afterwards (so removing a missing file succeeds).
    static bool Remove(const std::filesystem::path& path);
    // True when `dir` is a directory afterwards; creates missing parents.
    static bool EnsureDirectory(const std::filesystem::path& dir);
};

}  // namespace Platform
