#pragma once
// A scratch folder of its own under the system's temporary folder, removed with everything in it
// when the object goes.
#include <filesystem>
#include <string>
#include <vector>

namespace Platform::Testing {

class TempFolder {
public:
    // Throws std::runtime_error, naming the folder, when it cannot be made.
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    // Names of the entries whose name starts with `prefix`, sorted.
    std::vector<std::string> NamesStartingWith(const std::string& prefix) const;

private:
    std::filesystem::path _path;
};

}  // namespace Platform::Testing
