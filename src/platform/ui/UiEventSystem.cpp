/*
 * Samples the pointer once per OnInput, raycasts for the element under it and turns the result
 * into events. Hover is settled first, then press, movement, release and scroll, so a press and
 * release seen in the same frame still make a click. Press picks the targets, and Move and Release
 * keep using them until the button goes up, wherever the pointer is. Send delivers each event, and
 * targets are held as handles because a handler may destroy them.
 */
#include "platform/ui/UiEventSystem.h"

#include <algorithm>
#include <exception>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ExceptionReport.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRaycaster.h"

namespace Platform {
namespace {

UiEventSystem*& CurrentSystem() {
    static UiEventSystem* current = nullptr;
    return current;
}

template <class Handler>
bool HasHandler(const SceneObject& o) {
    // Inactive components don't count, so the search goes on to the parents.
    for (const auto& c : o.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// The element itself or its nearest parent with an active component handling the event.
template <class Handler>
SceneObject* FindHandlerObject(SceneObject* start) {
    for (Transform* t = start ? &start->Tf() : nullptr; t; t = t->Parent())
        if (HasHandler<Handler>(t->Object())) return &t->Object();
    return nullptr;
}

SceneObject* FindDragObject(SceneObject* start) {
    for (Transform* t = start ? &start->Tf() : nullptr; t; t = t->Parent()) {
        const SceneObject& o = t->Object();
        if (HasHandler<DragHandler>(o) || HasHandler<BeginDragHandler>(o) || HasHandler<EndDragHandler>(o)) return &t->Object();
    }
    return nullptr;
}

// Calls every active handler on `target`. The list is taken first, since a handler may add or
// destroy components; each handler's exception is logged and the others still run.
template <class Handler, class Call>
void Send(SceneObject* target, Call call) {
    if (!target) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        // An earlier handler may have destroyed or disabled this one.
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<Handler*>(c));
        } catch (...) {
            ReportException(std::current_exception(), "UI pointer event", c);
        }
    }
}

}  // namespace

UiEventSystem::UiEventSystem(Engine& engine) : _engine(engine), _previous(CurrentSystem()) {
    _engine.AddServer(*this);
    CurrentSystem() = this;
}

UiEventSystem::~UiEventSystem() {
    _engine.RemoveServer(*this);
    if (CurrentSystem() == this) CurrentSystem() = _previous;
}

UiEventSystem* UiEventSystem::Current() { return CurrentSystem(); }

bool UiEventSystem::IsPointerOverUi() { return ElementAt(Input::PointerPosition()) != nullptr; }

SceneObject* UiEventSystem::ElementAt(Vec2 screen) { return UiRaycaster::Raycast(screen).object; }

void UiEventSystem::OnInput() {
    const InputState& in = Input::State();
    PointerEventData e;
    e.position = in.PointerPosition();
    // Motion is measured only during a press; otherwise the delta is zero.
    e.delta = _tracking ? e.position - _lastPosition : Vec2{};
    SceneObject* hit = UiRaycaster::Raycast(e.position).object;
    e.hit = hit;

    UpdateHover(hit, e);
    if (in.ButtonDown()) {
        if (_tracking) Release(hit, e);  // the previous release was never seen
        Press(hit, e);
    }
    if (_tracking) Move(e);
    // A press can end unseen when the input source is swapped or reset: let go of it as well.
    if (_tracking && (in.ButtonUp() || !in.Button())) Release(hit, e);
    if (in.Wheel() != 0) Scroll(hit, e);
    _lastPosition = e.position;
}

void UiEventSystem::UpdateHover(SceneObject* hit, PointerEventData& e) {
    std::vector<SceneObject*> chain;
    for (Transform* t = hit ? &hit->Tf() : nullptr; t; t = t->Parent()) chain.push_back(&t->Object());
    std::vector<SceneObject*> before;
    for (const Ref<SceneObject>& r : _hovered)
        if (SceneObject* o = r.Get()) before.push_back(o);
    // Stored before any event goes out, so handlers already see the new HoveredObject.
    _hovered.assign(chain.begin(), chain.end());

    // Only the difference is sent: going from one button to its sibling exits the first and enters
    // the second, while their shared parent hears nothing. Exits run from child to parent, enters
    // from parent to child.
    for (SceneObject* o : before)
        if (std::find(chain.begin(), chain.end(), o) == chain.end())
            Send<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(e); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (std::find(before.begin(), before.end(), *it) == before.end())
            Send<PointerEnterHandler>(*it, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void UiEventSystem::FillPress(PointerEventData& e) const {
    e.pressPosition = _pressPosition;
    e.pressed = _pressTarget.Get();
    e.dragging = _dragging;
}

void UiEventSystem::Press(SceneObject* hit, PointerEventData& e) {
    _tracking = true;
    _dragging = false;
    _movedPastThreshold = false;
    _pressPosition = e.position;
    _lastPosition = e.position;
    // A press that replaces an unfinished one would otherwise carry motion from before it.
    e.delta = {};
    SceneObject* down = FindHandlerObject<PointerDownHandler>(hit);
    _clickTarget = FindHandlerObject<PointerClickHandler>(hit);
    // An element that handles clicks but not downs still counts as pressed.
    _pressTarget = down ? down : _clickTarget.Get();
    _dragTarget = FindDragObject(hit);
    FillPress(e);
    Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void UiEventSystem::Move(PointerEventData& e) {
    // The flag stays set for the rest of the press, so moving back doesn't bring the click back.
    // With a threshold of 10, a move of exactly 10 can still click.
    if (!_movedPastThreshold && Vec2::Distance(e.position, _pressPosition) > _dragThreshold) _movedPastThreshold = true;
    SceneObject* target = _dragTarget.Get();
    if (_movedPastThreshold && !_dragging && target) {
        _dragging = true;
        FillPress(e);
        Send<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    // Fetched again, since OnBeginDrag may have destroyed the target.
    target = _dragTarget.Get();
    if (_dragging && target && e.delta != Vec2{}) {
        FillPress(e);
        Send<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(e); });
    }
}

void UiEventSystem::Release(SceneObject* hit, PointerEventData& e) {
    FillPress(e);
    Send<PointerUpHandler>(_pressTarget.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    SceneObject* clickNow = FindHandlerObject<PointerClickHandler>(hit);
    // A click needs the same handler at both ends: pressing a button's label and releasing on its
    // icon counts when both lead up to the button.
    if (!_movedPastThreshold && clickNow && clickNow == _clickTarget.Get())
        Send<PointerClickHandler>(clickNow, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    if (_dragging) Send<EndDragHandler>(_dragTarget.Get(), [&](EndDragHandler& h) { h.OnEndDrag(e); });
    // Cleared after the events, so handlers can still read PressedObject and DraggedObject.
    _tracking = false;
    _dragging = false;
    _movedPastThreshold = false;
    _pressTarget.Reset();
    _clickTarget.Reset();
    _dragTarget.Reset();
}

void UiEventSystem::Scroll(SceneObject* hit, PointerEventData& e) {
    e.scrollDelta = Input::State().Wheel();
    // Goes by what is under the pointer now, even during a drag that began elsewhere.
    Send<ScrollHandler>(FindHandlerObject<ScrollHandler>(hit), [&](ScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace Platform
