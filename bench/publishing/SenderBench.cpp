// One event through the sender on the frame thread, as the game sends it online or offline: the
// log line, the builder, the stamp (installation id, time, online flag, vendor and attribution
// ids), the event's JSON, its journal record queued for the writer, and online the pending list
// and the restarted send job, offline the persisted list.
#include <string>
#include <benchmark/benchmark.h>

#include "platform/log/Log.h"
#include "platform/net/Network.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "publishing/config/PublishingConfig.h"
#include "publishing/sender/GameEventSender.h"
#include "support/RefusingPort.h"
#include "support/ScopedDataDirectory.h"

namespace {

using ScriptsCore::Tools::PublishingConfig;
using ScriptsCore::Tools::Events::EnumLogLevel;
using ScriptsCore::Tools::Events::GameEventSender;

const std::string kProgress = R"({"app_key":"demo_prototype_app","levelId":12,"level_progress":0.25,"level_obstacle":0,)"
                              R"("level_bonus":0,"total_soft_currency":1840,"total_hard_currency":0,"fps":60,)"
                              R"("total_app_time":1234.567,"level_time":84.25})";

void BM_SendEvent(benchmark::State& state) {
    // The event file stays in a folder of this run's own, and no batch reaches a real sink.
    const Platform::Testing::ScopedDataDirectory dataDir;
    const Platform::Testing::RefusingPort nowhere;
    Platform::Preferences prefs;
    Platform::Preferences::SetCurrent(&prefs);
    Platform::Log::SetTerminalEnabled(false);
    {
        Platform::Engine engine;
        Platform::SceneObject& object = Platform::SceneObject::Create("Publishing");
        auto& holder = object.AddComponent<PublishingConfig>();
        holder.SetResourcesDirectory(LC_ASSETS_DIR);
        auto& sender = object.AddComponent<GameEventSender>();
        sender.publishingConfig = &holder;
        sender.logLevel = state.range(0) ? EnumLogLevel::low : EnumLogLevel::disabled;
        sender.SetEndpointOverride(nowhere.Url("/ev"));
        sender.Init(false);
        Platform::Network::SetOffline(state.range(1) != 0);
        int sinceFlush = 0;
        for (auto _ : state) {
            sender.SendEvent("level_progress_change", kProgress);
            // Outside the measure: the pending list goes to the file now and then, so that it
            // stays the size a real debounce window leaves it.
            if (++sinceFlush == 200) {
                state.PauseTiming();
                sender.OnApplicationPause(true);
                sinceFlush = 0;
                state.ResumeTiming();
            }
        }
        sender.OnApplicationPause(true);
    }
    Platform::Network::SetOffline(false);
    Platform::Log::SetTerminalEnabled(true);
    Platform::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_SendEvent)->ArgsProduct({{1, 0}, {0, 1}})->ArgNames({"log_line", "offline"})->Unit(benchmark::kNanosecond);

}  // namespace
