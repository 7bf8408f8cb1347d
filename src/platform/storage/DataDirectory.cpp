/*
 * Picks the folder for the player's files from several sources in order, creates it, and remembers
 * one path for the whole process. Resolve and Prepare make the same choice but differ on failure:
 * Resolve still returns the path, while Prepare tries a real file and explains the problem in
 * words. SetCurrent has to run before the first file path is asked for, or the folder from the
 * environment is created and used until then.
 */
#include "platform/storage/DataDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/storage/Files.h"

namespace Platform {
namespace {

constexpr const char* kAppFolder = "lawncrew";

// The XDG rules say a relative value is to be ignored, as is an empty one.
std::optional<std::filesystem::path> AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

std::filesystem::path HomeFolder() {
    if (auto home = AbsoluteFromEnv("HOME")) return *home;
    // Services and some containers run without $HOME; the password database still knows.
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    // The last resort makes the data path depend on where the game was started.
    return std::filesystem::current_path();
}

// A static inside a function is built on first use, so code that runs during static initialization
// elsewhere still finds it ready.
std::optional<std::filesystem::path>& CurrentSlot() {
    static std::optional<std::filesystem::path> current;
    return current;
}

std::filesystem::path Chosen(const std::string& overrideDir) {
    // The override is taken as it stands, relative or not, and without kAppFolder added, whereas
    // XDG_DATA_HOME=/data gives /data/lawncrew.
    if (!overrideDir.empty()) return overrideDir;
    if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME")) return *xdg / kAppFolder;
    return HomeFolder() / ".local" / "share" / kAppFolder;
}

std::string OsError(int err) { return std::error_code(err, std::generic_category()).message(); }

// Creating a file is the only sure test: permissions, a read-only mount and quotas all show there.
std::string WriteProblem(const std::filesystem::path& dir) {
    // The process id keeps two running games that probe the same folder from clashing over one
    // name.
    const std::filesystem::path probe = dir / (".write-probe-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot create files in it (" + OsError(errno) + ")";
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::string& overrideDir) {
    std::filesystem::path dir = Chosen(overrideDir);
    Files::EnsureDirectory(dir);
    return dir;
}

std::optional<std::filesystem::path> DataDirectory::Prepare(const std::string& overrideDir, std::string& problem) {
    std::filesystem::path dir = Chosen(overrideDir);
    std::error_code created, checked;
    std::filesystem::create_directories(dir, created);
    if (!std::filesystem::is_directory(dir, checked)) {
        problem =
            dir.string() + ": " + (Files::Exists(dir) ? "is not a folder" : "cannot be created (" + created.message() + ")");
        return std::nullopt;
    }
    problem = WriteProblem(dir);
    if (!problem.empty()) {
        problem = dir.string() + ": " + problem;
        return std::nullopt;
    }
    return dir;
}

void DataDirectory::SetCurrent(std::filesystem::path dir) { CurrentSlot() = std::move(dir); }

const std::filesystem::path& DataDirectory::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = Resolve("");
    return *slot;
}

}  // namespace Platform
