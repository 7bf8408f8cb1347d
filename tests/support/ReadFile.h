#pragma once
// A whole file as text; empty when it cannot be read (the test's own check then says what is missing).
#include <filesystem>
#include <string>

namespace Platform::Testing {

std::string ReadAll(const std::filesystem::path& file);

}  // namespace Platform::Testing
