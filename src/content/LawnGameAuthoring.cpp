/*
 * Builds the lawn game's objects under one root and wires the managers to each other and to the
 * templates, HUD and camera. FromAssets gathers levels and player data; BuildLawnGame takes that
 * content and sets up the interface first, then the levels and shop, the crew, and at last the
 * camera rig, which needs the crew's target group. Without a HUD, hidden placeholders take the
 * place of the shop panel, next level button and bubble, so those references are set either way.
 * The core is given the game only once it is wired.
 */
#include "content/LawnGameAuthoring.h"

#include "content/CameraRigAuthoring.h"
#include "content/GameHudAuthoring.h"
#include "content/GameTemplates.h"
#include "content/HudLooks.h"
#include "content/JoystickAuthoring.h"
#include "content/LevelTemplates.h"
#include "content/ShopPanelAuthoring.h"
#include "content/WorldLookAuthoring.h"
#include "frame/CoreGameManager.h"
#include "game/AllData.h"
#include "game/Bubblemanager.h"
#include "game/Character.h"
#include "game/GameCurveManager.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/MyCamera.h"
#include "game/PlayerData.h"
#include "game/PlayerDataFile.h"
#include "game/PlayerStatsManager.h"
#include "game/ShopManager.h"
#include "game/UIManager.h"
#include "game/World.h"
#include "game/level/LevelNavigation.h"
#include "input/VirtualJoystick.h"
#include "platform/graphics/SpriteArt.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavSurface.h"
#include "platform/rig/FollowOffset.h"
#include "platform/rig/TargetGroup.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "ui/CoreScreensAuthoring.h"
#include "ui/RevealAfter.h"
#include "ui/UiAuthoring.h"
#include "utils/AssetsDirectory.h"

namespace Content {

using Platform::SceneObject;

namespace {

// Gives each manager a child object of its own, which owns the component; callers keep only
// references or pointers to it.
template <class T>
T& Manager(SceneObject& parent, const char* name) {
    return SceneObject::Create(name, &parent.Tf()).AddComponent<T>();
}

// Far enough behind and above the crew that a portrait screen holds a small lawn whole and a good
// part of a large one around the mower.
CustomGame::CameraRigLayout PlayFraming() {
    CustomGame::CameraRigLayout layout;
    layout.followOffset = {0, 17, -12};
    return layout;
}

// An empty, inactive object for a reference that has no HUD part to point at: switching it on or
// off is harmless and shows nothing.
SceneObject& Hidden(const char* name, SceneObject& parent) {
    SceneObject& o = SceneObject::Create(name, &parent.Tf());
    o.SetActive(false);
    return o;
}

// The full-load bubble, inactive, on the HUD; the bubble manager keeps it over the main mover's head.
SceneObject& BuildFullLoadBubble(SceneObject& hudRoot) {
    SceneObject& bubble = Core::UiAuthoring::Node(hudRoot, "Bubble", {{0.5f, 0.5f}, {0, 0}, {150, 150}});
    Core::UiAuthoring::Box(bubble, Platform::Color::White()).SetSprite(std::string(Platform::SpriteArt::kBubble));
    // In the round part, above the tail.
    SceneObject& text = Core::UiAuthoring::Node(bubble, "Label", {{0.5f, 0.56f}, {0, 0}, {130, 60}});
    Core::UiAuthoring::Label(text, "FULL", 38, Core::UiAuthoring::kClose);
    bubble.SetActive(false);
    return bubble;
}

}  // namespace

std::shared_ptr<CustomGame::PlayerData> LawnGameContent::DefaultPlayerData(const std::filesystem::path& assets) {
    // The result holds either the tables or an error text. The text is logged, and the caller gets
    // usable data in both cases, never null.
    auto read = CustomGame::PlayerDataFile::Load(Core::AssetsDirectory::Resolve(assets) / CustomGame::PlayerDataFile::kAsset);
    if (auto* data = std::get_if<CustomGame::PlayerData>(&read))
        return std::make_shared<CustomGame::PlayerData>(std::move(*data));
    // Broken tables: the game still runs, at the starting level of each kind, with nothing to buy.
    Platform::Log::Error(std::get<std::string>(read));
    // One entry in each table gives every kind a starting level but no next one.
    auto data = std::make_shared<CustomGame::PlayerData>();
    data->SpeedUpgradables = {{0, 1.0f}};
    data->WorkerUpgradables = {{0, 1}};
    data->CoinUpgradables = {{0, 1}};
    return data;
}

// The two blade templates are made once and passed to the level loader, so the levels share them.
// Fields not set here, such as the crew's initial pods, keep their defaults.
LawnGameContent LawnGameContent::FromAssets(const std::filesystem::path& assets) {
    LawnGameContent content;
    GrassBlades blades;
    blades.ordinary = GameTemplates::Blade(false);
    blades.alternatives = {GameTemplates::Blade(true)};
    content.levels = LevelTemplates::FromFolder(assets / "levels", blades);
    content.playerData = DefaultPlayerData(assets);
    return content;
}

// The screens may be null, and so may the HUD root inside them, so the two are tested separately
// below.
CustomGame::GameManager& BuildLawnGame(Core::CoreGameManager& core, const LawnGameContent& content,
                                       const Core::CoreScreens* screens) {
    SceneObject& root = SceneObject::Create("GameManager");
    auto& game = root.AddComponent<CustomGame::GameManager>();
    game.allDatas = &Manager<CustomGame::AllData>(root, "AllData");
    game.world = &Manager<CustomGame::World>(root, "World");
    game.curveManager = &Manager<CustomGame::CurveManager>(root, "CurveManager");
    // Content put together by hand may leave the player data out; it is then read from the default
    // assets folder.
    game.playerData = content.playerData ? content.playerData : LawnGameContent::DefaultPlayerData();

    auto& ui = Manager<CustomGame::UIManager>(root, "UIManager");
    Platform::SceneObject* hud = screens ? screens->hudRoot.Get() : nullptr;
    ui.shopHolder = hud ? &BuildShopPanel(*hud) : &Hidden("ShopHolder", ui.Object());
    if (screens) {
        ui.coinFxHolder = screens->effectsRoot;
        // Coins fly to the counter's object; without a counter the target stays as the UI manager
        // had it.
        if (Platform::UiRect* counter = screens->coinCounter.Get()) ui.coinFxTargetPos = &counter->Object();
    }
    ui.nextLevelButton = hud ? &BuildNextLevelButton(*hud, game) : &Hidden("NextLevelButton", ui.Object());
    // A HUD exists only if there are screens, so testing the HUD also covers the dereference of
    // screens.
    if (hud) BuildGameHud(ui, *hud, *screens);
    game.uiManager = &ui;

    // Walkable: the ground, the stairs and walls of the level, and the masked patches.
    CustomGame::LevelNavigation::Configure(Manager<Platform::NavSurface>(root, "NavMesh"));

    auto& levels = Manager<CustomGame::LevelManager>(root, "LevelManager");
    // Levels get a holder of their own below the manager, apart from the manager's own object.
    levels.levelHolder = &SceneObject::Create("LevelHolder", &levels.Object().Tf());
    levels.Levels = content.levels;
    auto& shop = Manager<CustomGame::ShopManager>(root, "ShopArea");
    levels.shopArea = &shop.Object();
    // The mark takes its size from the manager's radius, so a different radius has to be set
    // before this call.
    MarkShopArea(shop.Object(), shop.areaRadius);
    game.levelManager = &levels;
    game.shopManager = &shop;

    Manager<CustomGame::PlayerStatsManager>(root, "PlayerStatsManager");
    auto& bubble = Manager<CustomGame::Bubblemanager>(root, "Bubblemanager");
    // Kept inactive in both cases until something shows it.
    bubble.bubble = hud ? &BuildFullLoadBubble(*hud) : &Hidden("Bubble", bubble.Object());
    bubble.offset = {0, 0.4f, 0};

    auto& crew = Manager<CustomGame::Character>(root, "Character");
    // One look serves both templates, so main mover and workers get the same speeds and cutting
    // radius; the worker's body alone is scaled down.
    MoverLook look;
    crew.CharacterMainPrefab = GameTemplates::Mover(true, look);
    crew.CharacterPrefab = GameTemplates::Mover(false, look);
    crew.CharacterHolder = &SceneObject::Create("Crew", &root.Tf());
    // The crosshair is instantiated right away, as there is one for the whole crew, whereas the
    // mover templates above are only stored for the crew to use.
    crew.crossHairTransform = &Platform::Instantiate(GameTemplates::Crosshair(), &root.Tf());
    crew.initialPods = content.initialPods;
    crew.podsPerVillager = content.podsPerVillager;
    crew.crossHairSpeed = content.crossHairSpeed;
    // The crew holds this object's TargetGroup component and the camera rig below is given the
    // object itself, so whatever the crew puts in the group is what the rig frames. It must exist
    // before both.
    SceneObject& group = SceneObject::Create("CameraTargetGroup", &root.Tf());
    crew.cameraTargetGroup = &group.AddComponent<Platform::TargetGroup>();
    // Parented to the game's root rather than the HUD, so that the game can be steered without
    // screens too.
    crew.Joystick = &Core::Controller::BuildJoystick(&root.Tf());
    RoundJoystick(*crew.Joystick);
    game.character = &crew;

    const CustomGame::CameraRigLayout framing = PlayFraming();
    game.cam = &CustomGame::BuildCameraRig(&root.Tf(), group, framing);
    // The end screen's button covers the lower lawn while the camera pulls back: it waits for the blend.
    if (screens)
        if (Core::RevealAfter* reveal = screens->continueReveal.Get()) reveal->delaySeconds = framing.blendSeconds;
    BuildWorldLook(root);
    // Comes last, so that the core never holds a game whose managers are still unset.
    core.GameManagerSpecific = &game;
    return game;
}

}  // namespace Content
