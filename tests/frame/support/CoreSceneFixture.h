#pragma once
// A main scene with the core game manager, every manager it needs and a recording game-specific
// manager, on a fresh headless engine with its own in-memory preferences store.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/BaseData.h"
#include "data/CoreData.h"
#include "data/InfoGamestat.h"
#include "frame/BaseGameManager.h"
#include "frame/CoreGameManager.h"
#include "frame/Options.h"
#include "input/BaseCameraManager.h"
#include "platform/storage/Preferences.h"
#include "platform/support/EngineFixture.h"
#include "support/ScopedDataDirectory.h"
#include "ui/BaseUIManager.h"

namespace Core::Testing {

// Records what the frame asks of the game, with switches for its answers.
class RecordingGameManager : public BaseGameManager {
public:
    std::vector<std::string> calls;
    bool running = true;
    bool playing = true;
    bool showStartScreen = false;
    bool setUpAdvancement = false;
    int nbMaxLevel = 10;
    int updates = 0;
    int fixedUpdates = 0;
    uint64_t loadAtStartFrame = 0;
    Platform::Ref<BaseData> data;
    Platform::Ref<BaseUIManager> ui;
    Platform::Ref<BaseCameraManager> camera;
    // What a test game adds to its new game and to the end of a completed level.
    std::function<void()> onNewGame;
    std::function<void()> onCompletedLevel;

    BaseData* GetDatas() override { return data.Get(); }
    BaseUIManager* GetUIManager() override { return ui.Get(); }
    BaseCameraManager* GetCameraManager() override { return camera.Get(); }
    Platform::Routine coroutineLoadAtStart(CoreGameManager& gameCore_) override;
    Platform::Routine ctrn_NewGame() override;
    int GetNbMaxLevel() override { return nbMaxLevel; }
    int GetNbMaxObstacleForLevel(int level) override { return level * 2; }
    int GetNbMaxBonusForLevel(int level) override { return level * 3; }
    void DoUpdate() override { ++updates; }
    void DoFixedUpdate() override { ++fixedUpdates; }
    void TogglePause(bool isPaused) override { calls.push_back(isPaused ? "TogglePause True" : "TogglePause False"); }
    void CompletedLevel() override {
        calls.push_back("CompletedLevel");
        if (onCompletedLevel) onCompletedLevel();
    }
    void FailedLevel() override { calls.push_back("FailedLevel"); }
    void OnRealGameStarts() override { calls.push_back("OnRealGameStarts"); }
    bool IsGameRunning() override { return running; }
    bool IsPlayerPlaying() override { return playing; }

    // "enter Blade true": each contact the game was told of, the other object and the base answer.
    std::vector<std::string> contacts;
    bool OnFinalTriggerEnter(ColliderLink& l, Platform::Collider& o) override;
    bool OnFinalTriggerStay(ColliderLink& l, Platform::Collider& o) override;
    bool OnFinalCollisionEnter(ColliderLink& l, const Platform::Collision& c) override;

    // The contact routing, reachable from tests without a physics world.
    bool Route(ColliderLink& link, const Platform::SceneObject* other) {
        return RouteContact("[BaseGameManager] OnFinalTriggerEnter \n->ColLinkTrigger_: ", "\n->Other:", link, other);
    }
};

// A game registry whose custom tables hold their None entry.
class NoneOnlyData : public BaseData {
public:
    NoneOnlyData();
};

class TestUIManager : public BaseUIManager {};
class TestCameraManager : public BaseCameraManager {};

// The standard gamestat table with every default 0 but Level's 1.
std::vector<InfoGamestat> StandardGamestats();

class CoreSceneFixture : public Platform::Testing::EngineFixture {
protected:
    CoreSceneFixture();
    ~CoreSceneFixture() override;

    // Options published before the scene, as the options object that survives scene loads.
    Options& options;
    CoreGameManager* core = nullptr;
    RecordingGameManager* game = nullptr;
    Platform::Preferences prefs;

    // Builds the scene; `tune` may change the game manager or the registry before creation ends.
    void Build(const std::function<void(RecordingGameManager&, CoreData&)>& tune = {});
    // Steps until load-at-start has finished; fails the test after `maxFrames`.
    void LoadToEnd(int maxFrames = 60);
    CoreData& Data() { return *core->CoreData; }
    InfoGamestat& Stat(EnumGamestatTypeStd type) { return Data().getInfoGamestat(type); }
    // The events the game sent, in order: their kinds (without the sender's own "app_ids" and
    // "advertising_id"), how many of a kind (with `key` holding `value`), and the latest value.
    std::vector<std::string> Events() const;
    int CountEvents(const std::string& type) const;
    int CountEvents(const std::string& type, const std::string& key, const nlohmann::json& value) const;
    const nlohmann::json& LastValueOf(const std::string& type) const;

    struct RecordedEvent {
        std::string type;
        std::string text;      // the value as the sender got it
        nlohmann::json value;  // discarded when not JSON
    };
    std::vector<RecordedEvent> recorded;

private:
    class EventRecorder;
    static Options& MakeOptions();
    // Events stay in this test's own event file.
    Platform::Testing::ScopedDataDirectory dataDir;
};

}  // namespace Core::Testing
