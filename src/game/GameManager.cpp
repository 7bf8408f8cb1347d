/*
 * Drives the lawn game from loading to the end screen. The framework calls coroutineLoadAtStart to
 * initialize the managers, ctrn_NewGame to reset them for a level, and DoUpdate each frame to tick
 * them and watch the progress. Full progress starts the end cinematic, and its handle in
 * endCoroutine keeps it from being started twice. Points enter through AddNbPointsPrecise, which
 * updates the score, the screens and the flying text in turn.
 */
#include "game/GameManager.h"

#include <cmath>
#include <string>

#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"
#include "frame/Options.h"
#include "game/AllData.h"
#include "game/Character.h"
#include "game/GameCurveManager.h"
#include "game/LevelManager.h"
#include "game/MyCamera.h"
#include "game/PlayerData.h"
#include "game/ShopCard.h"
#include "game/ShopManager.h"
#include "game/UIManager.h"
#include "game/World.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/rig/FollowOffset.h"  // MyCamera.h uses it inline
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "presentation/SoundManager.h"
#include "presentation/SpecialEffectManager.h"
#include "progression/AdvancementMetric.h"
#include "ui/CoreUIManager.h"

namespace CustomGame {

using Core::EnumGamestatTypeStd;
using Core::InfoGamestat;

Core::BaseData* GameManager::GetDatas() { return allDatas.Get(); }
Core::BaseUIManager* GameManager::GetUIManager() { return uiManager.Get(); }
Core::BaseCameraManager* GameManager::GetCameraManager() { return cam.Get(); }

void GameManager::OnDestroyed() {
    if (_instance == this) _instance = nullptr;
}

// Gives Instance() a value when the loading routine has not run, and leaves one already set alone.
void GameManager::InitOffline() {
    if (!_instance) _instance = Platform::FindFirst<GameManager>(true);
}

// The base loading must finish first. The instance is published before the managers' Init calls,
// so that code run by them can already reach this object through Instance().
Platform::Routine GameManager::coroutineLoadAtStart(Core::CoreGameManager& gameCore_) {
    co_await BaseGameManager::coroutineLoadAtStart(gameCore_);
    _instance = this;
    if (playerData) playerData->Init();
    if (CurveManager* curves = curveManager.Get()) curves->Init(*this);
    if (Character* crew = character.Get()) crew->Init(*this);
    if (MyCamera* camera = cam.Get()) camera->Init(*this);
    if (World* w = world.Get()) {
        w->_gameCustom = this;
        w->_gameCore = Core::CoreGameManager::Instance();
    }
    if (LevelManager* levels = levelManager.Get()) levels->Init();
    if (ShopManager* shop = shopManager.Get()) shop->Init();
    // No milestone list: the progress defaults and their step apply.
    gameCore_.SetupAdvancementStrategy(ScriptsCore::Tools::AdvancementMetric::Progress, std::nullopt, 0.0f);
}

// Nothing is awaited in the body, so the whole reset happens in one go and no frame sees a
// half-reset level. The player data comes before the crew, because Character::Reset asks it how
// many workers to spawn.
Platform::Routine GameManager::ctrn_NewGame() {
    Core::CoreGameManager& core = *GameCore();
    Platform::Log::Info(kMsgNewGame + std::to_string(core.RealLevel()) + kMsgFrame +
                        std::to_string(Platform::Time::frameCount()));
    core.GameMode = kGameMode;
    _nbPointsPrecise = 0;
    _lastProgressStep = 0;
    _lastScoreStep = 0;
    // Progress must be back at zero before the game runs again, or a finished level's value could
    // start the end cinematic at once.
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 0);
    if (playerData) playerData->Reset();
    if (UIManager* ui = uiManager.Get()) ui->Reset();
    // The crew spawns on the level the level reset has just created.
    if (LevelManager* levels = levelManager.Get()) levels->Reset();
    if (Character* crew = character.Get()) crew->Reset();
    if (Core::BaseCameraManager* camera = core.cam()) camera->Reset();
    if (ShopManager* shop = shopManager.Get()) shop->Reset();
    // The working upgrade levels were just set back: no card may keep a level bought since.
    for (ShopCard* card : Platform::FindAll<ShopCard>(true)) card->updateCardInfo();
    if (Core::CoreUIManager* screens = core.UIManager.Get()) screens->ShowStartScreen();
    co_return;
}

// The crew moves only while the game runs, but the shop and the camera are ticked on the start and
// end screens too.
void GameManager::DoUpdate() {
    Core::CoreGameManager& core = *GameCore();
    if (core.IsGameRunning()) {
        if (Character* crew = character.Get()) crew->DoUpdate();
        // Progress stays full while the movers leave, so without the handle test each frame would
        // start another cinematic.
        if (core.LevelProgression() >= 1.0f && !endCoroutine) startEndCinematic();
    }
    if (ShopManager* shop = shopManager.Get()) shop->DoUpdate();
    if (MyCamera* camera = cam.Get()) camera->DoUpdate();
    // Asked again: an end cinematic started above has shown the end screen.
    if (!core.GameOptions().isRelease && core.IsGameRunning()) DevKeys();
}

namespace {
// The end screen's show sound is the level's end sound, so it sounds the outcome: the screens have
// one setting for both.
void ShowEndScreen(Core::CoreGameManager& core, bool success) {
    Core::CoreUIManager* screens = core.UIManager.Get();
    if (!screens) return;
    // Set before the screen is shown, since showing it plays this sound.
    screens->soundShowDeathMenu.TypeSound =
        Core::TypeOfSound(success ? Core::SoundRef::Core_BigSuccess : Core::SoundRef::Core_Failure, {});
    screens->ShowDeathScreen(success);
}
}  // namespace

// Upgrades are saved only on completion; FailedLevel shows the screen and saves nothing.
void GameManager::CompletedLevel() {
    ShowEndScreen(*GameCore(), true);
    if (playerData) playerData->saveLevelUpgrade();
}

void GameManager::FailedLevel() { ShowEndScreen(*GameCore(), false); }

bool GameManager::OnFinalTriggerEnter(Core::ColliderLink& link, Platform::Collider& other) {
    return BaseGameManager::OnFinalTriggerEnter(link, other);
}

bool GameManager::OnFinalTriggerStay(Core::ColliderLink& link, Platform::Collider& other) {
    return BaseGameManager::OnFinalTriggerStay(link, other);
}

bool GameManager::OnFinalCollisionEnter(Core::ColliderLink& link, const Platform::Collision& collision) {
    return BaseGameManager::OnFinalCollisionEnter(link, collision);
}

Platform::Vec3 GameManager::PosChar() {
    const Character* crew = character.Get();
    return crew ? crew->Position() : Platform::Vec3::Zero();
}

// A gain of 12.7 reads "+12", and one below 1 reads "+0", though the score keeps the fraction.
std::string GameManager::PointsText(float points) { return "+" + std::to_string(static_cast<long long>(std::floor(points))); }

// Zero and negative gains are ignored, so the total can only grow here. The score is stored before
// the screens are told, so they can read the new total. The later returns skip only the display:
// the points count even without effects, in trailer mode or with the text turned off.
void GameManager::AddNbPointsPrecise(float newPointsToAdd, Platform::Vec3 pos, bool isShowFlyingText) {
    if (newPointsToAdd <= 0) return;
    _nbPointsPrecise += newPointsToAdd;
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::Score, _nbPointsPrecise);
    Core::CoreGameManager* core = GameCore();
    if (!core) return;
    if (Core::CoreUIManager* screens = core->UIManager.Get()) screens->OnChangedNbPoints();
    if (core->GameOptions().isVideoTrailerON || !isShowFlyingText) return;
    Core::SpecialEffectManager* effects = core->EffectManager.Get();
    if (!effects) return;
    // Turned like the camera, so that the text reads straight on the screen.
    Core::BaseCameraManager* camManager = core->cam();
    Platform::Camera* camera = camManager ? camManager->CamCurrent.Get() : nullptr;
    const Platform::Quat rot = camera ? camera->Tf().Rotation() : Platform::Quat::Identity();
    effects->MakeNewEffectAndSetup(Core::EffectType::FlyingText3D, pos, rot, PointsText(newPointsToAdd), Platform::Color::White(),
                                   false);
}

}  // namespace CustomGame
