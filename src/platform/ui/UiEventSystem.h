#pragma once
// Turns each frame's pointer input into UI events: hover enter and exit, down, up, click, begin
// drag, drag, end drag and scroll, sent to the topmost element under the pointer (see
// UiRaycaster) and up its parents to the nearest object that handles each event.
//
// It is an engine server: construct one on the engine (it adds itself, and removes itself when
// destroyed, so it must not outlive the engine). Events are sent at the input stage of the
// frame, before components' updates. A handler that throws is logged and the frame goes on.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/EngineServer.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {

class Engine;
class SceneObject;

class UiEventSystem : public EngineServer {
public:
    static constexpr float kDefaultDragThreshold = 10;  // pixels

    explicit UiEventSystem(Engine& engine);
    ~UiEventSystem() override;
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    // The most recently created system still alive, or null.
    static UiEventSystem* Current();
    // Whether a raycast-blocking UI element is under the current pointer position.
    static bool IsPointerOverUi();
    // The topmost raycast-blocking element under `screen` (pixels, origin bottom-left), or null.
    static SceneObject* ElementAt(Vec2 screen);

    // How far a press may move before it becomes a drag (and can no longer click).
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }

    SceneObject* HoveredObject() const { return _hovered.empty() ? nullptr : _hovered.front().Get(); }
    SceneObject* PressedObject() const { return _pressTarget.Get(); }
    SceneObject* DraggedObject() const { return _dragging ? _dragTarget.Get() : nullptr; }
    bool IsDragging() const { return _dragging; }

    void OnInput() override;

private:
    void UpdateHover(SceneObject* hit, PointerEventData& e);
    void Press(SceneObject* hit, PointerEventData& e);
    void Move(PointerEventData& e);
    void Release(SceneObject* hit, PointerEventData& e);
    void Scroll(SceneObject* hit, PointerEventData& e);
    void FillPress(PointerEventData& e) const;

    Engine& _engine;
    UiEventSystem* _previous;
    float _dragThreshold = kDefaultDragThreshold;

    std::vector<Ref<SceneObject>> _hovered;  // the hit element and its parents
    bool _tracking = false;                  // a press is in progress
    bool _dragging = false;
    bool _movedPastThreshold = false;
    Vec2 _pressPosition;
    Vec2 _lastPosition;
    Ref<SceneObject> _pressTarget;  // got OnPointerDown (or would get the click)
    Ref<SceneObject> _clickTarget;
    Ref<SceneObject> _dragTarget;
};

}  // namespace Platform
