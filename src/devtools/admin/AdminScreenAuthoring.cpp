/*
 * Builds the whole admin screen in code: a canvas with its manager, the window with its five tabs,
 * and the floating button. The manager component is created first, because the builders store what
 * they make in its fields and bind button clicks to its methods. BuildTabs creates all pages
 * before filling them, since the page builders are handed their page through those same fields.
 * The finished tree is returned inactive, and nothing here calls the manager's Init.
 */
#include "devtools/admin/AdminScreenAuthoring.h"

#include <functional>

#include "devtools/admin/AdminPopup.h"
#include "devtools/admin/AdminScreenManager.h"
#include "devtools/admin/AdminWidgets.h"
#include "devtools/admin/LogConsoleView.h"
#include "devtools/admin/OverrideRowAuthoring.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "ui/ToggleButton.h"
#include "ui/UiAuthoring.h"

namespace Admin {
namespace {

using namespace Platform;
using namespace Core::UiAuthoring;
using namespace AdminWidgets;

constexpr int kSortingOrder = 90;  // over the screens and the tutorial pop-up
constexpr Vec2 kWindowSize{1000, 1560};
// Leaves 40 units on each side of the 1000 wide window when centred.
constexpr float kPageWidth = 920;
constexpr float kLine = 96;  // height of one control row of the information tab

using Handler = void (AdminScreenManager::*)();

// A button's click calls `handler` on the manager while it lives.
void Bind(Button& button, AdminScreenManager& admin, std::function<void(AdminScreenManager&)> handler) {
    // The listener holds a Ref and not a plain pointer, so a click after the manager is destroyed
    // does nothing. The handler is copied into the listener because it is called long after Bind
    // has returned.
    const Ref<AdminScreenManager> target(&admin);
    button.OnClick().AddListener([target, handler] {
        if (AdminScreenManager* a = target.Get()) handler(*a);
    });
}

// Lets a plain member function be bound directly; it is wrapped and passed to the overload above.
void Bind(Button& button, AdminScreenManager& admin, Handler handler) {
    Bind(button, admin, [handler](AdminScreenManager& a) { (a.*handler)(); });
}

// A control row of the information tab, `index` rows below its top.
Place RowPlace(int index, float width = kPageWidth) {
    // Rows are 80 high on a step of 96, which leaves 16 between them. Row 3 sits at -20 - 288 =
    // -308 from the top of the page.
    return {{0.5f, 1}, {0, -20 - kLine * static_cast<float>(index)}, {width, 80}};
}

// A text input and the button that applies it, side by side.
void InputAndButton(SceneObject& page, AdminScreenManager& admin, int index, const char* name, const std::string& hint,
                    const std::string& caption, void (AdminScreenManager::*apply)(const TextField&)) {
    SceneObject& row = Node(page, name, RowPlace(index));
    // The input takes 400 on the left and the button 500 on the right, leaving 20 between them in
    // a 920 wide row.
    TextField& field = Input(Node(row, "Input", {{0, 0.5f}, {0, 0}, {400, 80}}), hint);
    Button& button = LabelledButton(row, "Apply", {{1, 0.5f}, {0, 0}, {500, 80}}, kButton, caption, kTextSize);
    const Ref<TextField> input(&field);
    // Hands over the field itself, so `apply` sees the text as it is at the click and not as it
    // was when the screen was built. A destroyed field makes the click do nothing.
    Bind(button, admin, [input, apply](AdminScreenManager& a) {
        if (const TextField* f = input.Get()) (a.*apply)(*f);
    });
}

void BuildInfoTab(SceneObject& page, AdminScreenManager& admin) {
    admin._buildVersion = &Label(Node(page, "Version", RowPlace(0)), "", kTextSize, Color::White(), UiAlignment::MiddleLeft);
    admin._isReleaseText = &Label(Node(page, "IsRelease", RowPlace(1)), "", kTextSize, Color::White(), UiAlignment::MiddleLeft);
    SceneObject& cheats = Node(page, "Cheats", RowPlace(2));
    Bind(LabelledButton(cheats, "Win", {{0, 0.5f}, {0, 0}, {450, 80}}, kWin, "Win level", kTextSize), admin,
         &AdminScreenManager::OnWinButtonClicked);
    Bind(LabelledButton(cheats, "Fail", {{1, 0.5f}, {0, 0}, {450, 80}}, kFail, "Fail level", kTextSize), admin,
         &AdminScreenManager::OnFailButtonClicked);
    InputAndButton(page, admin, 3, "Level", "level", "Go to level", &AdminScreenManager::OverrideLevel);
    InputAndButton(page, admin, 4, "TimeScale", "time scale", "Set time scale", &AdminScreenManager::SetTimeScale);
    // One line per switch: the manager's field that receives the toggle, as a pointer to member,
    // and the method its click calls. A new switch needs only a new line in the table, as long as
    // the page has room for it.
    struct Row {
        const char* name;
        const char* label;
        Ref<Core::ToggleButton> AdminScreenManager::*toggle;
        Handler handler;
    };
    const Row rows[] = {
        {"Fps", "Frame rate readout", &AdminScreenManager::_fpsToggle, &AdminScreenManager::ToggleFps},
        {"Memory", "Memory readout", &AdminScreenManager::_memoryToggle, &AdminScreenManager::ToggleMemory},
        {"Shortcut", "Corner taps open this", &AdminScreenManager::_shortcutToggle, &AdminScreenManager::ToggleShortcut},
        {"AdminButton", "Floating button", &AdminScreenManager::_adminScreenVisibilityButtonToggle,
         &AdminScreenManager::ToggleAdminButtonVisibility},
    };
    // Rows 0 to 4 are taken by the controls above, so the switches fill rows 5 to 8, the last at
    // -20 - 768 = -788. Adding a control above means raising this start.
    int index = 5;
    for (const Row& row : rows) {
        const Switch s = LabelledSwitch(page, row.name, RowPlace(index++), row.label);
        admin.*row.toggle = s.toggle;
        Bind(*s.button, admin, row.handler);
    }
}

void BuildLogTab(SceneObject& page, AdminScreenManager& admin) {
    // The area carries the background, the mask and the view component, while the text sits on a
    // child with a margin of its own, so that the mask cuts the lines at the edge of the box.
    SceneObject& area = Stretched(page, "Console");
    area.Get<UiRect>()->SetOffsetMin({20, 20});
    area.Get<UiRect>()->SetOffsetMax({-20, -20});
    Box(area, Color{0, 0, 0, 0.5f}, true);
    area.AddComponent<RectMask>();  // the oldest lines leave at the top
    SceneObject& lines = Stretched(area, "Lines");
    lines.Get<UiRect>()->SetOffsetMin({12, 8});
    lines.Get<UiRect>()->SetOffsetMax({-12, -8});
    Text& text = Label(lines, "", 22, Color::White(), UiAlignment::LowerLeft);
    text.SetRichTextEnabled(false);  // log lines are shown as they were written
    text.SetWrap(true);              // a long line goes on below, the newest stays at the bottom
    auto& view = area.AddComponent<LogConsoleView>();
    view._text = &text;
    admin._logView = &view;
}

void BuildGameStatsTab(SceneObject& page, AdminScreenManager& admin) {
    SceneObject& viewport = Stretched(page, "Viewport");
    viewport.AddComponent<RectMask>();
    Box(viewport, Color{0, 0, 0, 0}, true);  // drags between the rows scroll the list
    // The height of 0 is only a start: the layout below fits it to the rows. Being anchored at the
    // top, the list grows downwards.
    SceneObject& content = Node(viewport, "Content", {{0.5f, 1}, {0, 0}, {OverrideRowAuthoring::kWidth, 0}});
    auto& layout = content.AddComponent<LayoutGroup>(LayoutAxis::Vertical);
    layout.SetPadding({0, 0, 20, 20});
    layout.SetSpacing(14);
    layout.SetChildAlignment(UiAlignment::UpperCenter);
    layout.SetFitToContent(true);
    auto& scroll = page.AddComponent<ScrollView>();
    scroll.SetViewport(viewport.Get<UiRect>());
    scroll.SetContent(content.Get<UiRect>());
    // Scrolls up and down only; the content is exactly one row wide.
    scroll.SetAxes(false, true);
    // No rows are made here. The manager receives the parent for them and the template to make
    // them from.
    admin._ScrollViewContent = &content;
    admin._overrideRowTemplate = OverrideRowAuthoring::Template();
}

void BuildTabs(SceneObject& window, AdminScreenManager& admin, const AdminScreenParts& parts) {
    SceneObject& pages = Stretched(window, "Pages");
    // The 250 at the top clears the title and the tab buttons, which start at 140 and are 90 high,
    // ending at 230.
    pages.Get<UiRect>()->SetOffsetMin({0, 20});
    pages.Get<UiRect>()->SetOffsetMax({0, -250});
    // Ties each tab's page and button image to the manager's fields and its button to the method
    // that shows it, so the loop below can wire all of them alike.
    struct Tab {
        const char* name;
        const char* caption;
        Ref<SceneObject> AdminScreenManager::*page;
        Ref<Image> AdminScreenManager::*button;
        Handler show;
    };
    const Tab tabs[] = {
        {"InfoTab", "Info", &AdminScreenManager::_infoTab, &AdminScreenManager::_infoButton, &AdminScreenManager::ShowInfoTab},
        {"LogTab", "Logs", &AdminScreenManager::_logTab, &AdminScreenManager::_logButton, &AdminScreenManager::ShowLogTab},
        {"CustomTab", "Game", &AdminScreenManager::_customTab, &AdminScreenManager::_customButton,
         &AdminScreenManager::ShowCustomTab},
        {"TweakableTab", "Tweaks", &AdminScreenManager::_tweakableTab, &AdminScreenManager::_tweakableButton,
         &AdminScreenManager::ShowTweakableTab},
        {"GameStatsTab", "Stats", &AdminScreenManager::_gameStatsTab, &AdminScreenManager::_gameStatsButton,
         &AdminScreenManager::ShowGameStatsTab},
    };
    constexpr float kTabWidth = 180;
    // Centres a row of exactly five buttons: with a step of 192 they stand at -384, -192, 0, 192
    // and 384. Another tab would need a different start and narrower buttons to stay inside the
    // 1000 wide window.
    float x = -2 * (kTabWidth + 12);
    for (const Tab& tab : tabs) {
        Button& button = LabelledButton(window, std::string(tab.name) + "Button", {{0.5f, 1}, {x, -140}, {kTabWidth, 90}},
                                        admin._unselectedTabColor, tab.caption, kTextSize);
        x += kTabWidth + 12;
        // The manager keeps the button's image, not the button. All of them start in the
        // unselected colour, as no tab is chosen during the build.
        admin.*tab.button = button.Object().Get<Image>();
        Bind(button, admin, tab.show);
        SceneObject& page = Stretched(pages, tab.name);
        admin.*tab.page = &page;
        // Every page starts hidden; showing one is left to the manager's show methods bound above.
        page.SetActive(false);
    }
    // These dereference fields that the loop has just filled, so they must stay after it. The
    // custom page is left empty here and is reached through CustomTabPage.
    BuildInfoTab(*admin._infoTab, admin);
    BuildLogTab(*admin._logTab, admin);
    BuildGameStatsTab(*admin._gameStatsTab, admin);
    // The list is made by the caller and is optional; without it the tweakables page stays empty.
    if (SceneObject* list = parts.tweakableList.Get()) {
        // Moves the existing list under the page instead of copying it, so references to it stay
        // good. The rectangle is then set anew to fill the page, with 20 units free on each side.
        list->Tf().SetParent(&admin._tweakableTab->Tf(), false);
        UiRect& rect = *list->Get<UiRect>();
        rect.Stretch();
        rect.SetOffsetMin({20, 0});
        rect.SetOffsetMax({-20, 0});
        // Active in itself from here on, so whether it shows depends on its page and the window
        // above it.
        list->SetActive(true);
    }
}

void BuildWindow(SceneObject& root, AdminScreenManager& admin, const AdminScreenParts& parts) {
    SceneObject& window = Node(root, "AdminWindow", {{0.5f, 0.5f}, {0, 0}, kWindowSize});
    Box(window, kPanel, true);
    admin._windowRect = window.Get<UiRect>();
    admin._adminWindowCanvasGroup = &window.AddComponent<UiGroup>();
    Label(Node(window, "Title", {{0.5f, 1}, {0, -20}, {600, 90}}), "Admin", 52);
    // Closing the window goes through ShowPopup, the manager's way back to the floating button.
    Bind(LabelledButton(window, "CloseButton", {{1, 1}, {-20, -20}, {110, 90}}, kFail, "X", 48), admin,
         &AdminScreenManager::ShowPopup);
    BuildTabs(window, admin, parts);
    // Hidden separately from the root, so activating the root does not by itself open the window.
    window.SetActive(false);
}

void BuildFloatingButton(SceneObject& root, AdminScreenManager& admin) {
    // Starts on the right edge, clear of the corner taps.
    SceneObject& button = Node(root, "AdminPopup", {{1, 0.5f}, {-65, 0}, {130, 130}});
    // AdminPopup treats the position as the button's centre and adds half its size to keep it on
    // screen, so the pivot has to be the centre. The offset of -65 is half of 130, which puts the
    // button's right side on the screen edge.
    button.Get<UiRect>()->SetPivot({0.5f, 0.5f});
    Box(button, kButton, true);
    Label(Node(button, "Caption", {{0.5f, 1}, {0, -10}, {130, 60}}), "ADM", 40);
    auto& counts = button.AddComponent<LogCountsView>();
    const struct {
        const char* name;
        float x;
        Color color;
        Ref<Text> LogCountsView::*text;
    } columns[] = {{"Infos", -42, Color::White(), &LogCountsView::_infoText},
                   {"Warnings", 0, {1, 0.85f, 0.3f, 1}, &LogCountsView::_warningText},
                   {"Errors", 42, {1, 0.45f, 0.4f, 1}, &LogCountsView::_errorText}};
    // Three columns of 42 centred at -42, 0 and 42 take 126 of the button's 130 units. Each starts
    // at "0" until the counts are refreshed.
    for (const auto& c : columns)
        counts.*c.text = &Label(Node(button, c.name, {{0.5f, 0}, {c.x, 10}, {42, 44}}), "0", 28, c.color);
    auto& popup = button.AddComponent<AdminPopup>();
    // The popup and the manager refer to each other: a click on the button goes to the manager,
    // which in turn holds the popup. Both links are in place before the tree is returned.
    popup._adminManager = &admin;
    popup._logPopup = &counts;
    admin._popupManager = &popup;
}

}  // namespace

AdminScreenManager& BuildAdminScreen(SceneObject& parent, const AdminScreenParts& parts) {
    SceneObject& root = SceneObject::Create("AdminScreen", &parent.Tf());
    root.SetLayer(Layers::NameToLayer("UI"));
    root.AddComponent<UiRect>();
    root.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    auto& admin = root.AddComponent<AdminScreenManager>();
    admin._readouts = parts.readouts;
    BuildWindow(root, admin, parts);
    BuildFloatingButton(root, admin);
    // Nothing of it shows before Init knows whether this is a development build.
    root.SetActive(false);
    return admin;
}

// Requires a manager whose screen has been built by BuildAdminScreen, since the page reference is
// dereferenced without a check.
SceneObject& CustomTabPage(AdminScreenManager& admin) { return *admin._customTab; }

}  // namespace Admin
