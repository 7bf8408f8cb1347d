#pragma once
// Folder names as the layers and targets files write them: relative to the source root, '/'-separated.
#include <string>

namespace Layering {

// True for a plain relative folder such as "platform/scene": no empty, "." or ".." parts.
bool IsPlainFolder(const std::string& folder);

// "a/b/c" → "a/b"; "a" → "".
std::string ParentFolder(const std::string& path);

}  // namespace Layering
