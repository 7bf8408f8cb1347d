#pragma once
// What the UI event system tells the elements under the pointer. A component receives an event by
// implementing the matching handler; the event goes to the nearest object, from the element hit
// upwards, that has an active component implementing it, and to every such component there.
#include "platform/math/Vec.h"

namespace Platform {

class SceneObject;

struct PointerEventData {
    Vec2 position;                   // pixels, origin bottom-left
    Vec2 delta;                      // movement since the previous frame
    Vec2 pressPosition;              // where the current press started
    float scrollDelta = 0;           // wheel notches, positive away from the user
    bool dragging = false;           // a drag has begun for the current press
    SceneObject* hit = nullptr;      // the topmost element under the pointer now; valid during the call
    SceneObject* pressed = nullptr;  // the element that got the press; valid during the call
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

// Sent to the object that got the press, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// Press and release on the same element, without a drag beyond the threshold in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

// Begin, drag and end go to the object found from the pressed element up that handles drags.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};

}  // namespace Platform
