/*
 * Builds the scrolling list as nested objects: a panel with the scroll view, a viewport that
 * masks, and a content object that stacks the rows. The manager then gets the content as its
 * container, which is where it parents new rows and whose visibility decides whether it refreshes.
 */
#include "devtools/TweakableListAuthoring.h"

#include "devtools/TweakableManager.h"
#include "devtools/TweakableRowAuthoring.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiRect.h"
#include "ui/UiAuthoring.h"

namespace Core {

Platform::SceneObject& BuildTweakableList(Platform::SceneObject& parent, TweakableManager& manager) {
    using namespace UiAuthoring;
    Platform::SceneObject& panel = Stretched(parent, "TweakableList");
    Box(panel, kWindow, true);  // touches on the list stay on it
    Platform::SceneObject& viewport = Stretched(panel, "Viewport");
    viewport.AddComponent<Platform::RectMask>();
    Platform::SceneObject& content = Node(viewport, "Content", {{0.5f, 1}, {0, 0}, {TweakableRow::kWidth, 0}});
    auto& layout = content.AddComponent<Platform::LayoutGroup>(Platform::LayoutAxis::Vertical);
    layout.SetPadding({0, 0, 20, 20});
    layout.SetSpacing(12);
    layout.SetChildAlignment(Platform::UiAlignment::UpperCenter);
    // The content is created with zero height, so it has to grow with its rows for the scroll view
    // to have a range to move through.
    layout.SetFitToContent(true);
    auto& scroll = panel.AddComponent<Platform::ScrollView>();
    scroll.SetViewport(viewport.Get<Platform::UiRect>());
    scroll.SetContent(content.Get<Platform::UiRect>());
    scroll.SetAxes(false, true);
    manager.UIContainer = &content;
    return panel;
}

}  // namespace Core
