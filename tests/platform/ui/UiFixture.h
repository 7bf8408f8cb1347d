#pragma once
// A headless engine with a UI event system, a known screen and fresh input for every test.
#include <string>

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiRect.h"

namespace Platform::Testing {

class UiFixture : public EngineFixture {
protected:
    UiFixture() {
        Application::Current().ResetToDefaults();
        Input::State().Reset();
        engine.SetInputSource(&input);
    }
    ~UiFixture() override {
        Application::Current().ResetToDefaults();
        Input::State().Reset();
    }

    static void SetScreen(int width, int height) { Application::Current().setScreenSize(width, height); }

    // A root canvas with one canvas unit per pixel, whatever the screen.
    Canvas& PixelCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        SceneObject& o = SceneObject::Create(name);
        Canvas& c = o.AddComponent<Canvas>();
        c.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
        c.SetSortingOrder(sortingOrder);
        return c;
    }

    // A rectangle with anchors and pivot at the bottom-left corner of its parent, so the
    // anchored position is the distance from that corner.
    static UiRect& CornerRect(Transform& parent, const std::string& name, Vec2 position, Vec2 size) {
        UiRect& r = SceneObject::Create(name, &parent).AddComponent<UiRect>();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
        return r;
    }

    // A hit-testable rectangle: a corner rectangle with an image.
    static SceneObject& Panel(Transform& parent, const std::string& name, Vec2 position, Vec2 size) {
        UiRect& r = CornerRect(parent, name, position, size);
        r.Object().AddComponent<Image>();
        return r.Object();
    }

    // The frame number the next engine step will have.
    static int NextFrame() { return static_cast<int>(Time::frameCount()) + 1; }
    // Press and release at `at` over the next two frames.
    void Tap(Vec2 at) {
        input.TapAt(NextFrame(), at);
        engine.RunFrames(2);
    }
    // Press at `from`, move in `steps` frames to `to`, release there; runs every frame of it.
    void Drag(Vec2 from, Vec2 to, int steps) {
        input.DragAt(NextFrame(), from, to, steps);
        engine.RunFrames(steps + 2);
    }

    ScriptedInput input;
    UiEventSystem events{engine};
};

}  // namespace Platform::Testing
