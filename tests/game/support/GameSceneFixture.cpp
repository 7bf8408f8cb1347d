/*
 * Brings up the main scene frame by frame and drives it as a player would. The constructor puts
 * this test's preferences and input in place of the shared ones, and the destructor takes them out
 * again. Boot registers and loads the scene, then WaitForGrass steps until the level has blades;
 * Play and the joystick calls come after that. The accessors at the end look the game's objects up
 * through their singletons at each call.
 */
#include "game/support/GameSceneFixture.h"

#include "content/GameTemplates.h"
#include "content/LevelTemplates.h"
#include "content/MainScene.h"
#include "frame/CoreGameManager.h"
#include "frame/Options.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "game/PlayerData.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataDirectory.h"
#include "publishing/sender/GameEventSender.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"

namespace CustomGame::Testing {

GameSceneFixture::GameSceneFixture() : physics(Platform::Physics::Install(engine)) {
    Platform::Preferences::SetCurrent(&prefs);
    // The frame's input state outlives engines: a pointer held by an earlier test is let go.
    Platform::Input::State().Reset();
    engine.SetInputSource(&input);
    // Published before the scene, as the options object that survives scene loads.
    options = &Platform::SceneObject::Create("Options").AddComponent<Core::Options>();
    options->isForceLang = false;
    options->Init();
}

// The preferences object is a member and dies right after this body, so the shared pointer to it
// is cleared first. The input state is reset so that a stick still held does not reach the next
// test.
GameSceneFixture::~GameSceneFixture() {
    Platform::Preferences::SetCurrent(nullptr);
    Platform::Input::State().Reset();
}

Content::LawnGameContent GameSceneFixture::ContentFor(const std::vector<LevelDescription>& levels, int workers,
                                                      int altPercentage) {
    Content::LawnGameContent content;
    Content::GrassBlades blades;
    blades.ordinary = Content::GameTemplates::Blade(false);
    blades.alternatives = {Content::GameTemplates::Blade(true)};
    blades.percentageOfAlternatives = altPercentage;
    for (const LevelDescription& l : levels) content.levels.push_back(Content::LevelTemplates::FromDescription(l, blades));
    content.playerData = Content::LawnGameContent::DefaultPlayerData();
    // Writes into the row of the default table created just above, so the default player data must
    // have at least one worker row.
    content.playerData->WorkerUpgradables[0].workerCount = workers;
    return content;
}

void GameSceneFixture::WaitForGrass(int maxFrames) {
    // Each link is tested before the next is followed, since the managers and the current level
    // may not exist yet in the first frames.
    const bool ready = StepUntil(
        [] {
            Core::CoreGameManager* core = Core::CoreGameManager::Instance();
            LevelManager* levels = LevelManager::instance();
            GrassLevelManager* level = levels ? levels->currentGrassLevelManager.Get() : nullptr;
            return core && core->HasGameLoaded() && level && level->levelGrassCount > 0;
        },
        // The navigation mesh comes a fixed number of frames after the level's spawn.
        maxFrames + Platform::NavSurface::kBuildFrames);
    // A failed ASSERT leaves this function only: Boot and NewGame still return normally, and the
    // test goes on with the failure recorded.
    ASSERT_TRUE(ready) << "the level did not grow its grass in " << maxFrames << " frames";
}

void GameSceneFixture::Boot(const Content::LawnGameContent& content, int maxFrames) {
    // Batches go to a port that refuses them, never to a real sink.
    Content::LaunchSettings launch;
    launch.eventEndpoint = nowhere.Url("/ev");
    // The builder captures copies, so it does not depend on the caller's content still being alive
    // when the scene is built.
    engine.RegisterScene(1, "Main",
                         [content, launch](Platform::Scene& scene) { Content::BuildMainScene(scene, launch, content); });
    engine.LoadScene(1);
    WaitForGrass(maxFrames);
}

void GameSceneFixture::NewGame() {
    CoreGame().OnNewGame();
    WaitForGrass(10);
}

void GameSceneFixture::Play() {
    Core::CoreUIManager& screens = *CoreGame().UIManager;
    screens.OnClickPlay_TitleScreen();
    // The how-to-play hint holds the game until the first touch; put away as that touch does.
    if (Core::CanvasManager* canvas = screens.CanvasManager.Get()) canvas->HideTuto();
    Step();
}

void GameSceneFixture::Step(int frames) { engine.RunFrames(frames); }

void GameSceneFixture::HoldJoystick(Platform::Vec2 direction) {
    // The first call presses and then rests at the anchor for two frames; later calls skip this
    // and just move the held pointer.
    if (!_held) {
        const int f = static_cast<int>(Platform::Time::frameCount());
        input.PressAt(f + 1, stickAnchor);
        input.MoveAt(f + 2, stickAnchor);
        Step(2);
        _held = true;
    }
    // Scheduled for the coming frame, which the step then runs. A direction of (1, 0) puts the
    // pointer at 540 + 150 = 690 across.
    input.MoveAt(static_cast<int>(Platform::Time::frameCount()) + 1, stickAnchor + direction * kStickRadiusPx);
    Step();
}

void GameSceneFixture::ReleaseJoystick() {
    // Releasing a stick that is not held does nothing and steps no frame.
    if (!_held) return;
    input.ReleaseAt(static_cast<int>(Platform::Time::frameCount()) + 1, stickAnchor);
    Step();
    _held = false;
}

// These dereference without a check, so they are for use after Boot. Fetch the level again after a
// new game rather than keeping the reference.
Core::CoreGameManager& GameSceneFixture::CoreGame() { return *Core::CoreGameManager::Instance(); }
GameManager& GameSceneFixture::Game() { return *GameManager::Instance(); }
Character& GameSceneFixture::Crew() { return *Game().character; }
AiMain& GameSceneFixture::Lead() { return *Crew().mainAI; }
LevelManager& GameSceneFixture::Levels() { return *LevelManager::instance(); }
GrassLevelManager& GameSceneFixture::Level() { return *Levels().currentGrassLevelManager; }

}  // namespace CustomGame::Testing
