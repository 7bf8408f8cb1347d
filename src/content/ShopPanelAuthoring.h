#pragma once
// The lawn game's shop panel on the HUD: three upgrade cards (coin value, cutter size, crew size),
// hidden until the main mover stands in the shop area; and the next-level button under it.
namespace Platform {
class SceneObject;
}
namespace CustomGame {
class GameManager;
}

namespace Content {

// The panel's root, inactive, below `hudRoot`.
Platform::SceneObject& BuildShopPanel(Platform::SceneObject& hudRoot);
// The next-level button, inactive, below `hudRoot`; pressing it ends the level.
Platform::SceneObject& BuildNextLevelButton(Platform::SceneObject& hudRoot, CustomGame::GameManager& game);

}  // namespace Content
