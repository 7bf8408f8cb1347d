#include "app/ShowOnLoad.h"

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
    _shown = true;
    Core::CoreUIManager* screens = core->UIManager.Get();
    Core::MenuStats* menu = screens ? screens->menuStats.Get() : nullptr;
    if (!menu) {
        Platform::Log::Error("--show " + _menu + ": the screens have no such menu");
        return;
    }
    menu->Show();
}

}  // namespace LawnCrew
