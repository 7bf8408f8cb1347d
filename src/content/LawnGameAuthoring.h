#pragma once
// The lawn game's objects in the main scene: its manager with the registry, the screen manager, the
// crew, the levels, the shop area, the bubble, the navigation surface, the camera rig and the
// joystick. What designers tune (levels, upgrade tables, crew sizes) comes in a LawnGameContent.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/scene/Template.h"

namespace Core {
class CoreGameManager;
struct CoreScreens;
}  // namespace Core
namespace CustomGame {
class GameManager;
class PlayerData;
}  // namespace CustomGame

namespace Content {

struct LawnGameContent {
    std::vector<Platform::Template> levels;
    std::shared_ptr<CustomGame::PlayerData> playerData;
    int initialPods = 10;
    int podsPerVillager = 5;
    float crossHairSpeed = 4;

    // The authored levels of <assets>/levels and the game's upgrade tables.
    static LawnGameContent FromAssets(const std::filesystem::path& assets);
    // The upgrade tables of <assets>/tables/upgrades.json (the default assets folder when none is
    // given); one level of each kind, with the error logged, when the file is broken.
    static std::shared_ptr<CustomGame::PlayerData> DefaultPlayerData(const std::filesystem::path& assets = {});
};

// With `screens`, the shop panel and the coin flights live on their HUD canvas.
CustomGame::GameManager& BuildLawnGame(Core::CoreGameManager& core, const LawnGameContent& content,
                                       const Core::CoreScreens* screens = nullptr);

}  // namespace Content
