#pragma once
// An event sender on a fresh headless engine, with its own data directory, preferences and
// publishing configuration, posting to a real HTTP server on loopback whose answers the test
// chooses and whose requests it reads back.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetTestSupport.h"
#include "platform/net/Network.h"
#include "platform/services/OutsideServices.h"
#include "platform/storage/Preferences.h"
#include "platform/support/EngineFixture.h"
#include "publishing/config/PelPublishingConfigFile.h"
#include "publishing/config/PublishingConfig.h"
#include "publishing/device/AdvertisingIdUtils.h"
#include "publishing/events/EventJournal.h"
#include "publishing/sender/GameEventSender.h"
#include "support/ScopedDataDirectory.h"
#include "utils/AssetsDirectory.h"

namespace ScriptsCore::Tools::Events::Testing {

// One POST the server got.
struct Received {
    std::string body;
    httplib::Headers headers;
    nlohmann::json Json() const { return nlohmann::json::parse(body, nullptr, false); }
    // The "event_type" of each event, in order.
    std::vector<std::string> Types() const {
        std::vector<std::string> types;
        const nlohmann::json j = Json();
        if (j.is_object() && j.contains("events"))
            for (const auto& e : j["events"]) types.push_back(e.value("event_type", std::string()));
        return types;
    }
    std::vector<std::string> Values() const {
        std::vector<std::string> values;
        const nlohmann::json j = Json();
        if (j.is_object() && j.contains("events"))
            for (const auto& e : j["events"]) values.push_back(e.value("value", std::string()));
        return values;
    }
};

class EventServer {
public:
    EventServer()
        : _server([this](httplib::Server& s) {
              s.Post("/ev", [this](const httplib::Request& req, httplib::Response& res) {
                  std::unique_lock lock(_mutex);
                  ++_arrived;
                  _changed.notify_all();
                  // Answered at the latest after a while: a test that never releases must not hang.
                  _changed.wait_for(lock, std::chrono::seconds(30), [this] { return !_holding; });
                  res.status = status;
                  if ((maxEvents && Received{req.body, {}}.Types().size() > maxEvents) ||
                      (maxBodyBytes && req.body.size() > maxBodyBytes))
                      res.status = 413;
                  if (res.status >= 200 && res.status < 300) _received.push_back({req.body, req.headers});
                  ++_answered;
              });
          }) {}
    ~EventServer() { Release(); }

    std::string Url() const { return _server.Url("/ev"); }
    // The status every following request is answered with.
    std::atomic<int> status{200};
    // Beyond these (when set) a request is answered with 413, too large.
    std::atomic<size_t> maxEvents{0};
    std::atomic<size_t> maxBodyBytes{0};

    // Requests are kept waiting for their answer until Release.
    void Hold() {
        std::lock_guard lock(_mutex);
        _holding = true;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _holding = false;
        _changed.notify_all();
    }
    // Requests that reached the server, and those answered.
    int Arrived() const {
        std::lock_guard lock(_mutex);
        return _arrived;
    }
    int Answered() const {
        std::lock_guard lock(_mutex);
        return _answered;
    }
    // The batches answered with success.
    std::vector<Received> Batches() const {
        std::lock_guard lock(_mutex);
        return _received;
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _holding = false;
    int _arrived = 0;
    int _answered = 0;
    std::vector<Received> _received;
    Platform::Testing::LoopbackServer _server;  // last: it stops before the rest goes
};

class SenderFixture : public Platform::Testing::EngineFixture {
protected:
    SenderFixture() {
        Platform::Preferences::SetCurrent(&prefs);
        Platform::Application::Current().setBundleIdentifier("com.example.mower");
        Platform::Application::Current().setVersion("2.3.4");
        PEL::Kit::EventKit::AdvertisingIdUtils::ClearCache();
        Platform::HttpClient::Of(engine);
        config = std::make_shared<PelPublishingConfig>(PelPublishingConfigFile::Load(
            PublishingConfig::AssetPath(Core::AssetsDirectory::Current(), "PELEventSettingsPrototype")));
    }
    ~SenderFixture() override {
        server.Release();
        // As the application quits: what is left goes to this test's folder while it is there.
        for (GameEventSender* sender : engine.FindAll<GameEventSender>(true)) sender->OnApplicationQuit();
        Platform::Network::SetOffline(false);
        PEL::Kit::EventKit::AdvertisingIdUtils::ClearCache();
        Platform::Application::Current().ResetToDefaults();
        Platform::Preferences::SetCurrent(nullptr);
    }

    // A sender on a new object, as a new run would have one; not initialized.
    GameEventSender& MakeSender() {
        Platform::SceneObject& object = Platform::SceneObject::Create("Publishing");
        auto& holder = object.AddComponent<PublishingConfig>();
        holder.SetConfigObject(config);
        auto& sender = object.AddComponent<GameEventSender>();
        sender.publishingConfig = &holder;
        sender.logLevel = EnumLogLevel::disabled;
        sender.SetEndpointOverride(server.Url());
        return sender;
    }
    // Initialized, with its first batch ("app_ids", "advertising_id") delivered.
    GameEventSender& StartedSender() {
        GameEventSender& sender = MakeSender();
        sender.Init(false);
        StepUntil([&] { return server.Batches().size() == 1 && sender.BatchesInFlight() == 0; });
        return sender;
    }

    // Steps frames until `done`, letting the client sleep between them; fails after a bound
    // that only keeps a broken test from hanging.
    void StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Platform::HttpClient::Of(engine).Wait(std::chrono::milliseconds(2));
            engine.Step();
        }
        ASSERT_TRUE(done()) << "not reached in " << maxFrames << " frames";
    }
    void Frames(int n) { engine.RunFrames(n); }

    // What the journal holds on disk once every sender's writer has caught up, read as a new run would.
    std::vector<Event> FileEvents() {
        for (GameEventSender* sender : engine.FindAll<GameEventSender>(true)) sender->EventsOnDisk();
        std::vector<Event> events;
        for (JournalEntry& e : EventJournal::Read(dir.Path() / EventJournal::kFileName).live)
            events.push_back(std::move(e.event));
        return events;
    }
    static std::vector<std::string> TypesOf(const std::vector<Event>& events) {
        std::vector<std::string> types;
        for (const Event& e : events) types.emplace_back(e.EventType());
        return types;
    }
    Platform::AttributionServiceStandIn& Attribution() { return Platform::OutsideServices::Of(engine).AttributionStandIn(); }

    Platform::Testing::ScopedDataDirectory dir;
    Platform::Preferences prefs{dir / "preferences.json"};
    std::shared_ptr<PelPublishingConfig> config;
    EventServer server;
};

}  // namespace ScriptsCore::Tools::Events::Testing
