/*
 * Keeps one list of layer names for the whole process, where a name's index is its drawing order.
 * Define keeps the first of any duplicates.
 */
#include "platform/graphics/SortingLayers.h"

#include <algorithm>

namespace Platform {

std::vector<std::string>& SortingLayers::List() {
    static std::vector<std::string> names{std::string(kDefault)};
    return names;
}

void SortingLayers::Define(const std::vector<std::string>& names) {
    std::vector<std::string>& list = List();
    list.clear();
    for (const std::string& n : names)
        if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    if (std::find(list.begin(), list.end(), kDefault) == list.end()) list.emplace_back(kDefault);
}

int SortingLayers::Order(std::string_view name) {
    std::vector<std::string>& list = List();
    if (name.empty()) name = kDefault;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    // Appending leaves earlier indices unchanged, but Define can move them, so an order shouldn't
    // be stored across that call.
    list.emplace_back(name);
    return static_cast<int>(list.size() - 1);
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

}  // namespace Platform
