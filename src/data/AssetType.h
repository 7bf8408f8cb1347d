#pragma once
// Kinds of asset a link can point at. Values 3, 5, 9, 10, 11 and 13 are engine-specific kinds
// without a name here.
#include "utils/EnumInfo.h"

namespace Core {

enum class AssetType {
    None = 0,
    Material = 1,
    Texture2D = 2,
    Audioclip = 4,
    TextAsset = 6,
    Animation = 7,
    Mesh3D = 8,
    Font = 12,
    Shader = 14,
    Sprite = 15,
    Texture3D = 16,
    Cubemap = 17,
    DefaultAsset = 18,
};

template <>
struct EnumInfo<AssetType> {
    static constexpr std::array<std::string_view, 19> names{
        "None", "Material", "Texture2D", "", "Audioclip", "",       "TextAsset", "Animation", "Mesh3D",      "",
        "",     "",         "Font",      "", "Shader",    "Sprite", "Texture3D", "Cubemap",   "DefaultAsset"};
};

}  // namespace Core
