/*
 * Answers the core game interface with fixed values and empty bodies, so that a framework part can
 * run without the work of a real game behind it. Construction makes the object the current
 * instance and destruction gives that up, so it must be created before, and outlive, the code that
 * looks the core game up. The managers, roots and transforms it hands out are null, and callers
 * have to cope with that.
 */
#pragma once
// A core game with no managers and no game, for benchmarks of a framework part alone: options of
// a development build, level 1, never running a game.
#include "utils/ICoreGame.h"

namespace Bench {

class BenchCoreGame : public Core::ICoreGame {
public:
    BenchCoreGame() { BecomeInstance(); }
    ~BenchCoreGame() override { ResignInstance(); }

    // The reference points into this object, so it is valid only while the object lives.
    const Core::OptionValues& GameOptions() const override { return _options; }
    Core::FpsManager* FpsManager() const override { return nullptr; }
    ScriptsCore::Tools::Events::EventManager* EventManager() const override { return nullptr; }
    Core::BaseUIManager* uiManagerSpecific() const override { return nullptr; }
    Core::BaseData* AllDataSpecific() const override { return nullptr; }
    Core::BaseCameraManager* cam() const override { return nullptr; }
    bool IsInGameTutoActive() const override { return false; }
    bool IsPlayerPlaying() const override { return false; }
    int RealLevel() const override { return 1; }
    float TimePlayedTotalSecs() const override { return 0; }
    float TimeThisGame() const override { return 0; }
    Platform::SceneObject* SpecialEffectsRoot() const override { return nullptr; }
    Platform::Transform* InteractiveCanvasTransform() const override { return nullptr; }
    Platform::SceneObject* UIEffectsRoot() const override { return nullptr; }
    Platform::Vec3 PosChar() const override { return {}; }
    bool IsGameRunning() override { return false; }
    // A constant instead of a draw keeps repeated runs alike.
    double RandomDouble() override { return 0.5; }
    void OnNewGame() override {}
    void CompletedLevel(int) override {}
    void FailedLevel() override {}
    void TogglePause(bool, bool) override {}
    void OnClearPreferences() override {}
    void OnLocalSaveLoaded() override {}
    void OnGameStatValueAdded(const Core::InfoGamestat&, float) override {}

protected:
    void InitOfflineSelf() override {}

private:
    Core::OptionValues _options;
};

}  // namespace Bench
