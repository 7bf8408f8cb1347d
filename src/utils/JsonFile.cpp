#include "utils/JsonFile.h"

#include "platform/log/Log.h"
#include "platform/storage/Files.h"

namespace Core {

std::optional<Json> JsonFile::Read(const std::filesystem::path& file, std::string_view tag) {
    const std::string name = file.filename().string();
    std::optional<std::string> text = Platform::Files::ReadText(file);
    if (!text) {
        Platform::Log::Error(std::string(tag) + name + ": cannot read " + file.string());
        return std::nullopt;
    }
    try {
        return Json::parse(*text);
    } catch (const Json::parse_error& e) {
        Platform::Log::Error(std::string(tag) + name + ": not valid JSON (" + e.what() + ")");
        return std::nullopt;
    }
}

}  // namespace Core
