#pragma once
// The level templates of the lawn game: each authored level file becomes the level builder's
// object tree, dressed with what the game needs — the grass manager at its root, the sell zone's
// seller and spawn point, the boat's animator — and with renderers so that it draws.
#include <filesystem>
#include <vector>

#include "game/level/LevelDescription.h"
#include "platform/scene/Template.h"

namespace Content {

struct GrassBlades {
    Platform::Template ordinary;
    std::vector<Platform::Template> alternatives;
    int percentageOfAlternatives = 10;
};

class LevelTemplates {
public:
    static Platform::Template FromDescription(const CustomGame::LevelDescription& level, const GrassBlades& blades);
    // Every "*.json" level of the folder, by name. A file that is refused is logged as an error
    // naming the file and the field, and left out; the others are still served.
    static std::vector<Platform::Template> FromFolder(const std::filesystem::path& folder, const GrassBlades& blades);
};

}  // namespace Content
