/*
 * Builds the tutorial pop-up's object tree with a show and a hide timeline, and hands the parts to
 * the tutorial manager and the returned struct. The clips drive the pop-up through named values,
 * which Bind connects to the object's active switch and to its UiGroup; the window's scale is
 * addressed by object path instead. Showing starts from the transparent, inactive state that
 * Author leaves behind. Closing pauses the show timeline, plays the hide one, whose stop
 * deactivates the pop-up, and passes the fade's length to the manager's release routine.
 */
#include "ui/TutorialPopupAuthoring.h"

#include <memory>
#include <string>

#include "data/SoundSettings.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "progression/TutorialManager.h"
#include "ui/UiAuthoring.h"

namespace Core {
namespace {

using namespace Platform;
using namespace UiAuthoring;

// Over the core screens (60): a pop-up covers the HUD and every screen.
constexpr int kSortingOrder = 70;
constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.25f;
constexpr float kStartScale = 0.8f;

std::shared_ptr<const AnimationClip> ShowClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "TutoShow";
    clip->length = kShowSeconds;
    // A constant 1 lies above the 0.5 threshold in Bind, so the pop-up is switched on from the
    // start of the clip and not at its end.
    clip->tracks.push_back({"popup.active", FloatCurve::Constant(0, kShowSeconds, 1)});
    clip->tracks.push_back({"popup.interactable", FloatCurve::Constant(0, kShowSeconds, 1)});
    clip->tracks.push_back({"popup.alpha", FloatCurve::EaseInOut(0, 0, kShowSeconds, 1)});
    // The path repeats the names "TutoPopup" and "Window" given in Author, so they must change
    // together. Over 0.3 seconds the window grows from 0.8 of its size to full size on both axes.
    for (const char* axis : {"x", "y"})
        clip->tracks.push_back(
            {std::string("TutoPopup/Window:localScale.") + axis, FloatCurve::EaseInOut(0, kStartScale, kShowSeconds, 1)});
    return clip;
}

// Has no "popup.active" track: the pop-up must stay active for the whole fade, and is switched off
// by the player's onStopped callback.
std::shared_ptr<const AnimationClip> HideClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "TutoHide";
    clip->length = kHideSeconds;
    // Out of reach at once: the close button takes no second press while fading.
    clip->tracks.push_back({"popup.interactable", FloatCurve::Constant(0, kHideSeconds, 0)});
    clip->tracks.push_back({"popup.alpha", FloatCurve::EaseInOut(0, 1, kHideSeconds, 0)});
    return clip;
}

// Binds the pop-up's switches to the player; the pop-up is put away when the player stops at its end.
void Bind(TimelinePlayer& player, SceneObject& popUp, bool putAwayAtEnd) {
    // The callbacks keep handles and look the object up on each call, so they do nothing once the
    // pop-up is gone.
    const Ref<SceneObject> target(&popUp);
    UiGroup* group = popUp.Get<UiGroup>();
    const Ref<UiGroup> groupRef(group);
    player.Bindings().Bind("popup.active", [target](float v) {
        // Curves carry floats, so the switches are cut at 0.5: 1 turns them on, 0 turns them off.
        if (SceneObject* o = target.Get()) o->SetActive(v > 0.5f);
    });
    player.Bindings().Bind("popup.alpha", [groupRef](float v) {
        if (UiGroup* g = groupRef.Get()) g->SetAlpha(v);
    });
    player.Bindings().Bind("popup.interactable", [groupRef](float v) {
        if (UiGroup* g = groupRef.Get()) g->SetInteractable(v > 0.5f);
    });
    // Asked for by the hide player only; on the show player it would remove the pop-up as soon as
    // it had finished appearing.
    if (putAwayAtEnd)
        player.onStopped = [target] {
            if (SceneObject* o = target.Get()) o->SetActive(false);
        };
}

void Author(SceneObject& root, TutorialManager& tutos, TutorialPopup& out) {
    root.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);

    SceneObject& popUp = Stretched(root, "TutoPopup");
    UiGroup& group = popUp.AddComponent<UiGroup>();
    // Matches the first alpha key of the show clip, so nothing flashes at full opacity before the
    // fade.
    group.SetAlpha(0);
    group.SetInteractable(false);
    tutos.imgTutoBlackBG = Box(Stretched(popUp, "Backdrop"), kBackdrop, true);

    SceneObject& window = Node(popUp, "Window", {{0.5f, 0.5f}, {0, 0}, {820, 1040}});
    Box(window, kWindow, true);
    tutos.imgTutoPopupContent = Box(Node(window, "Illustration", {{0.5f, 1}, {0, -60}, {560, 560}}), Color::White());
    // Localized descriptions run long: they wrap to the window.
    Text& description = Label(Node(window, "Description", {{0.5f, 0.5f}, {0, -160}, {740, 220}}), "", 44);
    description.SetWrap(true);
    tutos.txtProTutoDesc = description;
    SceneObject& badge = Node(window, "CountBadge", {{0, 1}, {24, -24}, {110, 110}});
    tutos.imgTutoCountBG = Box(badge, kBadge);
    tutos.txtProTutoCount = Label(Stretched(badge, "Count"), "1", 56);
    Button& close = LabelledButton(window, "CloseButton", {{0.5f, 0}, {0, 50}, {240, 130}}, kClose, "\u2715", 64);
    const Ref<TutorialManager> target(&tutos);
    close.OnClick().AddListener([target] {
        if (TutorialManager* t = target.Get()) CloseTutorialPopup(*t);
    });
    tutos.objCloseTutoPopup = close.Object();
    // Deactivated only after its children are built; the show clip's "popup.active" track switches
    // it on again.
    popUp.SetActive(false);

    // Real time: a pop-up fades in and out the same whatever the game's time scale.
    TimelinePlayer& show = root.AddComponent<TimelinePlayer>();
    // Both players sit on the root, which stays active, and not on the pop-up that they switch on
    // and off.
    show.timeline = ShowClip();
    show.useRealTime = true;
    Bind(show, popUp, false);
    TimelinePlayer& hide = root.AddComponent<TimelinePlayer>();
    hide.timeline = HideClip();
    hide.useRealTime = true;
    Bind(hide, popUp, true);
    tutos.animTutoShow = show;
    tutos.animTutoHide = hide;
    tutos.soundOnShow = SoundSettings(TypeOfSound(SoundRef::Core_Achievement, {}));

    out.root = root;
    out.popUp = popUp;
}

}  // namespace

TutorialPopup BuildTutorialPopup(SceneObject& parent, TutorialManager& tutos) {
    TutorialPopup out;
    // The builder captures `out` by reference, so it has to run within this call; Author fills
    // both handles there.
    Instantiate(Template("TutorialPopup", [&](SceneObject& root) { Author(root, tutos, out); }), &parent.Tf());
    return out;
}

void CloseTutorialPopup(TutorialManager& tutos) {
    if (!tutos.IsShowingTutorialPopup) return;
    // Stays 0 when there is no hide player, so the release routine is then given no fade to wait
    // for.
    float fadeSecs = 0;
    // A pop-up closed while it still fades in would be shown again by the rest of its show.
    if (TimelinePlayer* show = tutos.animTutoShow.Get()) show->Pause();
    if (TimelinePlayer* hide = tutos.animTutoHide.Get()) {
        // Starts the fade from its beginning again, since the same player serves every closing.
        hide->Rewind();
        hide->Play();
        fadeSecs = hide->Duration();
    }
    // Read before the manager is told of the hiding, so that the release routine gets the tutorial
    // that was on display, whatever that call changes.
    InfoTutorial* shown = tutos.ShowingPopup();
    tutos.OnHideCurrentTutoPopup();
    tutos.StartRoutine(tutos.crtn_DelayedRessourceRelease(fadeSecs, shown));
}

}  // namespace Core
