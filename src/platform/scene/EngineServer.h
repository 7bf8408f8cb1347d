#pragma once
// A server (physics, navigation, rendering, audio, input...) takes its turn at fixed points of
// the frame. Servers run in the order they were added.
namespace Platform {

class EngineServer {
public:
    virtual ~EngineServer() = default;
    virtual void OnInput() {}                    // frame start: this frame's input state
    virtual void OnFixedStep(float /*step*/) {}  // after the components' fixed steps: physics
    virtual void OnAfterFrame() {}               // after OnFrame, before routines: navigation crowd
    virtual void OnAfterLateFrame() {}           // after OnLateFrame: camera rig, culling
    virtual void OnRender() {}                   // last: drawing
};

}  // namespace Platform
