#pragma once
// The main scene with the lawn game on one flat lawn of a chosen grid, booted headless with the
// servers the game runs on, for the game's benchmarks.
#include <memory>

#include "game/level/LevelDescription.h"
#include "platform/input/ScriptedInput.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/render/CullingServer.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Preferences.h"
#include "support/RefusingPort.h"
#include "support/ScopedDataDirectory.h"

namespace CustomGame {
class GrassLevelManager;
}

namespace GameBench {

// A flat lawn whose grid of `cells` × `cells` cells of 0.25 gives one blade per cell, the spawn
// point in its middle.
CustomGame::LevelDescription Lawn(int cells);

class GameStage {
public:
    // `movers`: the crew's size; `capacity`: pods the crew can carry; `cutterScale`: the size of
    // each mover's cutter (the first row of the cutter upgrade).
    GameStage(int cells, int movers, int capacity, float cutterScale = 1);
    // The same on a level of its own (an authored one, say).
    GameStage(const CustomGame::LevelDescription& level, int movers, int capacity, float cutterScale = 1);
    ~GameStage();

    bool Ready() const { return _ready; }
    // The current level has grown its grass and its navigation mesh is in.
    bool LevelReady() const;
    Platform::Engine& Engine() { return _engine; }
    Platform::ScriptedInput& Input() { return _input; }
    CustomGame::GrassLevelManager& Level();
    // Presses play.
    void Play();
    // The game runs (not paused, not on a screen): a frame measured now is a frame of play.
    bool Running() const;

private:
    // The event file and service records stay in the stage's own folder; batches go nowhere.
    Platform::Testing::ScopedDataDirectory _dataDir;
    Platform::Testing::RefusingPort _nowhere;
    Platform::Preferences _prefs;
    Platform::Engine _engine;
    std::unique_ptr<Platform::PhysicsServer> _physics;
    Platform::NavigationServer _navigation{_engine};
    Platform::CullingServer _culling{_engine};
    Platform::ScriptedInput _input;
    bool _ready = false;
};

}  // namespace GameBench
