#pragma once
// The in-game developer panel: a window with five tabs (information and cheats, logs, the game's
// own tab, tweakables, gamestat overrides), opened by the floating button or by a secret sequence
// of four taps in the bottom corners. It wins or fails the level, jumps to a level, overrides any
// standard gamestat, sets the time scale and shows or hides the developer readouts. A release
// build has none of it: the panel stays inactive and no tap opens it.
#include <string>
#include <vector>

#include "data/EnumGamestatTypeStd.h"
#include "platform/math/Vec.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Template.h"
#include "ui/BaseAdminScreen.h"

namespace Platform {
class Image;
class LogConsole;
class SceneObject;
class Text;
class TextField;
class UiGroup;
class UiRect;
}  // namespace Platform

namespace Core {
class CoreData;
class DebugReadouts;
class ToggleButton;
}  // namespace Core

namespace Admin {

class AdminPopup;
class LogConsoleView;

class AdminScreenManager : public Core::BaseAdminScreen {
public:
    enum class TabType { AdminTab = 0, LogsTab = 1, CustomTab = 2, TweakableTab = 3, GameStatsTab = 4 };

    // ---- Authored ---------------------------------------------------------------------------
    // The frame-rate and memory readouts, through the switch that keeps them hidden in release.
    Platform::Ref<Core::DebugReadouts> _readouts;
    bool _allowPanelDisplay = true;
    bool _showAdminButton = false;
    bool _enableShortcut = true;
    float _maxTimeBetweenShortcutTaps = 1.0f;
    Platform::Ref<Platform::UiGroup> _adminWindowCanvasGroup;
    Platform::Ref<AdminPopup> _popupManager;
    Platform::Ref<Platform::SceneObject> _logTab;
    Platform::Ref<Platform::SceneObject> _infoTab;
    Platform::Ref<Platform::SceneObject> _customTab;
    Platform::Ref<Platform::SceneObject> _gameStatsTab;
    Platform::Ref<Platform::SceneObject> _tweakableTab;
    Platform::Ref<Platform::Image> _logButton;
    Platform::Ref<Platform::Image> _tweakableButton;
    Platform::Ref<Platform::Image> _infoButton;
    Platform::Ref<Platform::Image> _customButton;
    Platform::Ref<Platform::Image> _gameStatsButton;
    Platform::Color _selectedTabColor{0.95f, 0.75f, 0.2f, 1};
    Platform::Color _unselectedTabColor{0.35f, 0.4f, 0.45f, 1};
    Platform::Ref<Core::ToggleButton> _fpsToggle;
    Platform::Ref<Core::ToggleButton> _memoryToggle;
    Platform::Ref<Core::ToggleButton> _shortcutToggle;
    Platform::Ref<Core::ToggleButton> _adminScreenVisibilityButtonToggle;
    bool _fpsOn = true;
    bool _memoryOn = true;
    Platform::Ref<Platform::Text> _buildVersion;
    Platform::Ref<Platform::Text> _isReleaseText;
    // The engine's log console (its own when left empty) and the logs tab's view of it.
    Platform::LogConsole* _debugLogManager = nullptr;
    Platform::Ref<LogConsoleView> _logView;
    // Builds one override row (an OverrideRow component on its root).
    Platform::Template _overrideRowTemplate;
    Platform::Ref<Platform::SceneObject> _ScrollViewContent;
    // The window's area: touches on it, while open, are not the game's.
    Platform::Ref<Platform::UiRect> _windowRect;

    // ---- Set up -----------------------------------------------------------------------------
    void Init(Core::ICoreGame& coreGameManager) override;
    bool IsPanelOpen() const override { return _isPanelOpen; }

    // ---- Bound to the window's controls -----------------------------------------------------
    void ShowAdminWindow();
    void ShowPopup();
    void ShowInfoTab() { ShowTab(TabType::AdminTab); }
    void ShowLogTab() { ShowTab(TabType::LogsTab); }
    void ShowCustomTab() { ShowTab(TabType::CustomTab); }
    void ShowTweakableTab() { ShowTab(TabType::TweakableTab); }
    void ShowGameStatsTab() { ShowTab(TabType::GameStatsTab); }
    void ShowTab(TabType tab);
    void ToggleFps();
    void ToggleMemory();
    void ToggleShortcut();
    void ToggleAdminButtonVisibility();
    void OnWinButtonClicked();
    void FinishLevel() { OnWinButtonClicked(); }
    void OnFailButtonClicked();
    // Throws std::invalid_argument (the text is not a level number): nothing changes.
    void OverrideLevel(const Platform::TextField& levelValue);
    void OverrideGameStatValueLevel(const Platform::TextField& valueField, Core::EnumGamestatTypeStd enumStat);
    void SetTimeScale(const Platform::TextField& valueField);

    // ---- Read by tests and tools ------------------------------------------------------------
    TabType CurrentTab() const { return _currentTab; }
    bool IsShortcutOn() const { return _enableShortcut; }
    bool IsWaitingForFirstTap() const { return _firstShortcutTap; }
    int ShortcutTapIndex() const { return _shortcutTapIndex; }
    const std::vector<Platform::Vec2>& ShortcutTapPositions() const { return _shortcutTapPositions; }
    bool FpsOn() const { return _fpsOn; }
    bool MemoryOn() const { return _memoryOn; }
    bool ShowsAdminButton() const { return _showAdminButton; }
    int OverrideRowCount() const { return static_cast<int>(_overrideRows.size()); }

    // Texts, byte for byte.
    static constexpr const char* kVersionPrefix = "Version : ";
    static constexpr const char* kReleasePrefix = "Is release ? ";
    static constexpr const char* kOverridePrefix = "Override ";
    // How near a tap must land to a sequence point, in screen fractions on each axis.
    static constexpr float kShortcutTolerance = 0.1f;

protected:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void WatchShortcut();
    void StartShortcutOver();
    void ShowReadouts();
    void RefreshToggles();
    void CreateOverrideRows();
    void RegisterWithInput();

    Core::CoreData* coreData = nullptr;
    Core::ICoreGame* _coreGame = nullptr;
    bool _isPanelOpen = false;
    // Two taps near the bottom-left corner, then two near the bottom-right, from the bottom-left.
    std::vector<Platform::Vec2> _shortcutTapPositions{{0.1f, 0.1f}, {0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.1f}};
    float _lastTapTime = 0;
    bool _firstShortcutTap = true;
    int _shortcutTapIndex = 0;
    TabType _currentTab = TabType::AdminTab;
    std::vector<Platform::Ref<Platform::SceneObject>> _overrideRows;
};

}  // namespace Admin
