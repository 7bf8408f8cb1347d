/*
 * Splits a path at every slash, then counts back from the end and returns a copy of one element.
 */
#include "publishing/utils/DirectoryUtility.h"

#include <stdexcept>
#include <vector>

namespace PEL::Core::Utils {

std::string DirectoryUtility::GetPathElement(std::string_view path, int index, bool keepExtention) {
    std::vector<std::string_view> elements;
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        // Empty parts count: "a/b/" gives "a", "b" and an empty last element, which is then index
        // 0.
        elements.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (index < 0 || static_cast<size_t>(index) >= elements.size())
        throw std::out_of_range("index " + std::to_string(index) + " is outside the " + std::to_string(elements.size()) +
                                " elements of " + std::string(path));
    std::string_view element = elements[elements.size() - 1 - static_cast<size_t>(index)];
    // "save.tar.gz" becomes "save" and ".hidden" becomes empty; a name without a dot stays whole.
    if (index == 0 && !keepExtention) element = element.substr(0, element.find('.'));
    return std::string(element);
}

}  // namespace PEL::Core::Utils
