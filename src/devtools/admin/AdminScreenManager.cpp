/*
 * Init settles what the panel may show, fills its texts and rows, and gives the input manager what
 * it needs to tell touches on the panel from the game's. From then on the window's controls call
 * the public methods, while OnFrame and OnLateFrame watch the tap sequence and refresh the log
 * views. ShowAdminWindow and ShowPopup are the two ends of one switch and keep _isPanelOpen, the
 * window's group and the floating button in step. The bool flags hold the state and the toggles
 * are redrawn from them. Init has to come first, since it stores the game pointer and finds the
 * console.
 */
#include "devtools/admin/AdminScreenManager.h"

#include <cmath>
#include <stdexcept>

#include "data/CoreData.h"
#include "data/InfoGamestat.h"
#include "devtools/DebugReadouts.h"
#include "devtools/TweakableValues.h"
#include "devtools/admin/AdminPopup.h"
#include "devtools/admin/LogConsoleView.h"
#include "devtools/admin/OverrideRow.h"
#include "input/InputManager.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/OutsideServices.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiGroup.h"
#include "ui/ToggleButton.h"
#include "utils/EnumInfo.h"
#include "utils/ICoreGame.h"

namespace Admin {
namespace {

using Core::EnumGamestatTypeStd;

// State is written before InitToggle so that the toggle sets itself up from the new value. An
// empty handle is skipped.
void SetToggle(const Platform::Ref<Core::ToggleButton>& toggle, bool state) {
    if (Core::ToggleButton* t = toggle.Get()) {
        t->State = state;
        t->InitToggle();
    }
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (Platform::Text* t = text.Get()) t->SetText(value);
}

// A number, or 0 when the text is none.
template <class T, class Parse>
T OrZero(const std::string& text, Parse parse) {
    // The catch takes whatever derives from std::exception, so a malformed number and one out of
    // range both end as 0 if the parser reports them that way.
    try {
        return parse(text);
    } catch (const std::exception&) {
        return 0;
    }
}

float Now() { return static_cast<float>(Platform::Time::time()); }

}  // namespace

// The order matters: _allowPanelDisplay must be final before the object's activity, the shortcut
// and the console start are derived from it, and the readout flags must be final before
// ShowReadouts passes them on. In a release build the object goes inactive and the shortcut off,
// yet the rest of the setup still runs.
void AdminScreenManager::Init(Core::ICoreGame& coreGameManager) {
    _coreGame = &coreGameManager;
    coreData = coreGameManager.CoreData.Get();
    _isPanelOpen = false;
    // A release build has no developer panel at all.
    if (coreGameManager.GameOptions().isRelease) _allowPanelDisplay = false;
    Object().SetActive(_allowPanelDisplay);
    // Replaces the authored _enableShortcut: wherever the panel is allowed, the shortcut starts
    // on.
    _enableShortcut = _allowPanelDisplay;
    // A console assigned beforehand is kept; the engine's own is fetched only for a null pointer.
    if (!_debugLogManager) _debugLogManager = &Platform::OutsideServices::Of(Platform::Engine::Current()).Console();
    if (_allowPanelDisplay) _debugLogManager->Initialize();
    StartShortcutOver();

    AdminPopup* popup = _popupManager.Get();
    if (popup) popup->Init();
    SetToggle(_adminScreenVisibilityButtonToggle, _showAdminButton);
    SetToggle(_shortcutToggle, _enableShortcut);
    if (_showAdminButton) {
        ShowPopup();
    } else {
        if (popup) popup->Hide();
        // _enableShortcut still equals _allowPanelDisplay here, so without a floating button the
        // readouts keep their authored state where the panel is allowed and start off where it is
        // not.
        if (!_enableShortcut) {
            _fpsOn = false;
            _memoryOn = false;
        }
    }
    ShowReadouts();

    SetText(_buildVersion, kVersionPrefix + std::to_string(coreGameManager.GameOptions().SaveVersion));
    SetText(_isReleaseText, std::string(kReleasePrefix) + (coreGameManager.GameOptions().isRelease ? "Yes" : "No"));
    RefreshToggles();
    CreateOverrideRows();
    RegisterWithInput();
}

// Leaves the input manager two questions it can ask at any moment, plus the window's rectangle.
// Without a game or an input manager nothing is registered.
void AdminScreenManager::RegisterWithInput() {
    Core::InputManager* input = _coreGame ? _coreGame->InputManager.Get() : nullptr;
    if (!input) return;
    const Platform::Ref<AdminScreenManager> self(this);
    // The callback keeps a handle, not a bare this, and looks it up on each call: once the handle
    // is empty the answer is simply false.
    input->isAdminPanelOpen = [self] {
        const AdminScreenManager* me = self.Get();
        return me && me->IsPanelOpen();
    };
    input->AdminPanelRect = _windowRect;
    input->isOnAdminButton = [self](Platform::Vec2 screen) {
        const AdminScreenManager* me = self.Get();
        const AdminPopup* button = me ? me->_popupManager.Get() : nullptr;
        return button && button->IsShown() && button->Contains(screen);
    };
}

// Makes one row per named gamestat. The check for existing rows keeps a second Init from adding
// them twice, and without a content object or a template no rows are made.
void AdminScreenManager::CreateOverrideRows() {
    Platform::SceneObject* content = _ScrollViewContent.Get();
    if (!content || !_overrideRowTemplate.IsSet() || !_overrideRows.empty()) return;
    const auto& names = Core::EnumInfo<EnumGamestatTypeStd>::names;
    const Platform::Ref<AdminScreenManager> self(this);
    // Entry 0 of the names is left out. The index doubles as the enum value further down, so the
    // names must stay in the order of the enum's values.
    for (size_t kind = 1; kind < names.size(); ++kind) {
        Platform::SceneObject& made = Platform::Instantiate(_overrideRowTemplate, &content->Tf());
        OverrideRow* row = made.Get<OverrideRow>();
        if (!row)
            throw std::logic_error("[AdminScreenManager] the override row template " + _overrideRowTemplate.Name() +
                                   " holds no OverrideRow");
        const std::string caption = kOverridePrefix + std::string(names[kind]);
        made.SetName(caption);
        SetText(row->caption, caption);
        const auto stat = static_cast<EnumGamestatTypeStd>(kind);
        // The listener captures this row's own field and stat by value, and reads the text when
        // the button is pressed, not now.
        const Platform::Ref<Platform::TextField> field = row->valueField;
        if (Platform::Button* button = row->button.Get())
            button->OnClick().AddListener([self, field, stat] {
                AdminScreenManager* me = self.Get();
                const Platform::TextField* input = field.Get();
                if (me && input) me->OverrideGameStatValueLevel(*input, stat);
            });
        _overrideRows.emplace_back(&made);
    }
}

// Opens the window and hides the floating button. The group's object is activated again because
// ShowPopup switches it off, and each opening starts on the information tab, whichever was last in
// use.
void AdminScreenManager::ShowAdminWindow() {
    _isPanelOpen = true;
    if (Platform::UiGroup* group = _adminWindowCanvasGroup.Get()) {
        group->Object().SetActive(true);
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    if (AdminPopup* popup = _popupManager.Get()) popup->Hide();
    ShowInfoTab();
}

// Closes the window, and is also how Init brings up the floating button. The button returns only
// if _showAdminButton is set, so a window opened by the tap sequence can close without leaving one
// behind.
void AdminScreenManager::ShowPopup() {
    _isPanelOpen = false;
    if (Platform::UiGroup* group = _adminWindowCanvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        // Closed, nothing of it is laid out or refreshed: the tweakable rows and the log text wait.
        group->Object().SetActive(false);
    }
    if (AdminPopup* popup = _popupManager.Get(); popup && _showAdminButton) popup->Show();
}

void AdminScreenManager::ShowTab(TabType tab) {
    struct Pair {
        TabType tab;
        Platform::Ref<Platform::SceneObject> page;
        Platform::Ref<Platform::Image> button;
    };
    const Pair pairs[] = {{TabType::AdminTab, _infoTab, _infoButton},
                          {TabType::LogsTab, _logTab, _logButton},
                          {TabType::CustomTab, _customTab, _customButton},
                          {TabType::TweakableTab, _tweakableTab, _tweakableButton},
                          {TabType::GameStatsTab, _gameStatsTab, _gameStatsButton}};
    // Checked before anything is touched: a value outside the five would otherwise hide every page
    // and leave none selected. Such a value leaves the tab as it was.
    bool known = false;
    for (const Pair& p : pairs) known = known || p.tab == tab;
    if (!known) return;
    for (const Pair& p : pairs) {
        if (Platform::SceneObject* page = p.page.Get()) page->SetActive(p.tab == tab);
        if (Platform::Image* button = p.button.Get()) button->SetColor(p.tab == tab ? _selectedTabColor : _unselectedTabColor);
    }
    _currentTab = tab;
}

// Passes both flags to the toggles and to the readouts together, so the switches and what is on
// screen cannot drift apart. ToggleFps and ToggleMemory flip their flag and then come here.
void AdminScreenManager::ShowReadouts() {
    SetToggle(_fpsToggle, _fpsOn);
    SetToggle(_memoryToggle, _memoryOn);
    if (Core::DebugReadouts* readouts = _readouts.Get()) {
        readouts->ShowFps(_fpsOn);
        readouts->ShowMemory(_memoryOn);
    }
}

void AdminScreenManager::RefreshToggles() {
    for (const Platform::Ref<Core::ToggleButton>* toggle :
         {&_fpsToggle, &_memoryToggle, &_shortcutToggle, &_adminScreenVisibilityButtonToggle})
        if (Core::ToggleButton* t = toggle->Get()) t->InitToggle();
}

void AdminScreenManager::ToggleFps() {
    _fpsOn = !_fpsOn;
    ShowReadouts();
}

void AdminScreenManager::ToggleMemory() {
    _memoryOn = !_memoryOn;
    ShowReadouts();
}

void AdminScreenManager::ToggleShortcut() {
    _enableShortcut = !_enableShortcut;
    SetToggle(_shortcutToggle, _enableShortcut);
    // Drops a half-entered sequence, so switching the shortcut off and on again cannot resume it
    // midway.
    StartShortcutOver();
}

void AdminScreenManager::ToggleAdminButtonVisibility() {
    const bool wasShown = _showAdminButton;
    _showAdminButton = !_showAdminButton;
    SetToggle(_adminScreenVisibilityButtonToggle, _showAdminButton);
    AdminPopup* popup = _popupManager.Get();
    if (!popup) return;
    // Hide runs while the pop-up's object is still active. In the other direction only the object
    // is activated here; ShowPopup is what calls Show when the window closes.
    if (wasShown) popup->Hide();
    popup->Object().SetActive(_showAdminButton);
}

void AdminScreenManager::OnWinButtonClicked() {
    if (_coreGame) _coreGame->CompletedLevel(_coreGame->RealLevel());
}

void AdminScreenManager::OnFailButtonClicked() {
    if (_coreGame) _coreGame->FailedLevel();
}

void AdminScreenManager::OverrideLevel(const Platform::TextField& levelValue) {
    // Not wrapped in OrZero: the exception leaves before the stat is written or a new game starts,
    // so a mistyped level changes nothing.
    const int level = Core::TweakableValues::ParseInt(levelValue.GetText());
    Core::InfoGamestat::SetNewValuePersistent(EnumGamestatTypeStd::Level, level);
    if (_coreGame) _coreGame->OnNewGame();
}

// Called by the override rows. Unlike OverrideLevel, text that does not parse is stored as 0. The
// value is written before OnNewGame, so the new game starts with the level already changed; other
// stats do not restart the game.
void AdminScreenManager::OverrideGameStatValueLevel(const Platform::TextField& valueField, EnumGamestatTypeStd enumStat) {
    const int value = OrZero<int>(valueField.GetText(), Core::TweakableValues::ParseInt);
    Core::InfoGamestat::SetNewValuePersistent(enumStat, value);
    if (enumStat == EnumGamestatTypeStd::Level && _coreGame) _coreGame->OnNewGame();
}

// Text that does not parse sets the scale to 0.
void AdminScreenManager::SetTimeScale(const Platform::TextField& valueField) {
    Platform::Time::SetScale(OrZero<float>(valueField.GetText(), Core::TweakableValues::ParseFloat));
}

void AdminScreenManager::StartShortcutOver() {
    _firstShortcutTap = true;
    _shortcutTapIndex = 0;
}

void AdminScreenManager::OnFrame() {
    if (_enableShortcut) WatchShortcut();
}

// A small state machine: _firstShortcutTap means nothing is entered yet, otherwise
// _shortcutTapIndex is the position expected next and _lastTapTime the moment of the last good
// tap. The time limit runs between neighbouring taps, not over the whole sequence.
void AdminScreenManager::WatchShortcut() {
    const float now = Now();
    if (Platform::Input::GetButtonDown()) {
        const Platform::Application& app = Platform::Application::Current();
        const Platform::Vec2 at = Platform::Input::PressPosition();
        // Fractions make the test independent of resolution: on a 1000 by 2000 screen a press at
        // (150, 300) becomes (0.15, 0.15), which is 0.05 from (0.1, 0.1) on both axes and counts.
        const Platform::Vec2 fraction{at.x / static_cast<float>(app.screenWidth()),
                                      at.y / static_cast<float>(app.screenHeight())};
        auto near = [&](Platform::Vec2 point) {
            return std::fabs(fraction.x - point.x) <= kShortcutTolerance && std::fabs(fraction.y - point.y) <= kShortcutTolerance;
        };
        if (_firstShortcutTap) {
            if (near(_shortcutTapPositions.front())) {
                _firstShortcutTap = false;
                _shortcutTapIndex = 1;
                _lastTapTime = now;
            }
        } else if (now - _lastTapTime <= _maxTimeBetweenShortcutTaps) {
            // The index is 1 to 3 here, since the first tap sets it to 1 and reaching 4 starts
            // over in the same call, so the lookup stays inside the four positions.
            if (near(_shortcutTapPositions[static_cast<size_t>(_shortcutTapIndex)])) {
                ++_shortcutTapIndex;
                _lastTapTime = now;
            } else {
                // A wrong tap only starts over: it is not taken as a new first tap.
                StartShortcutOver();
            }
        }
        if (_shortcutTapIndex == static_cast<int>(_shortcutTapPositions.size())) {
            ShowAdminWindow();
            StartShortcutOver();
        }
    }
    // Runs on frames without a press too. A tap that comes too late matches neither branch above
    // and is dropped here: with a limit of 1 second, one after 1.2 seconds resets the sequence and
    // does not count as a new first tap.
    if (!_firstShortcutTap && now - _lastTapTime >= _maxTimeBetweenShortcutTaps) StartShortcutOver();
}

void AdminScreenManager::OnLateFrame() {
    if (!_allowPanelDisplay || !_debugLogManager) return;
    // The console is updated before either view reads it, and also while both are hidden.
    _debugLogManager->LateUpdate();
    if (_isPanelOpen)
        if (LogConsoleView* view = _logView.Get()) view->Refresh(*_debugLogManager);
    if (AdminPopup* popup = _popupManager.Get(); popup && popup->IsShown()) popup->RefreshLogCounts(*_debugLogManager);
}

}  // namespace Admin
