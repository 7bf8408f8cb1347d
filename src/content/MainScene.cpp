/*
 * Assembles the main scene under one root object that carries the core game manager. Each
 * framework manager gets a child object, and its address is stored in the core, which is how the
 * later steps reach it. The screens, the tutorial pop-up, the developer tools and the admin screen
 * are built on the filled core. The lawn game comes last, because it takes both the core and the
 * finished screens.
 */
#include "content/MainScene.h"

#include "content/AdminScreenAuthoring.h"
#include "content/CoreDataAuthoring.h"
#include "content/DevToolsAuthoring.h"
#include "content/LawnGameAuthoring.h"
#include "data/CoreData.h"
#include "data/ProgressSimulator.h"
#include "data/SaveManager.h"
#include "devtools/TweakableManager.h"
#include "frame/CoreGameManager.h"
#include "frame/Loader.h"
#include "frame/TimeManager.h"
#include "input/CurveManager.h"
#include "input/InputManager.h"
#include "platform/scene/SceneObject.h"
#include "presentation/CullingManager.h"
#include "presentation/SoundManager.h"
#include "presentation/SpecialEffectManager.h"
#include "presentation/TransitionManager.h"
#include "progression/QuestManager.h"
#include "progression/TutorialManager.h"
#include "publishing/analytics/Analytics.h"
#include "publishing/config/PublishingConfig.h"
#include "publishing/manager/EventManagerBehavior.h"
#include "publishing/monitors/FpsManagerBehavior.h"
#include "publishing/sender/GameEventSender.h"
#include "ui/CoreScreensAuthoring.h"
#include "ui/CoreUIManager.h"
#include "ui/TutorialPopupAuthoring.h"

namespace Content {
namespace {

using Platform::SceneObject;

// A child object of `parent` holding one manager.
template <class T>
T& Manager(SceneObject& parent, const char* name) {
    // The component lives on the new child object, so the address that callers store is good only
    // as long as that object exists.
    return SceneObject::Create(name, &parent.Tf()).AddComponent<T>();
}

// A run begun on a chosen level: the loaded level gamestat is replaced (the save manager ignores
// this in release builds).
void AddStartLevel(SceneObject& root, Core::CoreGameManager& core, int level) {
    // The simulator carries a single override, for the Level gamestat, with the level number
    // stored as a float.
    auto& simulator = SceneObject::Create("ProgressSimulator", &root.Tf()).AddComponent<Core::ProgressSimulator>();
    simulator.NameSimulator = "start level";
    simulator.allGamestatOverride.push_back(
        {Core::TypeOfGamestat(Core::EnumGamestatTypeStd::Level), static_cast<float>(level), true});
    core.ProgressSimulator = &simulator;
}

}  // namespace

// The content is read from the assets folder before the other overload runs, so no scene object
// exists yet while the files load.
void BuildMainScene(Platform::Scene& scene, const LaunchSettings& settings) {
    BuildMainScene(scene, settings, LawnGameContent::FromAssets(settings.AssetsFolder()));
}

void BuildMainScene(Platform::Scene&, const LaunchSettings& settings, const LawnGameContent& game) {
    // The core manager comes first: pools register with it when they are created.
    SceneObject& root = SceneObject::Create("CoreGameManager");
    auto& core = root.AddComponent<Core::CoreGameManager>();

    auto& data = Manager<Core::CoreData>(root, "CoreData");
    AuthorCoreData(data, settings);
    // Sits on the same object as the core data, which keeps a pointer to it.
    auto& publishing = data.Object().AddComponent<ScriptsCore::Tools::PublishingConfig>();
    publishing.SetResourcesDirectory(settings.AssetsFolder());
    data.publishingConfig = &publishing;
    data.rootSpecialEffects = &SceneObject::Create("RootSpecialEffects", &root.Tf());
    core.CoreData = &data;
    // Zero or a negative number means no chosen level: no simulator is made, and the loaded
    // progress stands.
    if (settings.startLevel > 0) AddStartLevel(root, core, settings.startLevel);

    core.Loader = &Manager<Core::Loader>(root, "Loader");
    core.SaveManager = &Manager<Core::SaveManager>(root, "SaveManager");
    core.InputManager = &Manager<Core::InputManager>(root, "InputManager");
    core.UIManager = &Manager<Core::CoreUIManager>(root, "CoreUIManager");
    core.SoundManager = &Manager<Core::SoundManager>(root, "SoundManager");
    core.EffectManager = &Manager<Core::SpecialEffectManager>(root, "SpecialEffectManager");
    // Reached through the pointer set on the line above, so the two must stay in this order; the
    // pools' parent hangs below the effect manager itself.
    core.EffectManager->objAllFXPools = &SceneObject::Create("AllFXPools", &core.EffectManager->Tf());
    core.CurveManager = &Manager<Core::CurveManager>(root, "CurveManager");
    core.TransitionManager = &Manager<Core::TransitionManager>(root, "TransitionManager");
    // The tutorial pop-up below dereferences this pointer, so it has to be set before that step.
    core.TutoManager = &Manager<Core::TutorialManager>(root, "TutorialManager");
    core.AnalyticsManager = &Manager<Core::Analytics>(root, "Analytics");
    core.QuestManager = &Manager<Core::QuestManager>(root, "QuestManager");
    core.CullingManager = &Manager<Core::CullingManager>(root, "CullingManager");
    core.TimeManager = &Manager<Core::TimeManager>(root, "TimeManager");
    core.TweakableManager = &Manager<Core::TweakableManager>(root, "TweakableManager");
    core._fpsManager = &Manager<Core::FpsManagerBehavior>(root, "FpsManager");
    auto& events = Manager<ScriptsCore::Tools::Events::EventManagerBehavior>(root, "EventManager");
    // The sender shares the event manager's object and gets its endpoint before the manager is
    // told about it.
    auto& sender = events.Object().AddComponent<ScriptsCore::Tools::Events::GameEventSender>();
    sender.SetEndpointOverride(settings.eventEndpoint);  // checked on the command line already
    events._gameEventSender = &sender;
    core._eventManager = &events;
    // The screens' canvas, wired to the screen controller.
    const Core::CoreScreens screens = Core::BuildCoreScreens(root, core);
    // The tutorial pop-up, over the screens.
    Core::BuildTutorialPopup(root, *core.TutoManager.Get());
    // The inner call runs first: the developer tools are authored, and their result is what the
    // admin screen is built with.
    AuthorAdminScreen(core, AuthorDevTools(core, screens));

    // The screens are a local of this function, so the pointer is good only during the call;
    // anything needed later has to be copied out of it.
    BuildLawnGame(core, game, &screens);
}

}  // namespace Content
