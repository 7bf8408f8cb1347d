/*
 * Checks and shortens '/'-separated folder names as plain text, without touching the disk.
 */
#include "layering/PathNames.h"

#include <cctype>
#include <sstream>

namespace Layering {

bool IsPlainFolder(const std::string& folder) {
    if (folder.empty()) return false;
    std::istringstream parts(folder);
    std::string part;
    int count = 0;
    while (std::getline(parts, part, '/')) {
        ++count;
        if (part.empty() || part == "." || part == "..") return false;
        // isalnum is undefined for negative values, hence the cast.
        for (const char c : part)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    }
    // getline yields no empty part after a final '/', so "a/" would otherwise pass.
    return count > 0 && folder.back() != '/';
}

std::string ParentFolder(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace Layering
