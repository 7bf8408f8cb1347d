#pragma once
// Owns the engine's time scale and fixed physics step during play: restores both at each new
// game, sets a time scale directly, and plays time warps. The fixed step always follows the time
// scale, so physics keeps the same number of steps per scaled second.
#include <optional>

#include "frame/TimewarpSettings.h"
#include "platform/scene/Component.h"

namespace Core {

class CoreGameManager;

class TimeManager : public Platform::Component {
public:
    TimewarpSettings _settingsBulletTime;  // authored bullet-time warp

    void Init(CoreGameManager& game);
    void Reset() { StopTimeWarp(); }
    // Advances the warp while the game runs.
    void DoUpdate();

    bool IsTimeWarping() const { return _settingTimewarpCurrent.has_value(); }
    void ChangeTimeScaleTo(float timeScaleNew);
    // Only enabled settings with a duration above 0 start a warp.
    void StartTimeWarp(const TimewarpSettings& settingsTimewarp);
    void StartTimeWarpBulletTime() { StartTimeWarp(_settingsBulletTime); }
    void StopTimeWarp();

    float FixedDTInit() const { return _fixedDTInit; }

private:
    void SetScale(float scale);

    CoreGameManager* _game = nullptr;  // owner; lives as long as the main scene
    float _fixedDTInit = 0.02f;
    std::optional<TimewarpSettings> _settingTimewarpCurrent;
    float _timeSinceTimeWarp = 0;
    float _timeSinceTimeWarpNormalized = 0;
};

}  // namespace Core
