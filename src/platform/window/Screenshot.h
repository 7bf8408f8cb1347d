#pragma once
// Writes what the current GL framebuffer shows as a PNG.
#include <string>

namespace Platform {

// False (and an error line naming the file) when the file cannot be written.
bool WriteFramebufferPng(const std::string& path, int width, int height);

}  // namespace Platform
