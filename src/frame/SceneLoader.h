#pragma once
// The controller of the loading scene: it shows the loading screen, initializes the social SDK
// once per process, loads the main scene additively, follows the core manager's start-up
// through the loader's step count, fades its screen out and unloads its own scene.
#include <functional>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Core {

class CoreGameManager;

class SceneLoader : public Platform::Component {
public:
    static SceneLoader* Instance() { return _instance; }

    // The loading screen. Until the interface toolkit is wired in, the screen is its state: the
    // spinner object, the gauge's fill amount and the screen's opacity.
    Platform::Ref<Platform::SceneObject> imgLoadingRotate;  // may be empty
    float imgLoadingGaugeFiller = 0;                        // fill amount 0..1
    float canvasGrpLoading = 1;                             // opacity 0..1
    Platform::Ref<Platform::SceneObject> canvasGrpLoadingObject;  // the whole loading screen
    bool audioListener = true;                              // the loading scene's listener is on
    // Opacity over the fade, input 0..1.
    std::function<float(float)> curveFadeOut = [](float t) { return 1.0f - t; };

    bool IsLoadingScene = false;
    Platform::Ref<CoreGameManager> Game;

    static constexpr float TimeFadeOut = 0.33f;
    static constexpr const char* nameSceneLoader = "Loader";
    static constexpr int kMainSceneIndex = 1;
    static constexpr float kSpinnerDegreesPerSecond = 4;

    static bool HasDoneFirstSceneLoad() { return _hasDoneFirstSceneLoad; }

    void Show();
    void Hide();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void ShowProgress(float progress);
    Platform::Routine crtn_SceneSequence();

    static inline SceneLoader* _instance = nullptr;
    static inline bool _hasDoneFirstSceneLoad = false;
};

}  // namespace Core
