#pragma once
// Where the authored data lives at run time: the --assets folder when given, else $LC_ASSETS,
// else <executable dir>/../assets, else the source tree's assets/ (a development build).
#include <filesystem>
#include <string_view>

namespace Core {

class AssetsDirectory {
public:
    // An empty path clears the override.
    static void SetOverride(std::filesystem::path dir);
    // Resolved anew on each call unless overridden; cheap enough for start-up reads.
    static std::filesystem::path Current();
    static std::filesystem::path File(std::string_view relative) { return Current() / relative; }
};

}  // namespace Core
