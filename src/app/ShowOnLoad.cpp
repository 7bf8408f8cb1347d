/*
 * Polls until the core game manager reports the game loaded, then makes a single attempt to open a
 * screen. The name "logs" opens the admin screen on its log tab, any other name opens the
 * MenuStats screen, and an empty name does nothing.
 */
#include "app/ShowOnLoad.h"

#include "devtools/admin/AdminScreenManager.h"
#include "frame/CoreGameManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "ui/CoreUIManager.h"
#include "ui/MenuStats.h"

namespace LawnCrew {

void ShowOnLoad::Update(Platform::Engine& engine) {
    if (_shown || _menu.empty()) return;
    Core::CoreGameManager* core = engine.FindFirst<Core::CoreGameManager>();
    if (!core || !core->HasGameLoaded()) return;
    // Set before the screens are looked up, so a missing screen is logged once and not again on
    // every later frame.
    _shown = true;
    Core::CoreUIManager* screens = core->UIManager.Get();
    if (_menu == "logs") {
        auto* admin = screens ? dynamic_cast<Admin::AdminScreenManager*>(screens->AdminPanel.Get()) : nullptr;
        if (!admin) {
            Platform::Log::Error("--show logs: the screens have no admin screen");
            return;
        }
        admin->ShowAdminWindow();
        admin->ShowLogTab();
        return;
    }
    Core::MenuStats* menu = screens ? screens->menuStats.Get() : nullptr;
    if (!menu) {
        Platform::Log::Error("--show " + _menu + ": the screens have no such menu");
        return;
    }
    menu->Show();
}

}  // namespace LawnCrew
