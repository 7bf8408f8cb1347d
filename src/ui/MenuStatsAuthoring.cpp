/*
 * Builds the statistics menu as a tree of scene objects and hands the MenuStats component the
 * references it works with. At first the list holds just its headings, spacings and separator; the
 * stat lines come when MenuStats::Init creates them from the template stored here. Init is left to
 * the first Show, by which time the container, the template and the fixed pieces have all been
 * assigned. The finished tree is switched off at the end, and Show switches it on.
 */
#include "ui/MenuStatsAuthoring.h"

#include <string>

#include "platform/graphics/SpriteArt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "ui/MenuStats.h"
#include "ui/UiAuthoring.h"

namespace Core {

using namespace Platform;
using namespace UiAuthoring;

namespace {

constexpr float kWindowWidth = 920;
constexpr float kWindowHeight = 1560;
constexpr float kTextSize = 38;
constexpr Color kNameColor{0.85f, 0.9f, 0.85f, 1};

// A piece of the list with its own height.
SceneObject& ListPiece(SceneObject& parent, const std::string& name, float height) {
    // The 80 taken off the window's width matches the two paddings of 40 in the list: 920 - 80 =
    // 840.
    SceneObject& o = Node(parent, name, {{0.5f, 0.5f}, {0, 0}, {kWindowWidth - 80, height}});
    // The list's layout controls the size of its children, so the height is also given as a
    // preferred height for it to use.
    o.AddComponent<LayoutElement>().SetPreferredHeight(height);
    return o;
}

// One line: the name on the left, the value on the right with the crown after it.
Template LineTemplate() {
    // The builder captures nothing and works on the root it is given, so it stays valid after
    // BuildMenuStats has returned.
    return Template("UIGamestatLine", [](SceneObject& root) {
        UiRect& rect = root.AddComponent<UiRect>();
        rect.SetSizeDelta({kWindowWidth - 80, MenuStats::kLineHeight});
        // The same constant enters the list height computed in MenuStats::Init, so line and list
        // stay in step when it changes.
        root.AddComponent<LayoutElement>().SetPreferredHeight(MenuStats::kLineHeight);
        UIGamestat& line = root.AddComponent<UIGamestat>();
        line.myRectTransform = rect;
        line._colNormal = Color::White();
        line._colRecord = kCoin;

        SceneObject& name = Stretched(root, "Name");
        name.Get<UiRect>()->SetOffsetMin({20, 0});
        line._txtName = Label(name, "", kTextSize, kNameColor, UiAlignment::MiddleLeft);
        SceneObject& value = Stretched(root, "Value");
        // Leaves the right end of the line to the crown: 40 of inset and 44 of width make 84,
        // within these 90.
        value.Get<UiRect>()->SetOffsetMax({-90, 0});
        line._txtValue = Label(value, "", kTextSize, Color::White(), UiAlignment::MiddleRight);
        SceneObject& best = Node(root, "BestValue", {{1, 0.5f}, {-200, 0}, {160, MenuStats::kLineHeight}});
        line._txtBestValue = Label(best, "", kTextSize, Color::White(), UiAlignment::MiddleCenter);
        SceneObject& record = Node(root, "Record", {{0.5f, 0.5f}, {0, 0}, {120, MenuStats::kLineHeight}});
        line._txtRecord = Label(record, "", kTextSize * 0.7f, kCoin);
        SceneObject& crown = Node(root, "Crown", {{1, 0.5f}, {-40, 0}, {44, 44}});
        Image& icon = Box(crown, kCoin);
        icon.SetSprite(std::string(SpriteArt::kCrown));
        line._imgCrown = icon;
    });
}

}  // namespace

MenuStats& BuildMenuStats(SceneObject& parent) {
    SceneObject& root = Stretched(parent, "MenuStats");
    Box(Stretched(root, "Backdrop"), kBackdrop, true);
    MenuStats& menu = root.AddComponent<MenuStats>();
    menu.prefabUIGamestatOneInfo = LineTemplate();

    SceneObject& window = Node(root, "Window", {{0.5f, 0.5f}, {0, 0}, {kWindowWidth, kWindowHeight}});
    Box(window, kWindow, true);
    menu.txtTitle = Label(Node(window, "Title", {{0.5f, 1}, {0, -70}, {kWindowWidth, 100}}), "", 64);

    // The list hangs from under the title; MenuStats sets its height from its line count.
    SceneObject& list = Node(window, "List", {{0.5f, 1}, {0, -140}, {0, 0}});
    UiRect& listRect = *list.Get<UiRect>();
    // Replaces the point anchor given by Node: the list now spans the window's width, and the
    // pivot at its top makes added height grow downwards. Position and size are then set against
    // the new anchors.
    listRect.SetAnchors({0, 1}, {1, 1});
    listRect.SetPivot({0.5f, 1});
    listRect.SetAnchoredPosition({0, -140});
    // The fixed pieces take 80 + 30 + 4 + 30 + 80 = 224 of the base 300; the rest is room for
    // padding.
    listRect.SetSizeDelta({0, menu.baseHeight});
    LayoutGroup& layout = list.AddComponent<LayoutGroup>(LayoutAxis::Vertical);
    layout.SetPadding({40, 40, 10, 10});
    layout.SetControlChildSize(true, true);
    // Children widen to the list but don't share out spare height, so lines keep their 50.
    layout.SetChildForceExpand(true, false);
    menu.container = layout;

    SceneObject& best = ListPiece(list, "TitleBest", 80);
    menu.txtBest = Label(best, "", 48, kCoin, UiAlignment::MiddleLeft);
    menu.tsfmTxtBest = best;
    menu.tsfmSpacing1 = ListPiece(list, "Spacing1", 30);
    SceneObject& separator = ListPiece(list, "Separator", 4);
    Box(separator, {1, 1, 1, 0.35f});
    menu.tsfmHorizSeparator = separator;
    menu.tsfmSpacing2 = ListPiece(list, "Spacing2", 30);
    SceneObject& allTimes = ListPiece(list, "TitleAllTimes", 80);
    menu.txtAllTimes = Label(allTimes, "", 48, kCoin, UiAlignment::MiddleLeft);
    menu.tsfmTxtAllTimes = allTimes;

    // The handler keeps a Ref and asks it at each click, so it does nothing once the menu is gone.
    const Ref<MenuStats> target(&menu);
    Button& close = LabelledButton(window, "CloseButton", {{0.5f, 0}, {0, 90}, {200, 110}}, kClose, "\u2715", 64);
    close.OnClick().AddListener([target] {
        if (MenuStats* m = target.Get()) m->Hide();
    });
    root.SetActive(false);
    return menu;
}

}  // namespace Core
