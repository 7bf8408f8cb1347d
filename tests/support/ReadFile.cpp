/*
 * Copies the file's whole stream buffer into a string stream, without checking for errors.
 */
#include "support/ReadFile.h"

#include <fstream>
#include <sstream>

namespace Platform::Testing {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace Platform::Testing
