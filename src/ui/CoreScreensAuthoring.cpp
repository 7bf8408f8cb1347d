#include "ui/CoreScreensAuthoring.h"

#include <stdexcept>

#include "data/SoundSettings.h"
#include "input/InputManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "ui/CanvasAnimation.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"
#include "ui/MenuStats.h"
#include "ui/MenuStatsAuthoring.h"
#include "ui/QuestPopUpAuthoring.h"
#include "ui/RevealAfter.h"
#include "ui/SettingsScreenAuthoring.h"
#include "ui/UiAuthoring.h"
#include "ui/detail/ScreenParts.h"
#include "ui/uiPopUpQuestTop.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {

using namespace Platform;

// Over the joystick's canvas (50): the screens cover everything of the game.
constexpr int kSortingOrder = 60;

SoundSettings Sound(SoundRef kind) { return SoundSettings(TypeOfSound(kind, {})); }

void Author(SceneObject& root, CoreUIManager& screens, CoreScreens& out) {
    Canvas& canvasArea = root.AddComponent<Canvas>();
    canvasArea.SetSortingOrder(kSortingOrder);
    Animator& animator = root.AddComponent<Animator>();
    CanvasManager& canvas = root.AddComponent<CanvasManager>();
    canvas.CanvasObject = root;
    canvas.TypeTuto = CanvasManager::TutoType::SwipeAround;
    // The level bar shows the real level, whatever the new game resets the current value to.
    canvas.DisplayRealLevel = false;

    // Child 0: the safe-area panel, holding everything else.
    SceneObject& panel = UiAuthoring::Stretched(root, "SafeArea");
    const Ref<CoreUIManager> target(&screens);
    CanvasAnimation::Panels panels;
    panels.header = &ScreenParts::Header(panel, canvas);
    out.hudRoot = UiAuthoring::Stretched(panel, "GameHud");
    out.effectsRoot = UiAuthoring::Stretched(panel, "Effects");
    panels.tuto = &ScreenParts::TutoPanel(panel, canvas, panels.tutoHints);
    panels.play = &ScreenParts::StartPanel(panel, canvas, target);
    panels.end = &ScreenParts::EndPanel(panel, canvas, target);
    ScreenParts::SettingsPanel(panel, canvas);
    BuildSettingsScreen(panel, screens);
    ScreenParts::PopUps(panel, screens);
    screens.menuStats = BuildMenuStats(panel);
    // On the canvas itself, over every panel: its slides are measured from the screen's centre.
    screens.uiQuestPopUpTop = BuildQuestPopUpTop(root);

    canvas.StartObjectSpawned = panels.play;
    canvas.TutoObjectSpawned = panels.tuto;
    canvas.EndObjectSpawned = panels.end;
    animator.SetController(CanvasAnimation::Controller());
    CanvasAnimation::Bind(animator, panels);

    screens.CanvasManager = canvas;
    screens.butMenuSettings = canvas.SettingsButton->Get<Button>();
    screens.rootAllUIEffects = out.effectsRoot;
    screens.canvasInteractive = canvasArea;
    screens.soundShowDeathMenu = Sound(SoundRef::Core_BigSuccess);
    screens.soundHideDeathMenu = Sound(SoundRef::Core_SoftClick);
    screens.soundClickHelp = Sound(SoundRef::Core_SoftClick);

    out.canvas = canvas;
    out.playButton = canvas.PlayButton;
    out.continueButton = canvas.ContinueButton;
    out.continueReveal = panels.end->Get<RevealAfter>();
    out.settingsButton = screens.butMenuSettings;
    if (Transform* icon = canvas.Coins->Tf().GetChild(0)) out.coinCounter = icon->Object().Get<UiRect>();
}

}  // namespace

CoreScreens BuildCoreScreens(SceneObject& parent, ICoreGame& core) {
    CoreUIManager* screens = core.UIManager.Get();
    if (!screens) throw std::logic_error("[CoreScreens] the core manager has no screen controller to wire the canvas to");
    CoreScreens out;
    // Built as one template, so that every component is created once its fields are set.
    Instantiate(Template("CoreCanvas", [&](SceneObject& root) { Author(root, *screens, out); }), &parent.Tf());
    // The settings button is no place to start steering.
    if (InputManager* input = core.InputManager.Get())
        if (Button* settings = out.settingsButton.Get()) input->allUIRect.push_back(settings->Object().Get<UiRect>());
    return out;
}

}  // namespace Core
