#pragma once
// Named sorting layers of the see-through pass: a lower layer draws first (behind). "Default" is
// always there; names not defined yet are appended on first use, so a typo still draws.
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class SortingLayers {
public:
    static constexpr std::string_view kDefault = "Default";

    // Replaces the list, in drawing order; "Default" is kept (appended when missing).
    static void Define(const std::vector<std::string>& names);
    static int Order(std::string_view name);
    static const std::vector<std::string>& Names();

private:
    static std::vector<std::string>& List();
};

}  // namespace Platform
