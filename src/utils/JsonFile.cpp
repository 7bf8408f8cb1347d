/*
 * Reads the whole file as text, then hands it to the caller's report for parsing, which receives
 * the read failure too.
 */
#include "utils/JsonFile.h"

#include "platform/storage/Files.h"

namespace Core {

std::optional<Json> JsonFile::Read(const std::filesystem::path& file, JsonReport& report) {
    std::optional<std::string> text = Platform::Files::ReadText(file);
    if (!text) {
        report.Problem("", "cannot read " + file.string());
        return std::nullopt;
    }
    return report.Parse<Json>(*text);
}

}  // namespace Core
