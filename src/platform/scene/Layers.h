#pragma once
// Named layers (0..31) and interned string tags.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

class Layers {
public:
    static constexpr int Count = 32;
    // -1 when the name is not a layer.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // Gives a name to a free layer index; false (and an error line) when the index or name is taken.
    static bool Define(int layer, std::string_view name);
    // Bit mask of the named layers; unknown names are skipped with an error line.
    static uint32_t Mask(std::initializer_list<std::string_view> names);
};

class Tags {
public:
    static uint16_t Intern(std::string_view tag);
    static const std::string& Name(uint16_t id);
    static constexpr uint16_t Untagged = 0;
};

}  // namespace Platform
