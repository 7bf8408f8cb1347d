#include "ui/ButtonPress.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiRect.h"

namespace Core {

std::optional<Platform::Vec2> PressPoint(const Platform::Button* button) {
    if (!button || !button->IsInteractable()) return std::nullopt;
    const Platform::UiRect* rect = button->Object().Get<Platform::UiRect>();
    if (!rect) return std::nullopt;
    const Platform::Vec2 centre = rect->ScreenArea().Center();
    // The hit may be the button's own label: anything at or below the button counts.
    const Platform::SceneObject* hit = Platform::UiEventSystem::ElementAt(centre);
    if (!hit || !hit->Tf().IsChildOf(button->Tf())) return std::nullopt;
    return centre;
}

}  // namespace Core
