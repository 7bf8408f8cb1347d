#pragma once
// The few services of the frame the screens reach beyond the core manager itself: the game event
// manager's menu reports and the tutorial manager's part in screens that draw their own tutorial.
#include <string_view>

namespace Core {

class ICoreGame;

namespace FrameCalls {

void EnterMenu(ICoreGame& game, std::string_view menuName);
void ExitMenu(ICoreGame& game, std::string_view menuName);

// The tutorial manager's pause and sound for a tutorial the canvas draws, and its end.
void ShowTutoPopup(ICoreGame& game);
void HideCurrentTutoPopup(ICoreGame& game);
// The help sequence of the settings screen.
void ShowAllTutorials(ICoreGame& game);

}  // namespace FrameCalls
}  // namespace Core
