#pragma once
// The switch of the developer readouts (frame rate and memory): each readout is an object shown
// or hidden as a whole, by the admin screen's switches or by code. Both stay hidden until the
// game's options are known, and for good in a release build.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class SceneObject;
}  // namespace Platform

namespace Core {

class DebugReadouts : public Platform::Component {
public:
    // Authored: the readouts, and whether each is wanted on screen.
    Platform::Ref<Platform::SceneObject> _fpsText;
    Platform::Ref<Platform::SceneObject> _memoryText;
    bool _fpsOn = true;
    bool _memoryOn = true;

    void ShowFps(bool shown);
    void ShowMemory(bool shown);
    void ToggleFps() { ShowFps(!_fpsOn); }
    void ToggleMemory() { ShowMemory(!_memoryOn); }
    // On screen now.
    bool IsFpsShown() const;
    bool IsMemoryShown() const;

protected:
    void OnFrame() override;

private:
    void Apply();
    bool _optionsKnown = false;
};

}  // namespace Core
