#include "platform/storage/DataDirectory.h"

#include <cstdlib>
#include <optional>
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
    return std::filesystem::current_path();
}

std::optional<std::filesystem::path>& CurrentSlot() {
    static std::optional<std::filesystem::path> current;
    return current;
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::string& overrideDir) {
    std::filesystem::path dir;
    if (!overrideDir.empty())
        dir = overrideDir;
    else if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME"))
        dir = *xdg / kAppFolder;
    else
        dir = HomeFolder() / ".local" / "share" / kAppFolder;
    Files::EnsureDirectory(dir);
    return dir;
}

void DataDirectory::SetCurrent(std::filesystem::path dir) { CurrentSlot() = std::move(dir); }

const std::filesystem::path& DataDirectory::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = Resolve("");
    return *slot;
}

}  // namespace Platform
