/*
 * Builds the run's JSON report from the frame timings, the engine and the game's singletons as
 * they stand at the call. A singleton, or what hangs from it, may be absent, so the lookups are
 * tested step by step and a missing value is written as null under its usual key: readers find the
 * same top-level keys after a short run as after a full one. Keys are written in the order they
 * are added, so moving statements reorders the report. AddDrawCalls adds to a report already
 * built, because its figures come from the frame loop rather than the engine.
 */
#include "app/RunReport.h"

#include "data/CoreData.h"
#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "game/PlayerData.h"
#include "game/UIManager.h"
#include "progression/CurrencyManager.h"
#include "publishing/sender/GameEventSender.h"

namespace LawnCrew {

namespace {

// The lawn game at exit: null values where there is no game, level or crew.
void AddLawnGame(nlohmann::ordered_json& report, std::optional<int> levelsCompleted, const std::vector<int>& levelFrames) {
    using Json = nlohmann::ordered_json;
    // Null means the game never loaded, while 0 means it loaded and no level was completed. Both
    // branches are wrapped in Json because the conditional needs one common type.
    report["levels_completed"] = levelsCompleted ? Json(*levelsCompleted) : Json(nullptr);
    report["level_frames"] = levelFrames;
    CustomGame::LevelManager* levels = CustomGame::LevelManager::instance();
    // The manager can exist without a current level, so both are tested before the grass counts
    // are read.
    const CustomGame::GrassLevelManager* level = levels ? levels->currentGrassLevelManager.Get() : nullptr;
    report["grass_cut"] = level ? nlohmann::ordered_json(level->cuttedGrassCount) : nlohmann::ordered_json(nullptr);
    report["grass_total"] = level ? nlohmann::ordered_json(level->levelGrassCount) : nlohmann::ordered_json(nullptr);
    CustomGame::GameManager* gm = CustomGame::GameManager::Instance();
    const CustomGame::Character* crew = gm ? gm->character.Get() : nullptr;
    report["pods"] = crew ? nlohmann::ordered_json(crew->currentPods) : nlohmann::ordered_json(nullptr);
    report["max_pods"] = crew ? nlohmann::ordered_json(crew->maxPods) : nlohmann::ordered_json(nullptr);

    Core::CoreGameManager* core = Core::CoreGameManager::Instance();
    ScriptsCore::Tools::CurrencyManager* currency = core ? core->CurrencyManager() : nullptr;
    report["soft_currency"] = currency ? Json(currency->GetSoftCurrency()) : Json(nullptr);
    const CustomGame::UIManager* ui = gm ? gm->uiManager.Get() : nullptr;
    report["coins_earned"] = ui ? Json(ui->coinsEarned()) : Json(nullptr);
    const CustomGame::PlayerData* data = gm ? gm->playerData.get() : nullptr;
    // This returns early, so a value added below the upgrades would be missing from reports
    // without player data.
    if (!data) {
        report["upgrades"] = nullptr;
        return;
    }
    using CustomGame::UpgradableType;
    report["upgrades"] = {{"coin", data->getLevelByType(UpgradableType::Coin)},
                          {"speed", data->getLevelByType(UpgradableType::Speed)},
                          {"worker", data->getLevelByType(UpgradableType::Worker)}};
}

}  // namespace

nlohmann::ordered_json BuildRunReport(const FrameStats& stats, const Platform::Engine& engine, std::optional<int> levelsCompleted,
                                      const std::vector<int>& levelFrames) {
    nlohmann::ordered_json report;
    report["frames"] = stats.Count();
    auto summary = [](const DurationSeries& d) {
        return nlohmann::ordered_json{{"median", d.Median()}, {"p99", d.P99()}, {"max", d.Max()}};
    };
    report["frame_ms"] = summary(stats.Frame());
    report["update_ms"] = summary(stats.Update());
    // Made an array at once, so that no loaded scenes gives [] rather than null.
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
    for (Platform::Scene* s : engine.LoadedScenes()) scenes.push_back(s->Name());
    report["scenes"] = scenes;
    report["objects"] = engine.ObjectCount();
    // Events delivered in batches answered with success, and events left in the journal on disk.
    if (auto* sender = engine.FindFirst<ScriptsCore::Tools::Events::GameEventSender>(true)) {
        report["events_sent"] = sender->EventsSent();
        report["events_persisted"] = sender->EventsOnDisk();
    } else {
        report["events_sent"] = nullptr;
        report["events_persisted"] = nullptr;
    }

    AddLawnGame(report, levelsCompleted, levelFrames);

    // Null when the main scene never got its registry (a run too short, or broken content).
    Core::CoreGameManager* game = Core::CoreGameManager::Instance();
    Core::CoreData* data = Core::CoreData::Instance();
    // Both singletons are needed for the values below; if either is missing, all four keys become
    // null, even the ones that need just one of them.
    if (!game || !data) {
        report["real_level"] = nullptr;
        report["nb_games"] = nullptr;
        report["time_played_secs"] = nullptr;
        report["gamestats"] = nullptr;
        return report;
    }
    using Core::EnumGamestatTypeStd;
    report["real_level"] = game->RealLevel();
    report["nb_games"] = static_cast<long long>(data->getInfoGamestat(EnumGamestatTypeStd::NbGames).ValueCurrentPersistent());
    report["time_played_secs"] = game->TimePlayedTotalSecs();
    // Starts as an empty object, so a list without usable entries gives {} and stays distinct from
    // the null above. Entries are keyed by name, so a later one with the same name replaces the
    // earlier.
    nlohmann::ordered_json stats_ = nlohmann::ordered_json::object();
    for (const Core::InfoGamestat& s : data->allInfosGamestat) {
        if (s.Type.IsNone()) continue;
        stats_[Core::EnumName(s.Type.valStandard)] = {{"current", s.ValueCurrent()}, {"persistent", s.ValueCurrentPersistent()}};
    }
    report["gamestats"] = stats_;
    return report;
}

// Covers the last drawn frame, not a sum over the run: 12 mesh and 30 quad calls give a total of
// 42. Null means nothing was drawn, as in a headless run without a picture.
void AddDrawCalls(nlohmann::ordered_json& report, const std::optional<Platform::GlRenderStats>& lastFrame) {
    if (!lastFrame) {
        report["draw_calls"] = nullptr;
        return;
    }
    report["draw_calls"] = {{"mesh", lastFrame->meshDrawCalls},
                            {"quad", lastFrame->quadDrawCalls},
                            {"total", lastFrame->meshDrawCalls + lastFrame->quadDrawCalls}};
}

}  // namespace LawnCrew
