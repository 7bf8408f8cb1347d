/*
 * Builds the main scene that frame tests run in and records what comes out of it. The constructor
 * publishes the options, installs a preferences store and takes the network offline. Build then
 * creates the core object with its managers as children, plus the game object that answers to it,
 * and LoadToEnd steps the engine until start-up is done. Build must come before LoadToEnd, Data or
 * Stat, which all go through `core`. Events handed to the sender pass through an interceptor into
 * `recorded`, which the query methods read, while the recording game manager keeps its own lists.
 */
#include "frame/support/CoreSceneFixture.h"

#include <algorithm>

#include "data/SaveManager.h"
#include "devtools/TweakableManager.h"
#include "frame/Loader.h"
#include "frame/TimeManager.h"
#include "input/CurveManager.h"
#include "input/InputManager.h"
#include "platform/net/Network.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "presentation/CullingManager.h"
#include "presentation/SoundManager.h"
#include "presentation/SpecialEffectManager.h"
#include "presentation/TransitionManager.h"
#include "progression/QuestManager.h"
#include "progression/TutorialManager.h"
#include "publishing/analytics/Analytics.h"
#include "publishing/config/PublishingConfig.h"
#include "publishing/manager/EventManagerBehavior.h"
#include "publishing/monitors/FpsManagerBehavior.h"
#include "publishing/sender/GameEventSender.h"
#include "ui/CoreUIManager.h"

namespace Core::Testing {

using Platform::SceneObject;

Platform::Routine RecordingGameManager::coroutineLoadAtStart(CoreGameManager& gameCore_) {
    // Noted before the base routine is awaited, so this is the frame the load began in, not the
    // one it ended in.
    loadAtStartFrame = Platform::Time::frameCount();
    co_await BaseGameManager::coroutineLoadAtStart(gameCore_);
    // Runs only once the base routine has finished.
    if (setUpAdvancement) gameCore_.SetupAdvancementStrategy(ScriptsCore::Tools::AdvancementMetric::Progress, std::nullopt, 0);
}

Platform::Routine RecordingGameManager::ctrn_NewGame() {
    calls.push_back("ctrn_NewGame");
    if (onNewGame) onNewGame();
    if (showStartScreen) GameCore()->UIManager->ShowStartScreen();
    // The recorded call, the test's hook and the start screen all come before this wait, so the
    // routine ends on a later frame than they run in.
    co_await Platform::NextFrame();
}

namespace {
std::string Contact(const char* kind, const Platform::SceneObject& other, bool counted) {
    return std::string(kind) + " " + other.Name() + (counted ? " true" : " false");
}
}  // namespace

// The base answers first because its answer is part of the record, and it is passed on unchanged
// so that recording does not alter the result.
bool RecordingGameManager::OnFinalTriggerEnter(ColliderLink& l, Platform::Collider& o) {
    const bool counted = BaseGameManager::OnFinalTriggerEnter(l, o);
    contacts.push_back(Contact("enter", o.Object(), counted));
    return counted;
}

bool RecordingGameManager::OnFinalTriggerStay(ColliderLink& l, Platform::Collider& o) {
    const bool counted = BaseGameManager::OnFinalTriggerStay(l, o);
    contacts.push_back(Contact("stay", o.Object(), counted));
    return counted;
}

bool RecordingGameManager::OnFinalCollisionEnter(ColliderLink& l, const Platform::Collision& c) {
    const bool counted = BaseGameManager::OnFinalCollisionEnter(l, c);
    // Without a collider there is no object to name, so nothing is recorded, but the answer is
    // still returned.
    if (c.collider) contacts.push_back(Contact("collision", c.collider->Object(), counted));
    return counted;
}

NoneOnlyData::NoneOnlyData() {
    allInfosText.emplace_back();
    allSoundInfos.emplace_back();
    allVFXInfos.emplace_back();
    allTutorialPopups.emplace_back();
    allGameStats.emplace_back();
}

std::vector<InfoGamestat> StandardGamestats() {
    std::vector<InfoGamestat> table;
    // The cast relies on the enumeration running from 0 to its count without gaps; row i then
    // describes type i.
    for (int i = 0; i < EnumCount<EnumGamestatTypeStd>(); ++i) {
        InfoGamestat s{TypeOfGamestat(static_cast<EnumGamestatTypeStd>(i))};
        s.ValueDefault = static_cast<EnumGamestatTypeStd>(i) == EnumGamestatTypeStd::Level ? 1.0f : 0.0f;
        // Both current values start at 0 even for Level, whose default is 1, so the default has
        // not been applied to them yet.
        s.SetValueCurrentForced(0);
        s.SetValueCurrentPersistent(0);
        table.push_back(std::move(s));
    }
    return table;
}

// Construction leaves the save manager off and a forced language on; both are reversed before Init
// publishes the object.
Options& CoreSceneFixture::MakeOptions() {
    Options& o = SceneObject::Create("Options").AddComponent<Options>();
    o.isUseSaveManager = true;
    o.isForceLang = false;
    o.Init();
    return o;
}

// Keeps the kind and value of every event the sender is handed.
class CoreSceneFixture::EventRecorder : public ScriptsCore::Tools::Events::EventInterceptor {
public:
    explicit EventRecorder(std::vector<RecordedEvent>& out) : _out(out) {}
    void Intercept(ScriptsCore::Tools::Events::Event::Builder& builder) override {
        const ScriptsCore::Tools::Events::Event e = builder.Build();
        // The last argument turns parse exceptions off: text that is not JSON gives a discarded
        // value instead of throwing, and the raw text is kept beside it.
        _out.push_back({std::string(e.EventType()), std::string(e.Value()), nlohmann::json::parse(e.Value(), nullptr, false)});
    }

private:
    // Refers to the fixture's own list and does not own it.
    std::vector<RecordedEvent>& _out;
};

// The reference member has to be bound here, so MakeOptions runs before `prefs` becomes the
// current store and before the network goes offline.
CoreSceneFixture::CoreSceneFixture() : options(MakeOptions()) {
    Platform::Preferences::SetCurrent(&prefs);
    Platform::Network::SetOffline(true);
}

CoreSceneFixture::~CoreSceneFixture() {
    Platform::Network::SetOffline(false);
    // The `prefs` member is destroyed right after this body, so the global pointer to it has to be
    // cleared first.
    Platform::Preferences::SetCurrent(nullptr);
}

namespace {
// Creates a named child object under `parent` and adds a T to it, forwarding any further arguments
// to AddComponent.
template <class T, class... Args>
T& Manager(SceneObject& parent, const char* name, Args&&... args) {
    return SceneObject::Create(name, &parent.Tf()).AddComponent<T>(std::forward<Args>(args)...);
}
}  // namespace

void CoreSceneFixture::Build(const std::function<void(RecordingGameManager&, CoreData&)>& tune) {
    SceneObject& root = SceneObject::Create("CoreGameManager");
    core = &root.AddComponent<CoreGameManager>();
    CoreData& data = Manager<CoreData>(root, "CoreData");
    data.allInfosGamestat = StandardGamestats();
    for (int i = 0; i < EnumCount<EnumTextType>(); ++i) {
        InfoText t;
        t.TypeText = TypeOfText(static_cast<EnumTextType>(i));
        // Each text is unique and tells its type: type 3 reads "en3".
        t.allTextLocalised = {{Platform::SystemLanguage::English, "en" + std::to_string(i)}};
        data.allInfosText.push_back(t);
    }
    // One entry per sound reference, with no clips added; a test that needs audible sound has to
    // supply them.
    for (int i = 0; i < EnumCount<SoundRef>(); ++i) data.allSoundInfos.push_back({TypeOfSound(static_cast<SoundRef>(i), {})});
    for (int i = 0; i < EnumCount<EffectType>(); ++i) {
        SpecialEffectInfos fx;
        fx.TypeVFX = TypeOfVFX(static_cast<EffectType>(i), {});
        data.allSFXInfos.push_back(fx);
    }
    // The config sits on the data's own object rather than on a child.
    data.publishingConfig = &data.Object().AddComponent<ScriptsCore::Tools::PublishingConfig>();
    core->CoreData = &data;
    core->Loader = &Manager<Loader>(root, "Loader");
    core->SaveManager = &Manager<SaveManager>(root, "SaveManager");
    core->InputManager = &Manager<InputManager>(root, "InputManager");
    core->UIManager = &Manager<CoreUIManager>(root, "CoreUIManager");
    core->SoundManager = &Manager<SoundManager>(root, "SoundManager");
    core->EffectManager = &Manager<SpecialEffectManager>(root, "SpecialEffectManager");
    core->CurveManager = &Manager<CurveManager>(root, "CurveManager");
    core->TransitionManager = &Manager<TransitionManager>(root, "TransitionManager");
    core->TutoManager = &Manager<TutorialManager>(root, "TutorialManager");
    core->AnalyticsManager = &Manager<Analytics>(root, "Analytics");
    core->QuestManager = &Manager<QuestManager>(root, "QuestManager");
    core->CullingManager = &Manager<CullingManager>(root, "CullingManager");
    core->TimeManager = &Manager<TimeManager>(root, "TimeManager");
    core->TweakableManager = &Manager<TweakableManager>(root, "TweakableManager");
    core->_fpsManager = &Manager<FpsManagerBehavior>(root, "FpsManager");
    auto& sender = Manager<ScriptsCore::Tools::Events::GameEventSender>(root, "GameEventSender");
    // Attached before the event manager is created with this sender, so events sent through it are
    // recorded from the start.
    sender.AddInterceptor(std::make_shared<EventRecorder>(recorded));
    core->_eventManager = &Manager<ScriptsCore::Tools::Events::EventManagerBehavior>(root, "EventManager", &sender);

    // The game is a second root object, not a child of the core one; the two are tied by the
    // pointer set below.
    SceneObject& gameRoot = SceneObject::Create("GameManager");
    game = &gameRoot.AddComponent<RecordingGameManager>();
    game->data = &Manager<NoneOnlyData>(gameRoot, "AllData");
    game->ui = &Manager<TestUIManager>(gameRoot, "UIManager");
    game->camera = &Manager<TestCameraManager>(gameRoot, "Camera");
    core->GameManagerSpecific = game;
    // Comes last, when the managers and the game are in place, so `tune` can reach or replace
    // them. Build itself steps no frame.
    if (tune) tune(*game, data);
}

void CoreSceneFixture::LoadToEnd(int maxFrames) {
    // The check comes before the step, so a scene that is already loaded costs no frame.
    for (int i = 0; i < maxFrames && !core->HasGameLoaded(); ++i) engine.Step();
    // A failed ASSERT returns from this helper only; the calling code goes on running.
    ASSERT_TRUE(core->HasGameLoaded()) << "load-at-start did not finish in " << maxFrames << " frames";
}

std::vector<std::string> CoreSceneFixture::Events() const {
    std::vector<std::string> types;
    // The filter applies to this list alone: CountEvents and LastValueOf still see the two kinds
    // left out here.
    for (const RecordedEvent& e : recorded)
        if (e.type != "app_ids" && e.type != "advertising_id") types.push_back(e.type);
    return types;
}

int CoreSceneFixture::CountEvents(const std::string& type) const {
    return static_cast<int>(
        std::count_if(recorded.begin(), recorded.end(), [&](const RecordedEvent& e) { return e.type == type; }));
}

int CoreSceneFixture::CountEvents(const std::string& type, const std::string& key, const nlohmann::json& value) const {
    return static_cast<int>(std::count_if(recorded.begin(), recorded.end(), [&](const RecordedEvent& e) {
        // The order of the tests matters: reading a missing key from a const json object is
        // undefined, so the object and key checks must come first. They also drop discarded
        // values.
        return e.type == type && e.value.is_object() && e.value.contains(key) && e.value[key] == value;
    }));
}

const nlohmann::json& CoreSceneFixture::LastValueOf(const std::string& type) const {
    // Static because it is returned by reference; a kind that was never sent gives this null
    // value.
    static const nlohmann::json none;
    // Searches from the back to find the latest event. The result refers into `recorded`, so it
    // may dangle once another event makes the vector grow; copy it to keep it across frames.
    for (auto it = recorded.rbegin(); it != recorded.rend(); ++it)
        if (it->type == type) return it->value;
    return none;
}

}  // namespace Core::Testing
