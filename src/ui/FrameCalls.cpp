/*
 * Passes menu reports to the event manager and tutorial requests to the tutorial manager, both
 * looked up through the core manager at each call. When the manager is absent the call does
 * nothing, so the screens can use these functions without checking first.
 */
#include "ui/FrameCalls.h"

#include "progression/TutorialManager.h"
#include "publishing/manager/EventManager.h"
#include "utils/ICoreGame.h"

namespace Core::FrameCalls {

void EnterMenu(ICoreGame& game, std::string_view menuName) {
    if (ScriptsCore::Tools::Events::EventManager* events = game.EventManager()) events->SendEnterMenuEvent(menuName);
}

void ExitMenu(ICoreGame& game, std::string_view menuName) {
    if (ScriptsCore::Tools::Events::EventManager* events = game.EventManager()) events->SendExitMenuEvent(menuName);
}

void ShowTutoPopup(ICoreGame& game) {
    if (TutorialManager* t = game.TutoManager.Get()) t->ShowTutoPopup();
}

void HideCurrentTutoPopup(ICoreGame& game) {
    if (TutorialManager* t = game.TutoManager.Get()) t->OnHideCurrentTutoPopup();
}

void ShowAllTutorials(ICoreGame& game) {
    if (TutorialManager* t = game.TutoManager.Get()) t->ShowAllTutorials();
}

}  // namespace Core::FrameCalls
