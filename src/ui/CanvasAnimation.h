#pragma once
// The canvas's animator: what its parameters "ShowScreenPlay", "ShowHeader", "ShowScreenEnd",
// "ShowTuto" and "ShowTutoID" display. Each panel fades in when its parameter turns on and out
// when it turns off; the start, end and tutorial panels are switched on as they fade in and fire
// their hide event when they have faded out. The tutorial panel shows the hint of "ShowTutoID".
#include <memory>

namespace Platform {
class Animator;
struct AnimatorController;
class SceneObject;
}  // namespace Platform

namespace Core::CanvasAnimation {

constexpr float kFadeSeconds = 0.25f;

struct Panels {
    Platform::SceneObject* play = nullptr;
    Platform::SceneObject* header = nullptr;
    Platform::SceneObject* end = nullptr;
    Platform::SceneObject* tuto = nullptr;
    // Child i shows the hint of tutorial type i.
    Platform::SceneObject* tutoHints = nullptr;
};

std::shared_ptr<const Platform::AnimatorController> Controller();
// Points the animated properties at the panels (each panel carries a UI group).
void Bind(Platform::Animator& animator, const Panels& panels);

}  // namespace Core::CanvasAnimation
