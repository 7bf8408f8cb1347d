#pragma once
// The controller of the loading scene: it shows the loading screen, initializes the social SDK
// once per process, loads the main scene additively, follows the core manager's start-up
// through the loader's step count, fades its screen out and unloads its own scene.
#include "platform/animation/FloatCurve.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class AudioListener;
class Camera;
class Image;
class UiGroup;
}  // namespace Platform

namespace Core {

class CoreGameManager;

class SceneLoader : public Platform::Component {
public:
    static SceneLoader* Instance() { return _instance; }

    // The loading screen, authored; each may be missing, and the sequence runs all the same.
    Platform::Ref<Platform::Image> imgLoadingRotate;       // spinner
    Platform::Ref<Platform::Image> imgLoadingGaugeFiller;  // progress gauge, filled 0..1
    Platform::Ref<Platform::UiGroup> canvasGrpLoading;     // the whole loading screen
    Platform::Ref<Platform::Camera> cam;                   // nothing reads it
    Platform::Ref<Platform::AudioListener> audioListener;  // switched off once the main scene is up
    // Opacity of the loading screen over the fade, input 0..1.
    Platform::FloatCurve curveFadeOut = Platform::FloatCurve::Linear(0, 1, 1, 0);

    bool IsLoadingScene = false;
    Platform::Ref<CoreGameManager> Game;

    static constexpr float TimeFadeOut = 0.33f;  // seconds of real time
    static constexpr const char* nameSceneLoader = "Loader";
    static constexpr int kMainSceneIndex = 1;
    static constexpr float kSpinnerDegreesPerSecond = 4;

    static bool HasDoneFirstSceneLoad() { return _hasDoneFirstSceneLoad; }

    // Activate / deactivate the loading screen's object.
    void Show();
    void Hide();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void ShowProgress(float progress);
    void SetGauge(float fill);
    void SetOpacity(float alpha);
    Platform::Routine crtn_SceneSequence();

    static inline SceneLoader* _instance = nullptr;
    static inline bool _hasDoneFirstSceneLoad = false;
};

}  // namespace Core
