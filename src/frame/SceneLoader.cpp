/*
 * Runs the loading screen from one routine, started on the first frame, that goes from the main
 * scene's load through the core game's start-up steps to the fade and the unload. The gauge is
 * shared out between the two waits: 0.05 to 0.5 follows the scene load, 0.5 to 1 the loader's
 * steps. The routine does not set Game itself but waits until it is set from elsewhere.
 */
#include "frame/SceneLoader.h"

#include <algorithm>

#include "data/SaveManager.h"
#include "frame/CoreGameManager.h"
#include "frame/Loader.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/services/OutsideServices.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"

namespace Core {

using Platform::NextFrame;
using Platform::Time;

namespace {
constexpr int kTargetFrameRate = 60;

// The clamp keeps each phase inside its part of the gauge: Lerp(0.5, 1, 0.25) gives 0.625, and a
// step count beyond the announced total still gives 1.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

void SceneLoader::OnFirstFrame() {
    _instance = this;
    Time::SetTargetFrameRate(kTargetFrameRate);
    Platform::Application::Current().setTargetFrameRate(kTargetFrameRate);
    if (!SaveManager::HasDoneFirstLoading()) SaveManager::SetHasDoneFirstLoading(true);
    // The flag is static, so it outlives this component and a later loading scene skips the block.
    if (!_hasDoneFirstSceneLoad) {
        Platform::SocialNetworkService& social = Platform::OutsideServices::Of(Platform::Engine::Current()).SocialNetwork();
        // The callback used when the service is not ready captures the service and not this
        // component, so it does not depend on the loading scene still being there.
        if (social.IsInitialized()) social.ActivateApp();
        else social.Initialize([&social] { social.ActivateApp(); });
        _hasDoneFirstSceneLoad = true;
    }
    StartRoutine(crtn_SceneSequence());
}

void SceneLoader::OnDestroyed() {
    if (_instance == this) _instance = nullptr;
}

void SceneLoader::Show() {
    if (Platform::UiGroup* screen = canvasGrpLoading.Get()) screen->Object().SetActive(true);
}

void SceneLoader::Hide() {
    if (Platform::UiGroup* screen = canvasGrpLoading.Get()) screen->Object().SetActive(false);
}

void SceneLoader::ShowProgress(float progress) {
    if (Platform::Image* spinner = imgLoadingRotate.Get())
        spinner->Tf().Rotate({0, 0, kSpinnerDegreesPerSecond * Time::frameDelta()});
    SetGauge(progress);
}

void SceneLoader::SetGauge(float fill) {
    if (Platform::Image* gauge = imgLoadingGaugeFiller.Get()) gauge->SetFillAmount(fill);
}

void SceneLoader::SetOpacity(float alpha) {
    if (Platform::UiGroup* screen = canvasGrpLoading.Get()) screen->SetAlpha(alpha);
}

Platform::Routine SceneLoader::crtn_SceneSequence() {
    IsLoadingScene = true;  // 1
    SetGauge(0.05f);
    co_await NextFrame();

    Platform::SceneOperationPtr load = Platform::Scenes::LoadInBackground(kMainSceneIndex, true);  // 2
    while (!load->IsDone()) {
        ShowProgress(Lerp(0.05f, 0.5f, load->Progress()));
        co_await NextFrame();
    }
    while (!Game) co_await NextFrame();                                                // 3
    if (Platform::AudioListener* ears = audioListener.Get()) ears->SetEnabled(false);  // 4
    // Game and its loader are tested again after each frame, so losing either ends the wait. A
    // Loader starts out as loading, so the wait also holds before StartLoading is called.
    while (Game && Game->Loader && Game->Loader->IsLoading()) {                        // 5
        ShowProgress(Lerp(0.5f, 1.0f, Game->Loader->Progress()));
        co_await NextFrame();
    }
    ShowProgress(1);  // 6
    const double t0 = Time::realTime();
    // Real time keeps the fade at 0.33 s whatever the time scale is. With the default curve, 0.165
    // s gives input 0.5 and opacity 0.5.
    while (Time::realTime() - t0 < TimeFadeOut) {  // 7
        SetOpacity(curveFadeOut.Evaluate(static_cast<float>((Time::realTime() - t0) / TimeFadeOut)));
        co_await NextFrame();
    }
    // The loop ends without evaluating the curve at 1, so the final opacity is set here.
    SetOpacity(0);  // 8
    // The unload takes this component with its scene; IsLoadingScene ends with it.
    Platform::SceneOperationPtr unload = Platform::Scenes::UnloadInBackground(nameSceneLoader);
    while (!unload->IsDone()) co_await NextFrame();
    IsLoadingScene = false;
}

}  // namespace Core
