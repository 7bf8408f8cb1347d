#pragma once
// The lawn game's objects in the main scene: its manager with the registry, the screen manager, the
// crew, the levels, the shop area, the bubble, the navigation surface, the camera rig and the
// joystick. What designers tune (levels, upgrade tables, crew sizes) comes in a LawnGameContent.
#include <memory>
#include <vector>

#include "platform/scene/Template.h"

namespace Core {
class CoreGameManager;
}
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

    // The authored levels of assets/levels and the game's upgrade tables.
    static LawnGameContent FromAssets();
    // The upgrade tables alone: ten levels of each kind.
    static std::shared_ptr<CustomGame::PlayerData> DefaultPlayerData();
};

CustomGame::GameManager& BuildLawnGame(Core::CoreGameManager& core, const LawnGameContent& content);

}  // namespace Content
