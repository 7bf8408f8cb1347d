#include "ui/BaseUIElement.h"

namespace Core {

void BaseUIElement::Init() {
    BaseThing::Init();
    if (!myRectTransform) myRectTransform = Object().Get<Platform::UiRect>();
    // Authored elements start shown: showing and hiding them then works from the first call.
    SetIsActive(Object().IsActiveSelf());
    if (_isSetup) return;
    if (Platform::UiRect* rect = myRectTransform.Get()) {
        const Platform::Vec2 size = rect->Size();
        Width = size.x;
        Height = size.y;
    }
    _isSetup = true;
}

void BaseUIElement::FitAllRoomOfContainer() {
    Platform::UiRect* rect = myRectTransform.Get();
    if (!rect) return;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

}  // namespace Core
