/*
 * Falls through candidate folders in order and returns the first that applies; only the one beside
 * the executable is checked to exist.
 */
#include "utils/AssetsDirectory.h"

#include <cstdlib>
#include <system_error>

namespace Core {
namespace {

bool IsDirectory(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

}  // namespace

std::filesystem::path AssetsDirectory::Resolve(const std::filesystem::path& given) {
    if (!given.empty()) return given;
    // An empty LC_ASSETS counts as unset.
    if (const char* env = std::getenv("LC_ASSETS"); env && *env) return env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two parent steps drop the file name and its folder: /opt/app/bin/game gives
        // /opt/app/assets.
        const std::filesystem::path installed = exe.parent_path().parent_path() / "assets";
        if (IsDirectory(installed)) return installed;
    }
#ifdef LC_ASSETS_DIR
    return LC_ASSETS_DIR;
#else
    return "assets";
#endif
}

}  // namespace Core
