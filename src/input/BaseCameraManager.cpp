/*
 * Works out how much of the world the camera shows and produces the shake offset, along with
 * cached frustum planes and viewport raycasts. There are two kinds of shake: a timed one that runs
 * as a routine, and a progressive one that SetupProgressiveShake arms and DoProgressiveShake moves
 * on by one step per call. Both write the same offset and the same shaking flag, so whichever runs
 * last in a frame decides them. Reset clears the offset, stops the routines and refreshes the
 * visible size.
 */
#include "input/BaseCameraManager.h"

#include <cmath>

#include "input/CurveManager.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "utils/ICoreGame.h"
#include "utils/TextOf.h"

namespace Core {
namespace {

// Shake factors are given in hundredths of a unit: a factor of 50 at a curve value of 1 moves the
// offset by 0.5.
constexpr float kHundredth = 0.01f;

std::string VectorText(Platform::Vec3 v) { return "(" + FloatText(v.x) + ", " + FloatText(v.y) + ", " + FloatText(v.z) + ")"; }

// The shared curves, or an empty one (reads 0) before the curve manager is initialised.
const Platform::FloatCurve& SharedCurve(Platform::FloatCurve CurveManager::*curve) {
    // Static, because the function returns a reference that has to outlive the call.
    static const Platform::FloatCurve kNone;
    CurveManager* curves = CurveManager::instance();
    return curves ? curves->*curve : kNone;
}

}  // namespace

void BaseCameraManager::Init(BaseGameManager&) { _gameCore = ICoreGame::Instance(); }

void BaseCameraManager::Reset() {
    _isShaking = false;
    ResetMomemtum();
    // An active shake ends here without clearing its offset, which ResetMomemtum has just zeroed.
    StopAllRoutines();
    // Height goes first: the width is derived from the stored height, so swapping these lines
    // would use the old one.
    _heightVisibility = GetHeightVisibility();
    _widthVisibility = GetWidthVisibility();
}

void BaseCameraManager::ResetMomemtum() {
    _camVelocity = {};
    _offsetShake = {};
}

// Stays false until Init has found a core game.
bool BaseCameraManager::DoUpdate() { return _gameCore && _gameCore->IsGameRunning(); }

float BaseCameraManager::GetHeightVisibility() const {
    const Platform::Camera* cam = CamCurrent.Get();
    if (!cam) {
        Platform::Log::Error(kMsgNoCamera);
        return 0;
    }
    if (cam->IsOrthographic()) return 2 * cam->OrthographicSize();
    // The height of the view at distance distPersp: 2 × distance × tan(half the angle). A distance
    // of 10 and a 60° field of view give about 11.5.
    return distPersp * 2 * std::tan(cam->FieldOfView() * 0.5f * Platform::Mathf::Deg2Rad);
}

float BaseCameraManager::GetWidthVisibility() const {
    const Platform::Application& app = Platform::Application::Current();
    // Guards the division below when the screen has no height.
    if (app.screenHeight() <= 0) return 0;
    // Scales by the screen's aspect: a height of 10 on a 1920 × 1080 screen gives about 17.8. The
    // casts keep the division from being done in integers.
    return _heightVisibility * static_cast<float>(app.screenWidth()) / static_cast<float>(app.screenHeight());
}

// Fetches the planes at most once a frame, so a camera moved after the first call is seen only in
// the next frame. With no camera, or an orthographic one, the stored planes stay as they were.
void BaseCameraManager::UpdateFrustrumPlanes() {
    const Platform::Camera* cam = CamCurrent.Get();
    if (!cam || cam->IsOrthographic()) return;
    const auto frame = static_cast<int64_t>(Platform::Time::frameCount());
    if (frame == _lastFrameUpdateFrustrum) return;
    _planesFrustrum = cam->FrustumPlanes();
    _lastFrameUpdateFrustrum = frame;
}

const std::array<Platform::Plane, 6>& BaseCameraManager::PlanesFrustrum() {
    UpdateFrustrumPlanes();
    return _planesFrustrum;
}

Platform::Vec3 BaseCameraManager::RaycastViewportOnWorldPlane(Platform::Vec2 posViewport, const Platform::Plane& plane) {
    const Platform::Camera* cam = CamCurrent.Get();
    if (!cam) {
        Platform::Log::Error(kMsgNoCamera);
        return {};
    }
    const Platform::Ray ray = cam->ViewportRay(posViewport);
    float enter = 0;
    if (!plane.Raycast(ray, enter)) Platform::Log::Error(kMsgRayMissesPlane);
    return ray.GetPoint(enter);
}

void BaseCameraManager::StartShake(const ShakeSettings& shakeSettings) {
    if (!IsUsingShake || !shakeSettings.IsInGame) return;
    // A running shake that is at least as strong wins; a shake with no timed setting (a progressive
    // one) never blocks a timed one.
    if (_isShaking && _currentShakeSettings && _currentShakeSettings->IsBiggerThan(shakeSettings)) return;
    // The earlier routine goes on: both write the offset until they end.
    StartRoutine(crtn_Shake(shakeSettings));
}

// The settings are taken by value because the routine goes on across frames, after the caller's
// object may be gone.
Platform::Routine BaseCameraManager::crtn_Shake(ShakeSettings shakeSettings) {
    // Set ahead of the delay, so a shake still waiting to start already counts as running when
    // StartShake compares strengths.
    _isShaking = true;
    _currentShakeSettings = shakeSettings;
    if (shakeSettings.delaySecs > 0) co_await Platform::WaitSeconds(shakeSettings.delaySecs);
    // Taken after the delay, so waiting does not use up the duration.
    const double start = Platform::Time::realTime();
    while (true) {
        const double now = Platform::Time::realTime();
        // Testing the end before the division below also covers a duration of 0, which finishes
        // here without dividing by zero.
        if (now >= start + shakeSettings.durationSecs) {
            _offsetShake.x = 0;
            _offsetShake.y = 0;
            _isShaking = false;
            co_return;
        }
        // The curve is read over 0 to 1 whatever the duration: 0.5 seconds into a 2 second shake
        // reads it at 0.25.
        const float c =
            SharedCurve(&CurveManager::curveShakeCam).Evaluate(static_cast<float>((now - start) / shakeSettings.durationSecs));
        _offsetShake.x = shakeSettings.Factor.x * kHundredth * c;
        _offsetShake.y = shakeSettings.Factor.y * kHundredth * c;
        co_await Platform::NextFrame();
    }
}

// Only arms the shake; the offset does not change until DoProgressiveShake is called. A running
// progressive shake that is bigger keeps its settings and its swing.
void BaseCameraManager::SetupProgressiveShake(const ShakeSettingsProgressive& prg) {
    if (!IsUsingShake || !prg.IsInGame) return;
    if (_isShaking && _currentProgShakeSettings && _currentProgShakeSettings->IsBiggerThan(prg)) return;
    // The curve's last key becomes the upper limit that DoProgressiveShake clamps its time to.
    _progressiveShakeTime = SharedCurve(&CurveManager::progressiveShakeCam).LastKeyTime();
    _oscillateDirection = Platform::Random::Value() > 0.5f ? -1 : 1;
    _oscillationTime = 0;
    _currentProgShakeSettings = prg;
}

void BaseCameraManager::DoProgressiveShake(float timeCurve) {
    if (!IsUsingShake) return;
    const float t = Platform::Mathf::Clamp(timeCurve, 0, _progressiveShakeTime);
    // The caller's time drives the flag, so passing 0 or less marks the shake as over.
    _isShaking = t > 0;
    const float a = SharedCurve(&CurveManager::progressiveShakeCam).Evaluate(t);
    // The swing moves back and forth between -1 and 1. A value that stepped past an end is pulled
    // back to it and the direction turns; without the pull-back, a shorter next frame could leave
    // it outside and turn it again.
    if (_oscillationTime < -1) {
        _oscillationTime = -1;
        _oscillateDirection = -_oscillateDirection;
    } else if (_oscillationTime > 1) {
        _oscillationTime = 1;
        _oscillateDirection = -_oscillateDirection;
    }
    // Before any setup the factor is zero, so the offset comes out as zero.
    const Platform::Vec2 factor = _currentProgShakeSettings ? _currentProgShakeSettings->Factor : Platform::Vec2{};
    const float frequency = _currentProgShakeSettings ? _currentProgShakeSettings->Frequency : 0;
    // Crossing from -1 to 1 takes 1 / frequency seconds: at a frequency of 2, a 0.02 second frame
    // moves 0.08, and the distance of 2 takes 0.5 seconds.
    _oscillationTime += frequency * 2 * Platform::Time::frameDelta() * static_cast<float>(_oscillateDirection);
    _offsetShake.x = _oscillationTime * a * factor.x * kHundredth;
    _offsetShake.y = _oscillationTime * a * factor.y * kHundredth;
}

// Prints the stored sizes without recalculating them, so they can lag behind a camera or screen
// change.
std::string BaseCameraManager::ToString() const {
    return "[BaseCam] pos: " + VectorText(_posCamera) + " Width: " + FloatText(_widthVisibility) +
           " Height: " + FloatText(_heightVisibility);
}

}  // namespace Core
