#pragma once
// The lawn game's own parts of the HUD: the pods counter, the loading cover over a level swap,
// the flying coin's template, and the counter's colours and the coin's pop-in.
namespace Platform {
class SceneObject;
}
namespace Core {
struct CoreScreens;
}
namespace CustomGame {
class UIManager;
}

namespace Content {

// Wires `ui` to the parts it builds on `hudRoot`, and to the screens' level bar.
void BuildGameHud(CustomGame::UIManager& ui, Platform::SceneObject& hudRoot, const Core::CoreScreens& screens);

}  // namespace Content
