#pragma once
// Where the game keeps the player's files (preferences, saves, logs).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class DataDirectory {
public:
    // `overrideDir` when given (the command line), else $XDG_DATA_HOME/lawncrew, else
    // $HOME/.local/share/lawncrew. The folder is created; a failure is logged and the path returned anyway.
    static std::filesystem::path Resolve(const std::string& overrideDir);
    // The same folder, created when missing and tried for writing; none, with what is wrong in
    // `problem` (nothing logged), when the game could not keep its files there.
    static std::optional<std::filesystem::path> Prepare(const std::string& overrideDir, std::string& problem);

    // The folder used by the running game. Resolved from the environment on first use if never set.
    static void SetCurrent(std::filesystem::path dir);
    static const std::filesystem::path& Current();
    static std::filesystem::path File(std::string_view name) { return Current() / name; }
};

}  // namespace Platform
