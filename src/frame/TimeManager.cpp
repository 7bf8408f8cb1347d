/*
 * Scales the engine's time and its fixed step together, starting from the step captured by Init. A
 * warp is a stored copy of its settings plus an elapsed time, which DoUpdate advances until the
 * normalized time reaches 1.
 */
#include "frame/TimeManager.h"

#include <algorithm>

#include "frame/CoreGameManager.h"
#include "platform/time/Time.h"

namespace Core {

using Platform::Time;

void TimeManager::Init(CoreGameManager& game) {
    _game = &game;
    // Must be read while the step is still unscaled, as later steps are multiples of it.
    _fixedDTInit = Time::fixedStep();
}

void TimeManager::SetScale(float scale) {
    Time::SetScale(scale);
    // With an initial step of 0.02, scale 0.5 gives 0.01.
    Time::SetFixedStep(_fixedDTInit * Time::scale());
}

void TimeManager::ChangeTimeScaleTo(float timeScaleNew) { SetScale(timeScaleNew); }

void TimeManager::StartTimeWarp(const TimewarpSettings& settingsTimewarp) {
    // Also protects the division by the duration in DoUpdate.
    if (!settingsTimewarp.IsInGame || settingsTimewarp.DurationTimewarp <= 0) return;
    _settingTimewarpCurrent = settingsTimewarp;
    _timeSinceTimeWarp = 0;
    _timeSinceTimeWarpNormalized = 0;
}

void TimeManager::StopTimeWarp() {
    Time::SetScale(1);
    Time::SetFixedStep(_fixedDTInit);
    _settingTimewarpCurrent.reset();
}

void TimeManager::DoUpdate() {
    // Checked first: most frames have no warp, and the running test then costs nothing.
    if (!_settingTimewarpCurrent || !_game || !_game->IsGameRunning() || _game->IsPaused) return;
    // Real time, so a warp that slows the game does not lengthen itself.
    _timeSinceTimeWarp += Time::realFrameDelta();
    _timeSinceTimeWarpNormalized = _timeSinceTimeWarp / _settingTimewarpCurrent->DurationTimewarp;
    if (_timeSinceTimeWarpNormalized < 1) {
        const auto& curve = _settingTimewarpCurrent->TimeScaleSinceStartWarp;
        SetScale(std::max(curve ? curve(_timeSinceTimeWarpNormalized) : 1.0f, 0.0f));
    } else {
        StopTimeWarp();
    }
}

}  // namespace Core
