#pragma once
// Builds the admin screen on a canvas of its own over every other: the window (a title, a close
// button, a bar of five tab buttons and their pages) and the floating button with its log counts.
// It is built closed and inactive; the manager's Init shows what a development build shows.
#include "platform/scene/Handle.h"

namespace Platform {
class SceneObject;
}  // namespace Platform

namespace Core {
class DebugReadouts;
}  // namespace Core

namespace Admin {

class AdminScreenManager;

struct AdminScreenParts {
    Platform::Ref<Core::DebugReadouts> readouts;
    // Moved into the tweakables tab.
    Platform::Ref<Platform::SceneObject> tweakableList;
};

AdminScreenManager& BuildAdminScreen(Platform::SceneObject& parent, const AdminScreenParts& parts);

// The page the game fills with its own controls.
Platform::SceneObject& CustomTabPage(AdminScreenManager& admin);

}  // namespace Admin
