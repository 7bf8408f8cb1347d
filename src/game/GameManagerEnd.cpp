// The end of a level: the end cinematic, and the developer keys that end or fail one at will.
#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"
#include "game/Ai.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "game/MyCamera.h"
#include "game/ShopManager.h"
#include "game/UIManager.h"
#include "platform/input/Input.h"
#include "platform/rig/FollowOffset.h"  // MyCamera.h uses it inline
#include "platform/scene/SceneObject.h"
#include "presentation/SoundManager.h"
#include "progression/CurrencyManager.h"
#include "ui/CoreUIManager.h"

namespace CustomGame {

using Core::EnumGamestatTypeStd;
using Core::InfoGamestat;
using Platform::Key;

// The click sounds on each press, even when the cinematic is already running and the press starts
// nothing.
void GameManager::startEndProcess() {
    Core::SoundManager::PlayMomentOfGame(Core::SoundRef::Core_SoftClick);
    if (!endCoroutine) startEndCinematic();
}

// The handle marks a running cinematic. A routine that ends at once has cleared endCoroutine
// before StartRoutine returns, so storing its handle afterwards would make a finished cinematic
// look active; _endFinished tells the two cases apart.
void GameManager::startEndCinematic() {
    if (endCoroutine) return;
    _endFinished = false;
    const Platform::RoutineHandle handle = StartRoutine(endCinematic());
    // With no mover to wait for, the routine has already ended inside StartRoutine.
    if (!_endFinished) endCoroutine = handle;
}

// Clearing the handle lets a later call start the cinematic again.
void GameManager::stopEndProcess() {
    if (!endCoroutine) return;
    StopRoutine(endCoroutine);
    endCoroutine = {};
}

// An empty list counts as all disabled, and so does a handle whose mover is gone, so a destroyed
// mover cannot hold up the end.
bool GameManager::isAllAiDisabled(const std::vector<Platform::Ref<Ai>>& ais) {
    for (const Platform::Ref<Ai>& ai : ais)
        if (const Ai* a = ai.Get(); a && a->Object().IsActiveInHierarchy()) return false;
    return true;
}

// Locks the shop and the crosshair, sends the movers off, completes the level and then waits,
// frame by frame, until they are all inactive before the boat leaves.
Platform::Routine GameManager::endCinematic() {
    Core::CoreGameManager& core = *GameCore();
    if (UIManager* ui = uiManager.Get()) {
        ui->toggleShop(false);
        // The level is over: its button would show through the end screen.
        ui->hideNextLevelButton();
    }
    Character* crew = character.Get();
    if (crew) crew->lockController = true;
    if (ShopManager* shop = shopManager.Get()) shop->shopLock = true;
    LevelManager* levels = levelManager.Get();
    // Kept as a handle, not a plain pointer, because the level may be destroyed during the wait;
    // it is resolved again afterwards.
    const Platform::Ref<GrassLevelManager> level = levels ? levels->currentGrassLevelManager : Platform::Ref<GrassLevelManager>();
    if (MyCamera* camera = cam.Get()) camera->goToDezoomCam(level ? level->yOffset : GrassLevelManager::kDefaultYOffset);
    // A copy taken before the movers are sent off. Movers already inactive are left out, and later
    // changes to the crew's list do not affect the wait.
    std::vector<Platform::Ref<Ai>> movers;
    if (crew)
        for (const Platform::Ref<Ai>& ai : crew->Villager)
            if (ai && ai->Object().IsActiveInHierarchy()) movers.push_back(ai);
    if (crew)
        if (AiMain* lead = crew->mainAI.Get()) lead->startEndCinematicAi();
    // Called before the wait, so the end screen does not depend on how long the movers take to
    // leave.
    core.CompletedLevel(core.RealLevel());
    if (level) level->callBoatIn();
    while (!isAllAiDisabled(movers)) co_await Platform::NextFrame();
    if (GrassLevelManager* l = level.Get()) l->callBoatOut();
    // Both are needed: the empty handle allows the next start, and the flag tells
    // startEndCinematic that the routine ended inside its call.
    endCoroutine = {};
    _endFinished = true;
}

// Reached from DoUpdate only outside release mode and while the game runs.
void GameManager::DevKeys() {
    Core::CoreGameManager& core = *GameCore();
    if (Platform::Input::GetKeyDown(Key::Space)) {
        AddNbPointsPrecise(10, Platform::Vec3::Zero(), true);
        // Progress is set from the point total, not added to: from zero, one press gives 10 points
        // and 0.1.
        InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, _nbPointsPrecise / 100);
    }
    if (Platform::Input::GetKeyDown(Key::O)) {
        AddNbPointsPrecise(1, Platform::Vec3::Zero(), true);
        InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Obstacle, 1);
    }
    if (Platform::Input::GetKeyDown(Key::B)) {
        AddNbPointsPrecise(1, Platform::Vec3::Zero(), true);
        InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Bonus, 1);
    }
    if (Platform::Input::GetKeyDown(Key::C))
        if (auto* currency = core.CurrencyManager()) currency->GainSoftCurrency(kDevSoftCurrencyGain);
    if (Platform::Input::GetKeyDown(Key::S))
        if (auto* currency = core.CurrencyManager())
            currency->SpendSoftCurrency(kDevSoftCurrencySpend, kSpendReason, kSpendItemType);
    if (Platform::Input::GetKeyDown(Key::D)) core.FailedLevel();
    // The framework's settings screen: nothing of the lawn game's HUD opens it (its cog opens the
    // canvas's own panel).
    if (Platform::Input::GetKeyDown(Key::M))
        if (Core::CoreUIManager* screens = core.UIManager.Get()) screens->ShowMenuSettings();
}

}  // namespace CustomGame
