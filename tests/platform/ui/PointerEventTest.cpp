/*
 * Drives the UI event system with simulated pointer and key input and checks who hears what, and
 * in which order. Input is queued for coming frames, engine steps deliver it, and probe components
 * on the hit elements write their calls into one shared journal. The first tests cover hit
 * testing, clicks and drags through those probes; the later ones use real controls and listen to
 * their change events. Tests that compare the journal several times clear it in between, since it
 * keeps growing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiGroup.h"

namespace Platform::Testing {
namespace {

// Notes "<name>.down", ".up" and ".click" in the journal.
class ClickProbe : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    // Keeps a reference to the caller's list, which must outlive the probe. Probes given the same
    // list show the order of calls between elements, not just within one.
    ClickProbe(std::vector<std::string>& out, std::string name) : _out(out), _name(std::move(name)) {}
    void OnPointerDown(const PointerEventData&) override { _out.push_back(_name + ".down"); }
    void OnPointerUp(const PointerEventData&) override { _out.push_back(_name + ".up"); }
    void OnPointerClick(const PointerEventData&) override { _out.push_back(_name + ".click"); }

private:
    std::vector<std::string>& _out;
    std::string _name;
};

// Notes "<name>.begin", ".drag" and ".end", and the positions and movement it was given.
class DragProbe : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    DragProbe(std::vector<std::string>& out, std::string name) : _out(out), _name(std::move(name)) {}
    void OnBeginDrag(const PointerEventData& e) override {
        _out.push_back(_name + ".begin");
        // The place of the press, which lies before the point where the movement was recognised as
        // a drag.
        pressPosition = e.pressPosition;
    }
    void OnDrag(const PointerEventData& e) override {
        _out.push_back(_name + ".drag");
        // Summed over the whole drag, so a step that is lost or reported twice shows up in the
        // total.
        moved += e.delta;
    }
    void OnEndDrag(const PointerEventData& e) override {
        _out.push_back(_name + ".end");
        endPosition = e.position;
    }
    Vec2 pressPosition, endPosition, moved;

private:
    std::vector<std::string>& _out;
    std::string _name;
};

class PointerEvents : public UiFixture {
protected:
    // The canvas member is initialised before this body runs, so the screen size is set after
    // PixelCanvas() was called.
    PointerEvents() { SetScreen(1000, 500); }
    // A hit-testable panel that notes its clicks.
    SceneObject& Clickable(Transform& parent, const std::string& name, Vec2 at, Vec2 size) {
        SceneObject& o = Panel(parent, name, at, size);
        o.AddComponent<ClickProbe>(journal, name);
        return o;
    }
    Canvas& canvas = PixelCanvas();
};

using Seen = std::vector<std::string>;

TEST_F(PointerEvents, AClickGoesToTheTopmostElementOnly) {
    SceneObject& a = Clickable(canvas.Tf(), "a", {0, 0}, {200, 200});
    Clickable(a.Tf(), "child", {150, 150}, {200, 200});   // deeper than a: above it
    Clickable(canvas.Tf(), "b", {100, 100}, {200, 200});  // a later sibling of a: above a and its child

    // All three overlap here: a covers 0..200, the child 150..350 because its position counts from
    // a's corner, and b 100..300. At 320 only the child is left, although that point lies outside
    // its parent a, so a parent's rectangle does not limit where its children can be hit.
    Tap({150, 150});
    EXPECT_EQ(journal, (Seen{"b.down", "b.up", "b.click"}));
    journal.clear();
    Tap({320, 320});  // only the child reaches here
    EXPECT_EQ(journal, (Seen{"child.down", "child.up", "child.click"}));
    journal.clear();
    Tap({50, 50});
    EXPECT_EQ(journal, (Seen{"a.down", "a.up", "a.click"}));
    journal.clear();
    Tap({900, 450});  // nothing there
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerEvents, AHigherSortingOrderCanvasIsOnTop) {
    Canvas& front = PixelCanvas("front", 1);
    Canvas& back = PixelCanvas("back", 0);  // created later, but sorted below
    Clickable(front.Tf(), "front", {0, 0}, {100, 100});
    Clickable(back.Tf(), "back", {0, 0}, {100, 100});
    // Both elements fill the same square, so only the sorting order of their canvases can decide.
    Tap({50, 50});
    EXPECT_EQ(journal, (Seen{"front.down", "front.up", "front.click"}));
    // Asserted first because the next line dereferences the result.
    ASSERT_TRUE(UiEventSystem::ElementAt({50, 50}));
    EXPECT_EQ(UiEventSystem::ElementAt({50, 50})->Name(), "front");
}

TEST_F(PointerEvents, ElementsThatDoNotCatchPointersLetThemThrough) {
    Clickable(canvas.Tf(), "under", {0, 0}, {300, 300});
    SceneObject& lockedGroup = SceneObject::Create("locked", &canvas.Tf());
    lockedGroup.AddComponent<UiRect>().Stretch();
    // A group that is not interactable lets pointers pass to what lies below. This differs from a
    // single button that is switched off, which still catches them.
    lockedGroup.AddComponent<UiGroup>().SetInteractable(false);
    Clickable(lockedGroup.Tf(), "locked_button", {0, 0}, {100, 100});
    Clickable(lockedGroup.Tf(), "locked_far", {600, 0}, {100, 100});
    SceneObject& ghost = SceneObject::Create("ghost", &canvas.Tf());
    ghost.AddComponent<UiRect>().Stretch();
    ghost.AddComponent<UiGroup>().SetBlocksRaycasts(false);
    Clickable(ghost.Tf(), "ghost_button", {100, 0}, {100, 100});
    SceneObject& label = Clickable(canvas.Tf(), "label", {200, 0}, {100, 100});
    label.Get<Image>()->SetRaycastTarget(false);

    // One tap for each way of letting pointers through: the locked group at x = 50, the group that
    // does not block raycasts at 150, and the image that is no raycast target at 250. Each of them
    // lies above "under", which must hear all three.
    for (Vec2 p : {Vec2{50, 50}, Vec2{150, 50}, Vec2{250, 50}}) Tap(p);
    EXPECT_EQ(journal, (Seen{"under.down", "under.up", "under.click", "under.down", "under.up", "under.click", "under.down",
                             "under.up", "under.click"}));
    // Where only pass-through elements lie, the pointer is not over the UI.
    input.MoveAt(NextFrame(), {650, 50});
    engine.Step();
    EXPECT_FALSE(UiEventSystem::IsPointerOverUi());
    ASSERT_TRUE(UiEventSystem::ElementAt({50, 50}));
    EXPECT_EQ(UiEventSystem::ElementAt({50, 50})->Name(), "under");
}

TEST_F(PointerEvents, AClickNeedsPressAndReleaseOnOneElementWithoutADrag) {
    Clickable(canvas.Tf(), "a", {0, 0}, {200, 200});
    Clickable(canvas.Tf(), "b", {300, 0}, {200, 200});
    // Released on another element: the press's element hears the release, nobody clicks.
    input.PressAt(NextFrame(), {50, 50});
    // The release comes one frame after the press, so two frames have to run before the journal is
    // complete.
    input.ReleaseAt(NextFrame() + 1, {350, 50});
    engine.RunFrames(2);
    EXPECT_EQ(journal, (Seen{"a.down", "a.up"}));
    journal.clear();
    // The element has no drag handler of its own, yet moving this far still cancels its click.
    // Together with the 5 px drag below, this only places the threshold somewhere between 5 and 30
    // px.
    Drag({50, 50}, {80, 50}, 3);  // 30 px: past the threshold
    EXPECT_EQ(journal, (Seen{"a.down", "a.up"}));
    journal.clear();
    Drag({50, 50}, {55, 50}, 2);  // a shaky finger still clicks
    EXPECT_EQ(journal, (Seen{"a.down", "a.up", "a.click"}));
}

TEST_F(PointerEvents, DragsGoToTheNearestParentThatHandlesThemInOrder) {
    SceneObject& panel = Panel(canvas.Tf(), "panel", {0, 0}, {500, 500});
    DragProbe& drags = panel.AddComponent<DragProbe>(journal, "panel");
    Clickable(panel.Tf(), "row", {0, 0}, {500, 100});
    // The row handles no drags, so they go up to the panel, while press and release stay with the
    // row. Four steps of 20 px give four drag calls, with the begin call ahead of the first. The
    // row hears its release before the panel hears the end, and no click follows.
    Drag({100, 50}, {180, 50}, 4);
    EXPECT_EQ(journal,
              (Seen{"row.down", "panel.begin", "panel.drag", "panel.drag", "panel.drag", "panel.drag", "row.up", "panel.end"}));
    EXPECT_EQ(drags.pressPosition, (Vec2{100, 50}));
    // The full 80 px arrive: the movement that was needed to pass the threshold is not swallowed.
    EXPECT_EQ(drags.moved, (Vec2{80, 0}));
    EXPECT_EQ(drags.endPosition, (Vec2{180, 50}));
    EXPECT_FALSE(events.IsDragging());
}

TEST_F(PointerEvents, AThrowingHandlerIsLoggedAndTheRestGoesOn) {
    SceneObject& o = Panel(canvas.Tf(), "button", {0, 0}, {100, 100});
    Button& b = o.AddComponent<Button>();
    int after = 0;
    b.OnClick().AddListener([] { throw std::runtime_error("listener failed"); });
    // Sits on the same object as the button whose listener throws, so its click entry shows that
    // the exception did not keep the event from the object's other handlers.
    o.AddComponent<ClickProbe>(journal, "probe");
    Tap({50, 50});
    EXPECT_TRUE(log->Contains("listener failed", LogSeverity::Error));
    EXPECT_EQ(journal, (Seen{"probe.down", "probe.up", "probe.click"}));
    b.OnClick().RemoveAllListeners();
    // A second tap proves that the button itself still works after the failure.
    b.OnClick().AddListener([&] { ++after; });
    Tap({50, 50});
    EXPECT_EQ(after, 1);
}

TEST_F(PointerEvents, ButtonsShowHoverAndPressAndClickWhenInteractable) {
    SceneObject& o = Panel(canvas.Tf(), "button", {0, 0}, {100, 100});
    Button& b = o.AddComponent<Button>();
    int clicks = 0;
    b.OnClick().AddListener([&] { ++clicks; });
    Clickable(canvas.Tf(), "below", {0, 0}, {100, 100}).Tf().SetAsFirstSibling();  // drawn first: under the button

    input.PressAt(NextFrame(), {50, 50});
    engine.Step();
    EXPECT_EQ(b.State(), SelectableState::Pressed);
    EXPECT_TRUE(UiEventSystem::IsPointerOverUi());
    input.ReleaseAt(NextFrame(), {50, 50});
    engine.Step();
    // The pointer still rests on the button after the release, so it goes back to highlighted; it
    // takes a move away to reach normal.
    EXPECT_EQ(b.State(), SelectableState::Highlighted);
    EXPECT_EQ(clicks, 1);
    input.MoveAt(NextFrame(), {600, 50});
    engine.Step();
    EXPECT_EQ(b.State(), SelectableState::Normal);
    EXPECT_FALSE(UiEventSystem::IsPointerOverUi());

    // A button switched off still covers what is below it.
    b.SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.State(), SelectableState::Disabled);
    // Nothing in this test clears the journal, so this covers both clicks: the element below heard
    // neither the one on the active button nor the one on the disabled button.
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerEvents, TogglesFlipAndSlidersFollowTheFinger) {
    Toggle& toggle = Panel(canvas.Tf(), "toggle", {0, 0}, {100, 100}).AddComponent<Toggle>();
    std::vector<bool> flips;
    toggle.OnValueChanged().AddListener([&](bool on) { flips.push_back(on); });
    Tap({50, 50});
    Tap({50, 50});
    // The toggle starts switched off, so the first tap reports true and the second false.
    EXPECT_EQ(flips, (std::vector<bool>{true, false}));

    Slider& slider = Panel(canvas.Tf(), "slider", {200, 0}, {400, 50}).AddComponent<Slider>();
    slider.SetMaxValue(100);
    std::vector<float> values;
    slider.OnValueChanged().AddListener([&](float v) { values.push_back(v); });
    Drag({300, 25}, {500, 25}, 2);
    // The slider spans x = 200..600. The press at 300 already sets (300 - 200) / 400 = 25 % of the
    // maximum 100, and the two moves to 400 and 500 give 50 and 75. The release adds no further
    // entry.
    EXPECT_EQ(values, (std::vector<float>{25, 50, 75}));
    EXPECT_FLOAT_EQ(slider.Value(), 75);
}

TEST_F(PointerEvents, ADropdownOpensItsListAndAClickChooses) {
    SceneObject& o = Panel(canvas.Tf(), "dropdown", {100, 300}, {300, 60});
    Dropdown& d = o.AddComponent<Dropdown>();
    d.SetItemHeight(50);
    d.AddOptions({"Idle", "Mowing", "Selling"});
    std::vector<int> chosen;
    d.OnValueChanged().AddListener([&](int v) { chosen.push_back(v); });

    Tap({150, 330});
    ASSERT_TRUE(d.IsExpanded());
    // The list hangs under the drop-down: rows of 50 from y = 300 down.
    UiRect* second = d.ListObject()->Tf().GetChild(1)->Object().Get<UiRect>();
    EXPECT_EQ(second->ScreenArea(), (UiArea{100, 200, 300, 50}));
    // Row 0 covers y = 250..300 and row 1 covers 200..250, so y = 225 picks index 1, "Mowing".
    Tap({150, 225});
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(chosen, (std::vector<int>{1}));

    Tap({150, 330});
    ASSERT_TRUE(d.IsExpanded());
    Tap({900, 450});  // beside the list: closes it, chooses nothing
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(chosen.size(), 1u);
    // The children are counted after one more step, by which time the closed list must have left
    // the canvas; the one child that remains is the drop-down itself.
    engine.Step();
    EXPECT_EQ(canvas.Tf().ChildCount(), 1);  // list and blocker are gone
}

TEST_F(PointerEvents, ATextFieldTypesKeysWhileFocused) {
    SceneObject& o = Panel(canvas.Tf(), "field", {0, 0}, {300, 60});
    TextField& f = o.AddComponent<TextField>();
    std::vector<std::string> ended;
    f.OnEndEdit().AddListener([&](const std::string& s) { ended.push_back(s); });
    Tap({50, 30});
    EXPECT_TRUE(f.IsFocused());
    // Shift goes down before L in the same frame, which makes the letter a capital, and comes up
    // before the 4 in the next frame, so the digit is typed unshifted. Backspace then removes the
    // 2, which leaves "L4", and Enter ends the edit.
    input.Queue(NextFrame(), InputEvent::KeyDown(Key::LeftShift));
    input.KeyAt(NextFrame(), Key::L);
    input.Queue(NextFrame() + 1, InputEvent::KeyUp(Key::LeftShift));
    input.KeyAt(NextFrame() + 1, Key::Num4);
    input.KeyAt(NextFrame() + 2, Key::Num2);
    input.KeyAt(NextFrame() + 3, Key::Backspace);
    input.KeyAt(NextFrame() + 4, Key::Enter);
    // The keys take up five frames, offsets 0 to 4, so six frames cover them all.
    engine.RunFrames(6);
    EXPECT_FALSE(f.IsFocused());
    EXPECT_EQ(f.GetText(), "L4");
    EXPECT_EQ(ended, (std::vector<std::string>{"L4"}));

    Tap({50, 30});
    Tap({600, 300});  // a press elsewhere ends the edit
    EXPECT_FALSE(f.IsFocused());
    // The second edit is reported as well, although no key was typed during it.
    EXPECT_EQ(ended.size(), 2u);
}

}  // namespace
}  // namespace Platform::Testing
