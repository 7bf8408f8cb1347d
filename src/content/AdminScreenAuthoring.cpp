/*
 * Builds the admin screen from the developer tools, adds the lawn game's page to it and hands it
 * to the core screen controller. The controller must already exist, since its place in the scene
 * decides where the admin screen goes.
 */
#include "content/AdminScreenAuthoring.h"

#include "content/DevToolsAuthoring.h"
#include "data/InfoGamestat.h"
#include "devtools/admin/AdminScreenAuthoring.h"
#include "devtools/admin/AdminScreenManager.h"
#include "devtools/admin/AdminWidgets.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/CoreUIManager.h"
#include "ui/UiAuthoring.h"
#include "utils/ICoreGame.h"

namespace Content {
namespace {

using namespace Core::UiAuthoring;

// Used for both the button's label and the amount added, so the two cannot drift apart.
constexpr int kCoinGift = 1000;

// The lawn game's tab: coins to try the shop's upgrades with.
void BuildLawnTab(Platform::SceneObject& page) {
    Label(Node(page, "Title", {{0.5f, 1}, {0, -20}, {920, 80}}), "Lawn Crew", Admin::AdminWidgets::kTextSize);
    Platform::Button& coins = LabelledButton(page, "AddCoins", {{0.5f, 1}, {0, -120}, {600, 90}}, Admin::AdminWidgets::kButton,
                                             "+" + std::to_string(kCoinGift) + " coins", Admin::AdminWidgets::kTextSize);
    coins.OnClick().AddListener(
        [] { Core::InfoGamestat::AddToValuePersistent(Core::EnumGamestatTypeStd::SoftCurrency, static_cast<float>(kCoinGift)); });
}

}  // namespace

Admin::AdminScreenManager& AuthorAdminScreen(Core::ICoreGame& core, const DevTools& tools) {
    Core::CoreUIManager& screens = *core.UIManager;
    // The admin screen becomes a sibling of the core screens under their parent; when they are at
    // the top of the scene it goes under the screens' own object instead.
    Platform::Transform* root = screens.Object().Tf().Parent();
    Platform::SceneObject& parent = root ? root->Object() : screens.Object();
    Admin::AdminScreenManager& admin = Admin::BuildAdminScreen(parent, {tools.readouts, tools.tweakableList});
    BuildLawnTab(Admin::CustomTabPage(admin));
    // ShowOnLoad finds the admin screen through this field.
    screens.AdminPanel = &admin;
    return admin;
}

}  // namespace Content
