/*
 * Checks how the slider, toggle, dropdown and text field keep value, visuals and listeners in
 * step. A setter first constrains the new value, then the linked graphic or text follows, and
 * listeners hear about real changes; the WithoutNotify variants skip that last part. The
 * notification tests record what the change event reports, so an extra call fails just as a
 * missing one does. The last test covers the event type on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"

namespace Platform::Testing {
namespace {

using Controls = UiFixture;

// Records the values an event reports. The listener captures this, so the object must not move and
// has to outlive every later call of the event.
template <class T>
struct Heard {
    std::vector<T> values;
    auto Listener() {
        return [this](T v) { values.push_back(v); };
    }
};

TEST_F(Controls, SliderNotifiesOnlyChangesAfterItsListenerIsWired) {
    Slider& s = SceneObject::Create("s").AddComponent<Slider>();
    s.SetValue(0.5f);  // like a saved volume restored before the handler is wired
    Heard<float> heard;
    s.OnValueChanged().AddListener(heard.Listener());
    EXPECT_TRUE(heard.values.empty());
    s.SetValue(0.5f);  // unchanged
    s.SetValueWithoutNotify(0.25f);
    EXPECT_TRUE(heard.values.empty());
    EXPECT_FLOAT_EQ(s.Value(), 0.25f);
    s.SetValue(0);
    s.SetValue(7);  // clamped to the maximum
    // Four sets but two values: the repeated 0.5 and the silent 0.25 are absent, and 7 arrives as
    // 1, the default maximum.
    EXPECT_EQ(heard.values, (std::vector<float>{0, 1}));
}

TEST_F(Controls, SliderBoundsAndWholeNumbersConstrainTheValue) {
    Slider& s = SceneObject::Create("s").AddComponent<Slider>();
    s.SetMaxValue(10);
    s.SetWholeNumbers(true);
    // Whole numbers round 6.4 to 6, which is 0.6 of the range 0 to 10.
    s.SetValue(6.4f);
    EXPECT_FLOAT_EQ(s.Value(), 6);
    EXPECT_FLOAT_EQ(s.NormalizedValue(), 0.6f);
    Heard<float> heard;
    s.OnValueChanged().AddListener(heard.Listener());
    s.SetMaxValue(4);  // the value moves into the new range, and that is a change
    EXPECT_EQ(heard.values, (std::vector<float>{4}));
    // Half of the range 0 to 4 is 2.
    s.SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(s.Value(), 2);
}

TEST_F(Controls, SliderVisualsFollowTheValue) {
    SetScreen(1000, 500);
    Canvas& canvas = PixelCanvas();
    UiRect& track = CornerRect(canvas.Tf(), "track", {100, 100}, {400, 20});
    Slider& s = track.Object().AddComponent<Slider>();
    UiRect& fill = SceneObject::Create("fill", &track.Tf()).AddComponent<UiRect>();
    fill.Stretch();
    s.SetFillRect(&fill);
    s.SetValue(0.25f);
    // A quarter of the 400 wide track is 100, starting at its left edge. From right to left the
    // fill keeps that width but ends at the right edge, so x becomes 100 + 400 - 100 = 400.
    EXPECT_EQ(fill.ScreenArea(), (UiArea{100, 100, 100, 20}));
    s.SetDirection(SliderDirection::RightToLeft);
    EXPECT_EQ(fill.ScreenArea(), (UiArea{400, 100, 100, 20}));
}

TEST_F(Controls, ToggleNotifiesChangesOnly) {
    Toggle& t = SceneObject::Create("t").AddComponent<Toggle>();
    Image& check = SceneObject::Create("check", &t.Tf()).AddComponent<Image>();
    // The toggle starts off, so linking the graphic hides it at once, without waiting for a
    // change.
    t.SetGraphic(&check);
    EXPECT_FALSE(check.IsEnabled());
    Heard<bool> heard;
    t.OnValueChanged().AddListener(heard.Listener());
    t.SetIsOn(false);
    t.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check.IsEnabled());
    EXPECT_TRUE(heard.values.empty());
    // The silent set had really switched the toggle on, so this is a change and false is heard;
    // the earlier set to false was not.
    t.SetIsOn(false);
    t.SetIsOn(true);
    EXPECT_EQ(heard.values, (std::vector<bool>{false, true}));
}

TEST_F(Controls, DropdownClampsNotifiesAndShowsTheCaption) {
    Dropdown& d = SceneObject::Create("d").AddComponent<Dropdown>();
    Text& caption = SceneObject::Create("caption", &d.Tf()).AddComponent<Text>();
    d.SetCaptionText(&caption);
    // Index 0 now has a text, so adding options refreshes the caption as well.
    d.AddOptions({"Idle", "Mowing", "Selling"});
    EXPECT_EQ(caption.GetText(), "Idle");
    Heard<int> heard;
    d.OnValueChanged().AddListener(heard.Listener());
    d.SetValueWithoutNotify(2);
    EXPECT_EQ(caption.GetText(), "Selling");
    EXPECT_TRUE(heard.values.empty());
    // The silent set already left the value at 2, so this is no change. Only the -3 below, clamped
    // to 0, is heard.
    d.SetValue(2);
    d.SetValue(9);  // clamped onto the last option: no change
    d.SetValue(-3);
    EXPECT_EQ(heard.values, (std::vector<int>{0}));
    // Back to 2, so that the one-entry list below leaves the value out of range.
    d.SetValueWithoutNotify(2);
    d.SetOptions({{"Only", ""}});  // out of range now: moved silently
    EXPECT_EQ(d.Value(), 0);
    EXPECT_EQ(caption.GetText(), "Only");
    EXPECT_EQ(heard.values.size(), 1u);
    // With no options left Selected gives null, which a caller has to check for, and the caption
    // is emptied.
    d.ClearOptions();
    EXPECT_EQ(d.Selected(), nullptr);
    EXPECT_EQ(caption.GetText(), "");
}

TEST_F(Controls, TextFieldShowsThePlaceholderWhileEmpty) {
    TextField& f = SceneObject::Create("f").AddComponent<TextField>();
    Text& shown = SceneObject::Create("text", &f.Tf()).AddComponent<Text>();
    Text& placeholder = SceneObject::Create("placeholder", &f.Tf()).AddComponent<Text>("int");
    f.SetTextComponent(&shown);
    f.SetPlaceholder(&placeholder);
    EXPECT_TRUE(placeholder.IsEnabled());
    Heard<std::string> heard;
    f.OnValueChanged().AddListener([&](const std::string& s) { heard.values.push_back(s); });
    f.SetText("41");
    EXPECT_EQ(shown.GetText(), "41");
    EXPECT_FALSE(placeholder.IsEnabled());
    // Updates the placeholder like a normal set, but the empty text is missing from the values
    // heard.
    f.SetTextWithoutNotify("");
    EXPECT_TRUE(placeholder.IsEnabled());
    f.SetCharacterLimit(3);
    // The limit cuts the text before it is stored and reported, so the listener hears 123 and not
    // 12345.
    f.SetText("12345");
    EXPECT_EQ(f.GetText(), "123");
    EXPECT_EQ(heard.values, (std::vector<std::string>{"41", "123"}));
}

TEST(UiEvent, ListenersRunInOrderAndCanBeRemovedById) {
    UiEvent<int> event;
    std::vector<std::string> calls;
    // The id is what removes this listener later; the second listener's id is dropped because it
    // stays for the whole test.
    const UiListenerId first = event.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_TRUE(event.RemoveListener(first));
    // The id is spent after the first removal, so a repeat returns false and the other listener
    // keeps running, as b2 shows.
    EXPECT_FALSE(event.RemoveListener(first));
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

}  // namespace
}  // namespace Platform::Testing
