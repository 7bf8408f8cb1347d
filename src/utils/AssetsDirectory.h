#pragma once
// Where the authored data lives at run time: the folder the launch names (--assets) when given,
// else $LC_ASSETS, else <executable dir>/../assets, else the source tree's assets/ (a development
// build). The launch's folder is handed down by the scene authoring; nothing here is global.
#include <filesystem>
#include <string_view>

namespace Core {

class AssetsDirectory {
public:
    // `given` when it is not empty, else the default lookup above.
    static std::filesystem::path Resolve(const std::filesystem::path& given);
    // The default lookup; resolved anew on each call, cheap enough for start-up reads.
    static std::filesystem::path Current() { return Resolve({}); }
    static std::filesystem::path File(std::string_view relative) { return Current() / relative; }
};

}  // namespace Core
