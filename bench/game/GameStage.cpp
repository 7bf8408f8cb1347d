/*
 * Boots the main scene around one level and steps the engine until its grass stands, so that a
 * benchmark starts from a loaded game. The constructor sets up process-wide state (log,
 * preferences, input), registers the scene and loads it; the destructor puts that state back, so
 * stages must not overlap. Callers check Ready() first, then call Play() and queue input, and can
 * use Running() to confirm that frames of play are being measured.
 */
#include "GameStage.h"

#include "content/GameTemplates.h"
#include "content/LawnGameAuthoring.h"
#include "content/LevelTemplates.h"
#include "content/MainScene.h"
#include "frame/CoreGameManager.h"
#include "frame/Options.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "game/PlayerData.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "publishing/sender/GameEventSender.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"

namespace GameBench {

CustomGame::LevelDescription Lawn(int cells) {
    CustomGame::LevelDescription d;
    d.file = d.name = "Bench lawn";
    d.gridSize = {cells, cells};
    d.cellSize = 0.25f;
    // Half the grid's width plus a margin of 2 on each side: 200 cells give 200 * 0.25 * 0.5 + 2 =
    // 27, so ground 54 wide under a grid 50 wide.
    const float half = static_cast<float>(cells) * d.cellSize * 0.5f + 2;
    CustomGame::LevelPiece ground;
    // A slab 1 high centred at 0.5 has its top at 1, the height given to the sell zone.
    ground.center = {0, 0.5f, 0};
    ground.size = {half * 2, 1, half * 2};
    ground.layer = "Ground";
    d.ground.push_back(ground);
    d.sellZone.center = d.sellZone.spawnPoint = {0, 1, 0};
    d.sellZone.seller = {0.7f, 1, 0.7f};
    d.boat = {0, 0.3f, -half - 2};
    return d;
}

GameStage::GameStage(int cells, int movers, int capacity, float cutterScale)
    : GameStage(Lawn(cells), movers, capacity, cutterScale) {}

// The engine is declared before the physics server in the class, so it already exists when Install
// receives it.
GameStage::GameStage(const CustomGame::LevelDescription& level, int movers, int capacity, float cutterScale)
    : _physics(Platform::Physics::Install(_engine)) {
    Platform::Log::SetTerminalEnabled(false);
    Platform::Preferences::SetCurrent(&_prefs);
    Platform::Input::State().Reset();
    _engine.SetInputSource(&_input);
    auto& options = Platform::SceneObject::Create("Options").AddComponent<Core::Options>();
    options.isForceLang = false;
    options.Init();

    Content::LawnGameContent content;
    Content::GrassBlades blades;
    blades.ordinary = Content::GameTemplates::Blade(false);
    blades.alternatives = {Content::GameTemplates::Blade(true)};
    content.levels = {Content::LevelTemplates::FromDescription(level, blades)};
    content.playerData = Content::LawnGameContent::DefaultPlayerData();
    content.playerData->WorkerUpgradables[0].workerCount = movers;
    content.playerData->SpeedUpgradables[0].scale = cutterScale;
    content.initialPods = capacity;
    Content::LaunchSettings launch;
    launch.eventEndpoint = _nowhere.Url("/ev");
    // The lambda holds copies of content and launch, since the registered scene can outlive these
    // locals.
    _engine.RegisterScene(1, "Main",
                          [content, launch](Platform::Scene& scene) { Content::BuildMainScene(scene, launch, content); });
    _engine.LoadScene(1);
    // Stops at the first frame that finds the game loaded and grass counted, or gives up after 300
    // frames with _ready still false.
    for (int i = 0; i < 300 && !_ready; ++i) {
        _engine.Step();
        Core::CoreGameManager* core = Core::CoreGameManager::Instance();
        CustomGame::LevelManager* levels = CustomGame::LevelManager::instance();
        CustomGame::GrassLevelManager* level = levels ? levels->currentGrassLevelManager.Get() : nullptr;
        _ready = core && core->HasGameLoaded() && level && level->levelGrassCount > 0;
    }
}

// Runs before the members are destroyed, so the current preferences are unset while _prefs still
// exists.
GameStage::~GameStage() {
    Platform::Preferences::SetCurrent(nullptr);
    Platform::Input::State().Reset();
    Platform::Log::SetTerminalEnabled(true);
}

// A missing level or surface counts as not ready, so this can be polled each frame while a new
// game replaces the level.
bool GameStage::LevelReady() const {
    CustomGame::LevelManager* levels = CustomGame::LevelManager::instance();
    const CustomGame::GrassLevelManager* level = levels ? levels->currentGrassLevelManager.Get() : nullptr;
    const Platform::NavSurface* surface = _navigation.ActiveSurface();
    return level && level->levelGrassCount > 0 && surface && surface->HasData();
}

// Dereferences without a check, so it needs a current level, as there is once Ready() has returned
// true.
CustomGame::GrassLevelManager& GameStage::Level() { return *CustomGame::LevelManager::instance()->currentGrassLevelManager; }

void GameStage::Play() {
    Core::CoreUIManager& screens = *Core::CoreGameManager::Instance()->UIManager;
    screens.OnClickPlay_TitleScreen();
    // The how-to-play hint holds the game until the first touch; put away as that touch does, so
    // what is measured is play, not a paused game.
    if (Core::CanvasManager* canvas = screens.CanvasManager.Get()) canvas->HideTuto();
}

}  // namespace GameBench

namespace GameBench {

bool GameStage::Running() const { return Core::CoreGameManager::Instance()->IsGameRunning(); }

}  // namespace GameBench
