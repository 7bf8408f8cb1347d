#include "ui/FrameCalls.h"

#include "progression/TutorialManager.h"
#include "publishing/manager/EventManager.h"
#include "utils/ICoreGame.h"

namespace Core::FrameCalls {
namespace {

// The tutorial manager of this build may not offer these yet: each call starts working as soon
// as it does, and does nothing until then.
template <class Tutorials>
void ShowOwnTutorial(Tutorials& t) {
    if constexpr (requires { t.ShowTutoPopup(); }) t.ShowTutoPopup();
}
template <class Tutorials>
void HideOwnTutorial(Tutorials& t) {
    if constexpr (requires { t.OnHideCurrentTutoPopup(); }) t.OnHideCurrentTutoPopup();
}
template <class Tutorials>
void ShowHelp(Tutorials& t) {
    if constexpr (requires { t.ShowAllTutorials(); }) t.ShowAllTutorials();
}

}  // namespace

void EnterMenu(ICoreGame& game, std::string_view menuName) {
    if (ScriptsCore::Tools::Events::EventManager* events = game.EventManager()) events->SendEnterMenuEvent(menuName);
}

void ExitMenu(ICoreGame& game, std::string_view menuName) {
    if (ScriptsCore::Tools::Events::EventManager* events = game.EventManager()) events->SendExitMenuEvent(menuName);
}

void ShowTutoPopup(ICoreGame& game) {
    if (TutorialManager* t = game.TutoManager.Get()) ShowOwnTutorial(*t);
}

void HideCurrentTutoPopup(ICoreGame& game) {
    if (TutorialManager* t = game.TutoManager.Get()) HideOwnTutorial(*t);
}

void ShowAllTutorials(ICoreGame& game) {
    if (TutorialManager* t = game.TutoManager.Get()) ShowHelp(*t);
}

}  // namespace Core::FrameCalls
