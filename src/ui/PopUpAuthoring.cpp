// The blocking pop-ups of the core screens and the developer read-outs.
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CoreUIManager.h"
#include "ui/UiAuthoring.h"
#include "ui/detail/ScreenParts.h"

namespace Core::ScreenParts {

using namespace Platform;
using namespace UiAuthoring;

namespace {

constexpr float kSpinSeconds = 1;

// One looping state that turns its object clockwise.
std::shared_ptr<const AnimatorController> Spin() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Spin";
    clip->length = kSpinSeconds;
    clip->loop = true;
    // Constant speed, -180 degrees at half a second. The end angle of -360 looks the same as the
    // start angle of 0, so the loop restarts without a visible jump.
    clip->tracks.push_back({"localEulerAngles.z", FloatCurve::Linear(0, 0, kSpinSeconds, -360)});
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back({"Base", {{"Spin", clip}}, "Spin", {}});
    return controller;
}

// A backdrop over everything with a symbol in its middle; inactive until asked for.
SceneObject& PopUp(SceneObject& parent, const char* name, const char* symbol) {
    SceneObject& o = Stretched(parent, name);
    Box(Stretched(o, "Backdrop"), kBackdrop, true);
    // A null symbol leaves the middle free for the caller's own piece, as the waiting pop-up needs
    // for its spinner.
    if (symbol) Label(Node(o, "Icon", {{0.5f, 0.55f}, {0, 0}, {300, 300}}), symbol, 200);
    o.SetActive(false);
    return o;
}

// The closing operation is a template argument, so the handler has to capture only the Ref, and
// each pop-up names its own operation where it is built.
template <void (CoreUIManager::*Close)()>
void CloseButton(SceneObject& popUp, const Ref<CoreUIManager>& screens) {
    Button& close = LabelledButton(popUp, "CloseButton", {{0.5f, 0.32f}, {0, 0}, {200, 120}}, kClose, "\u2715", 64);
    close.OnClick().AddListener([screens] {
        if (CoreUIManager* s = screens.Get()) (s->*Close)();
    });
}

// Anchored to the bottom left corner, so `y` counts upwards. Rows are 40 high and the callers' 20,
// 60 and 100 are 40 apart, so they stack without overlapping.
Text& DebugText(SceneObject& parent, const char* name, float y) {
    return Label(Node(parent, name, {{0, 0}, {20, y}, {600, 40}}), "", 28, {1, 1, 1, 0.7f}, UiAlignment::MiddleLeft);
}

}  // namespace

void PopUps(SceneObject& panel, CoreUIManager& screens) {
    const Ref<CoreUIManager> target(&screens);
    SceneObject& popUps = Stretched(panel, "PopUps");

    // Gets no close button, unlike the other two: hiding it is left to whoever holds
    // objPopUpWaiting.
    SceneObject& waiting = PopUp(popUps, "PopUpWaiting", nullptr);
    SceneObject& spinner = Node(waiting, "Spinner", {{0.5f, 0.5f}, {0, 0}, {140, 140}});
    Image& ring = Box(spinner, Color::White());
    ring.SetType(ImageType::Filled);
    ring.SetFillMethod(FillMethod::Radial360);
    // Fills 270 of the 360 degrees; the open quarter makes the turning easy to see.
    ring.SetFillAmount(0.75f);
    spinner.AddComponent<Animator>().SetController(Spin());
    screens.objPopUpWaiting = waiting;
    screens.imgPopUpWaitingRotates = ring;

    SceneObject& failed = PopUp(popUps, "PopUpFailed", "!");
    CloseButton<&CoreUIManager::HidePopUpFailed>(failed, target);
    screens.objPopUpFailed = failed;

    SceneObject& validate = PopUp(popUps, "PopUpValidate", "\u2713");
    CloseButton<&CoreUIManager::HidePopUpValidateAfterTryRate>(validate, target);
    screens.objPopUpValidate = validate;

    // A sibling of the pop-ups rather than a child, so the read-outs don't depend on a pop-up
    // being active; they are not switched off here either.
    SceneObject& debug = Stretched(panel, "DebugTexts");
    screens.txtFPS = DebugText(debug, "FPS", 100);
    screens.txtMemory = DebugText(debug, "Memory", 60);
    screens.txtDebug = DebugText(debug, "Debug", 20);
}

}  // namespace Core::ScreenParts
