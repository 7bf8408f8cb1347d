#include "app/RunReport.h"

#include "data/CoreData.h"
#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"

namespace LawnCrew {

nlohmann::ordered_json BuildRunReport(const FrameStats& stats, const Platform::Engine& engine) {
    nlohmann::ordered_json report;
    report["frames"] = stats.Count();
    report["frame_ms"] = {{"median", stats.Median()}, {"p99", stats.P99()}, {"max", stats.Max()}};
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
    for (Platform::Scene* s : engine.LoadedScenes()) scenes.push_back(s->Name());
    report["scenes"] = scenes;
    report["objects"] = engine.ObjectCount();

    // Null when the main scene never got its registry (a run too short, or broken content).
    Core::CoreGameManager* game = Core::CoreGameManager::Instance();
    Core::CoreData* data = Core::CoreData::Instance();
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
    nlohmann::ordered_json stats_ = nlohmann::ordered_json::object();
    for (const Core::InfoGamestat& s : data->allInfosGamestat) {
        if (s.Type.IsNone()) continue;
        stats_[Core::EnumName(s.Type.valStandard)] = {{"current", s.ValueCurrent()}, {"persistent", s.ValueCurrentPersistent()}};
    }
    report["gamestats"] = stats_;
    return report;
}

}  // namespace LawnCrew
