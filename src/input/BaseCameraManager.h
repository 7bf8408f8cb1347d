#pragma once
// The framework's camera manager, derived by each game: it knows the rendering camera, measures how
// much of the world the camera shows, casts viewport rays onto world planes, and runs the two camera
// shakes (a timed one requested by effects, a progressive one driven frame by frame) that produce a
// shake offset. Subclasses move the camera and decide whether to apply the offset.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "input/ShakeSettings.h"
#include "input/ShakeSettingsProgressive.h"
#include "platform/math/Plane.h"
#include "platform/math/Vec.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Core {

class BaseGameManager;
class ICoreGame;

class BaseCameraManager : public Platform::Component {
public:
    static constexpr const char* kMsgRayMissesPlane =
        "[BaseCamManager] RaycastViewportToWorld rayScreenToWorld does not intersect!";
    static constexpr const char* kMsgNoCamera = "[BaseCam] CamCurrent is not set: the visible size stays 0";

    // Authored.
    Platform::Ref<Platform::Camera> CamCurrent;
    bool IsUsingShake = true;
    float distPersp = 10;  // reference distance for a perspective camera's visible size

    bool IsShaking() const { return _isShaking; }
    void SetIsShaking(bool value) { _isShaking = value; }
    float WidthVisibility() const { return _widthVisibility; }
    float HeightVisibility() const { return _heightVisibility; }
    Platform::Vec3 OffsetShake() const { return _offsetShake; }

    virtual void Init(BaseGameManager& gameCustom);
    virtual void Reset();
    // Whether the game runs; subclasses move the camera here.
    virtual bool DoUpdate();
    virtual void DoFixedUpdate() {}

    // Where the camera ray through a viewport point (0..1) meets the plane; logs an error when it
    // does not, and returns the point at the distance the test gave all the same.
    Platform::Vec3 RaycastViewportOnWorldPlane(Platform::Vec2 posViewport, const Platform::Plane& plane);

    void StartShake(const ShakeSettings& shakeSettings);
    void SetupProgressiveShake(const ShakeSettingsProgressive& prgShakeSettings);
    // Once per frame by its user, with the time into the shake.
    void DoProgressiveShake(float timeCurve);

    // The frustum planes of CamCurrent, computed at most once per engine frame (none when orthographic).
    const std::array<Platform::Plane, 6>& PlanesFrustrum();

    std::string ToString() const;

protected:
    virtual void ResetMomemtum();
    void UpdateFrustrumPlanes();

    ICoreGame* _gameCore = nullptr;

private:
    float GetHeightVisibility() const;
    float GetWidthVisibility() const;
    Platform::Routine crtn_Shake(ShakeSettings shakeSettings);

    bool _isShaking = false;
    float _widthVisibility = 0;
    float _heightVisibility = 0;
    Platform::Vec3 _posCamera{};
    Platform::Vec3 _camVelocity{};
    Platform::Vec3 _offsetShake{};
    std::array<Platform::Plane, 6> _planesFrustrum{};
    int64_t _lastFrameUpdateFrustrum = -1;
    std::optional<ShakeSettings> _currentShakeSettings;
    float _progressiveShakeTime = 0;
    int _oscillateDirection = 0;
    float _oscillationTime = 0;
    std::optional<ShakeSettingsProgressive> _currentProgShakeSettings;
};

}  // namespace Core
