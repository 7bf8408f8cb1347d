#pragma once
// The main scene's admin screen: built over every screen with the developer tools handed back by
// AuthorDevTools, held by the core screen controller, with the lawn game's own tab.
namespace Admin {
class AdminScreenManager;
}  // namespace Admin

namespace Core {
class ICoreGame;
}  // namespace Core

namespace Content {

struct DevTools;

// `core.UIManager` must be set: it holds the screen and initialises it while loading.
Admin::AdminScreenManager& AuthorAdminScreen(Core::ICoreGame& core, const DevTools& tools);

}  // namespace Content
