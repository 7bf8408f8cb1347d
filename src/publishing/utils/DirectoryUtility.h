#pragma once
// Picks one element out of a slash-separated path.
#include <string>
#include <string_view>

namespace PEL::Core::Utils {

class DirectoryUtility {
public:
    // The element `index` places from the end (0: the last). The last element without
    // `keepExtention` is cut at its first dot. An index outside the elements fails
    // (std::out_of_range) rather than reading past them.
    static std::string GetPathElement(std::string_view path, int index, bool keepExtention);
};

}  // namespace PEL::Core::Utils
