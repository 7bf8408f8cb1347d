#pragma once
// Reads the authored options object (JSON) into an Options. Fields absent from the file keep
// their construction defaults; every bad field is one error line naming the file and the field.
#include <filesystem>

namespace Core {

class Options;

class OptionsFile {
public:
    // False when the file could not be read or a field was rejected; the good fields are applied.
    static bool Load(const std::filesystem::path& file, Options& options);
};

}  // namespace Core
