/*
 * Attaches developer tools to screens that have already been built. AuthorDevTools gathers them
 * into one DevTools value, which AuthorAdminScreen passes on to the admin screen. Each tool is
 * optional: when the objects it needs are missing, its reference stays empty and the other is
 * still built.
 */
#include "content/DevToolsAuthoring.h"

#include "devtools/DebugReadouts.h"
#include "devtools/TweakableListAuthoring.h"
#include "devtools/TweakableManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "publishing/monitors/FPSCounter.h"
#include "publishing/monitors/MemoryUsage.h"
#include "ui/CanvasManager.h"
#include "ui/CoreScreensAuthoring.h"
#include "ui/CoreUIManager.h"
#include "utils/ICoreGame.h"

namespace Content {
namespace {

using Platform::Color;
using Platform::Gradient;

// The two gradients share these colours in opposite order, since a high frame rate is good and
// high memory use is bad.
constexpr Color kBad{0.95f, 0.25f, 0.2f, 1};
constexpr Color kFair{1.0f, 0.8f, 0.2f, 1};
constexpr Color kGood{0.4f, 0.95f, 0.4f, 1};

}  // namespace

Platform::Ref<Core::DebugReadouts> AttachDebugReadouts(Core::CoreUIManager& screens) {
    Platform::Text* fps = screens.txtFPS.Get();
    Platform::Text* memory = screens.txtMemory.Get();
    // Checked before any component is added, so a missing text leaves the screens unchanged.
    if (!fps || !memory) return {};

    // Red when far below the target rate, green at it.
    auto& counter = fps->Object().AddComponent<Core::FPSCounter>();
    counter.txt = fps;
    // Each colour is paired with its position, so yellow sits at 0.5 and green at 0.9. The second
    // list is the alpha: a single key of 1, which keeps the text opaque throughout.
    counter.gradientFramerate = Gradient({{kBad, 0}, {kFair, 0.5f}, {kGood, 0.9f}}, {{1, 0}});
    // Green while little of the reserved memory is in use, red when it is nearly full.
    auto& usage = memory->Object().AddComponent<Core::MemoryUsage>();
    usage._txt = memory;
    usage._gradientMemory = Gradient({{kGood, 0}, {kFair, 0.75f}, {kBad, 0.95f}}, {{1, 0}});

    // The switch goes on the object that holds the FPS text, or on the text's own object when it
    // has no parent. The memory text's parent plays no part.
    Platform::Transform* holder = fps->Object().Tf().Parent();
    auto& readouts = (holder ? holder->Object() : fps->Object()).AddComponent<Core::DebugReadouts>();
    readouts._fpsText = &fps->Object();
    readouts._memoryText = &memory->Object();
    // Hidden until the options say whether this is a development build.
    readouts.ShowFps(true);
    readouts.ShowMemory(true);
    return &readouts;
}

Platform::SceneObject& AttachTweakableList(Platform::SceneObject& canvasRoot, Core::TweakableManager& manager) {
    Platform::SceneObject& list = Core::BuildTweakableList(canvasRoot, manager);
    // Closed only after it is built; the reference returned is what lets the developer panel open
    // it later.
    list.SetActive(false);
    return list;
}

DevTools AuthorDevTools(Core::ICoreGame& core, const Core::CoreScreens& screens) {
    DevTools tools;
    if (Core::CoreUIManager* ui = core.UIManager.Get()) tools.readouts = AttachDebugReadouts(*ui);
    Core::CanvasManager* canvas = screens.canvas.Get();
    Core::TweakableManager* tweakables = core.TweakableManager.Get();
    // The list needs both the canvas to sit under and the manager whose tweakables it shows.
    if (canvas && tweakables) tools.tweakableList = &AttachTweakableList(canvas->Object(), *tweakables);
    return tools;
}

}  // namespace Content
