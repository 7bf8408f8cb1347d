#pragma once
// The real main scene with the lawn game, booted headless on levels given by the test, with the
// physics, navigation and culling servers, an in-memory preferences store and scripted input.
// Its event file and service records stay in a scratch data directory, and its batches go to a
// loopback port nothing answers on.
#include <memory>
#include <vector>

#include "content/LawnGameAuthoring.h"
#include "game/level/LevelDescription.h"
#include "platform/input/ScriptedInput.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/render/CullingServer.h"
#include "platform/storage/Preferences.h"
#include "platform/support/EngineFixture.h"
#include "support/RefusingPort.h"
#include "support/ScopedDataDirectory.h"

namespace Core {
class CoreGameManager;
class Options;
}  // namespace Core

namespace CustomGame {
class AiMain;
class Character;
class GameManager;
class GrassLevelManager;
class LevelManager;
}  // namespace CustomGame

namespace CustomGame::Testing {

class GameSceneFixture : public Platform::Testing::EngineFixture {
protected:
    GameSceneFixture();
    ~GameSceneFixture() override;

    // Content with these levels (blades: the content's own templates) and the default tables, the
    // first worker row giving `workers` movers.
    static Content::LawnGameContent ContentFor(const std::vector<LevelDescription>& levels, int workers = 1,
                                               int altPercentage = 10);
    // Builds the main scene and steps until the first level has its grass; fails the test otherwise.
    void Boot(const Content::LawnGameContent& content, int maxFrames = 120);
    void Boot(const LevelDescription& level) { Boot(ContentFor({level})); }
    // Presses play, puts the how-to-play hint away as the first touch does and steps once: the game runs.
    void Play();
    void Step(int frames = 1);
    // Steps until `done` holds; false after `maxFrames`.
    template <class F>
    bool StepUntil(F&& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine.Step();
        }
        return done();
    }

    // Holds the pointer so that the joystick reads `direction` (x, y on screen, at most length 1),
    // from the next frame on; the floating stick needs two frames to settle first.
    void HoldJoystick(Platform::Vec2 direction);
    void ReleaseJoystick();

    Core::CoreGameManager& CoreGame();
    GameManager& Game();
    Character& Crew();
    AiMain& Lead();
    LevelManager& Levels();
    GrassLevelManager& Level();
    // Starts a new game and steps until its level has grass.
    void NewGame();

    Platform::Testing::ScopedDataDirectory dataDir;
    Platform::Testing::RefusingPort nowhere;
    std::unique_ptr<Platform::PhysicsServer> physics;
    Platform::NavigationServer navigation{engine};
    Platform::CullingServer culling{engine};
    Platform::Preferences prefs;
    Platform::ScriptedInput input;
    Core::Options* options = nullptr;

    static constexpr float kStickRadiusPx = 150;  // of the content's stick at the reference screen
    Platform::Vec2 stickAnchor{540, 420};

    // Steps until the current level has grass; fails the test after `maxFrames`.
    void WaitForGrass(int maxFrames);

private:
    bool _held = false;
};

}  // namespace CustomGame::Testing
