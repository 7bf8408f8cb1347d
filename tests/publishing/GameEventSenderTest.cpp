// The event sender against a real server on loopback: what one batch looks like on the wire, the
// debounce that gathers events into one batch, the identity stamped on every event, its start.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "publishing/support/SenderFixture.h"

namespace ScriptsCore::Tools::Events::Testing {
namespace {

using Platform::LogSeverity;

// Reads the wall clock in milliseconds since the epoch, the unit of the stamped "local_ts_millis",
// so that a test can bracket the stamp between two readings.
std::int64_t NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class GameEventSenderTest : public SenderFixture {};

TEST_F(GameEventSenderTest, ABatchOfOneMenuEventIsExactlyThePublishersDocument) {
    GameEventSender& sender = StartedSender();
    // The two readings enclose only the send call and not the wait after it. The stamp must fall
    // between them, so it is taken when the event is handed over and not when the batch leaves.
    const std::int64_t before = NowMillis();
    sender.SendEvent("enter_menu", R"({"app_key":"k","menu_name":"settings"})");
    const std::int64_t after = NowMillis();
    // The started sender has already delivered its opening batch, so the second one is the event
    // sent here, at index 1.
    StepUntil([&] { return server.Batches().size() == 2; });

    const std::string body = server.Batches()[1].body;
    const nlohmann::json event = nlohmann::json::parse(body)["events"][0];
    const std::int64_t ts = event["local_ts_millis"];
    EXPECT_GE(ts, before);
    EXPECT_LE(ts, after);
    // The fallback text turns a missing id into a readable mismatch, where opening an empty
    // optional would throw.
    const std::string userId = Attribution().GetUserId().value_or("(none)");
    // Only the two ids and the timestamp are filled in from the run; every other byte, the key
    // order included, is fixed.
    EXPECT_EQ(body, R"({"events":[{"event_type":"enter_menu","value":"{\"app_key\":\"k\",\"menu_name\":\"settings\"}",)"
                    R"("installation_id":")" +
                        sender.InstallationId() + R"(","vendor_id":"android-vendor-id","trakli_id":")" + userId +
                        R"(","online":true,"local_ts_millis":)" + std::to_string(ts) + "}]}");
}

TEST_F(GameEventSenderTest, EventsLessThanTheDebounceApartLeaveAsOneBatchAfterTheLast) {
    GameEventSender& sender = StartedSender();
    sender.SendEvent("a", "1");
    Frames(30);  // 0.5 s of game time
    sender.SendEvent("b", "2");
    Frames(30);
    sender.SendEvent("c", "3");
    // At 60 frames a second 88 frames are about 1.47 s. Had the wait run from the first event, the
    // batch would have left 30 frames after the third, so still finding all three shows that each
    // event restarts it.
    Frames(88);  // just short of 1.5 s after the third
    EXPECT_EQ(sender.PendingCount(), 3u);
    EXPECT_EQ(sender.BatchesInFlight(), 0u);
    EXPECT_TRUE(sender.IsSendJobWaiting());
    // Brings the total to 92 frames, about 1.53 s, just past the wait.
    Frames(4);
    // The events leave the pending list as soon as the batch departs; the server is waited for
    // only afterwards.
    EXPECT_EQ(sender.PendingCount(), 0u);
    StepUntil([&] { return server.Batches().size() == 2; });
    EXPECT_EQ(server.Batches()[1].Types(), (std::vector<std::string>{"a", "b", "c"}));
    // The first two are the events that the sender sends at its start.
    EXPECT_EQ(sender.EventsSent(), 2u + 3u);
    EXPECT_TRUE(log->Contains("[GameEventSender] send batch of: 3 events.", LogSeverity::Info));
}

TEST_F(GameEventSenderTest, TheDebounceWaitsInGameTime) {
    GameEventSender& sender = StartedSender();
    // With the time scale at 0 the 200 frames, over 3 s at normal speed, add nothing to the wait,
    // so the event must still be pending.
    Platform::Time::SetScale(0);
    sender.SendEvent("frozen", "1");
    Frames(200);
    EXPECT_EQ(sender.PendingCount(), 1u);
    // Game time moves again and the same waiting event goes out, with no new send to trigger it.
    Platform::Time::SetScale(1);
    StepUntil([&] { return server.Batches().size() == 2; });
}

TEST_F(GameEventSenderTest, EveryRequestCarriesThePublishersHeaders) {
    StartedSender();
    const httplib::Headers h = server.Batches()[0].headers;
    // A header that was not sent reads as "(none)", so the comparison fails with a clear text and
    // the end iterator is never followed.
    auto header = [&](const char* name) {
        auto it = h.find(name);
        return it == h.end() ? std::string("(none)") : it->second;
    };
    EXPECT_EQ(header("Content-Type"), "application/json");
    EXPECT_EQ(header("X-Device-Type"), "android");
    EXPECT_EQ(header("X-App-Version"), "2.3.4");
    // Compared with the configuration, so the test does not repeat the key.
    EXPECT_EQ(header("X-App-Key"), config->XAppKey());
    EXPECT_EQ(header("User-Agent"), "com.example.mower-android-2.3.4");
}

TEST_F(GameEventSenderTest, StartsTheAttributionServiceAndAnnouncesTheApplication) {
    GameEventSender& sender = MakeSender();
    sender.Init(false);
    const Platform::ServiceRecorder& calls = Platform::OutsideServices::Of(engine).Recorder();
    std::vector<std::string> attribution;
    // Keeps the names in call order. The order matters: the customer id must be set before the
    // service starts.
    for (const auto& c : calls.CallsTo("attribution")) attribution.push_back(c.call);
    EXPECT_EQ(attribution, (std::vector<std::string>{"SetDebugLogging", "Initialize", "SetCustomerUserId", "Start"}));
    EXPECT_EQ(calls.CallsTo("attribution", "SetDebugLogging")[0].args["enabled"], false);
    EXPECT_EQ(calls.CallsTo("attribution", "Initialize")[0].args["appId"], "");
    EXPECT_TRUE(Attribution().DeveloperKeyIs(config->GetSetting(PelPublishingConfig::PropertiesEnum::TrakliDevKey)));
    // The attribution service and the stamped events must name the same installation, or their
    // records could not be matched.
    EXPECT_EQ(Attribution().CustomerUserId(), sender.InstallationId());

    StepUntil([&] { return server.Batches().size() == 1; });
    const Received first = server.Batches()[0];
    // A first start: the identifier is asked for, so "app_ids" goes first.
    EXPECT_EQ(first.Types(), (std::vector<std::string>{"app_ids", "advertising_id"}));
    EXPECT_EQ(first.Values()[0],
              R"({"app_key":"demo_prototype_app","bundle":"com.example.mower","event_sdk_version":"0.04.00"})");
    // Read from the cache after the batch arrived, when the identifier has been fetched.
    EXPECT_EQ(first.Values()[1], PEL::Kit::EventKit::AdvertisingIdUtils::CachedAdvertisingId().value_or("(none)"));
    const nlohmann::json batch = first.Json();
    // Goes over every event in the batch, as the ones the sender creates itself need the identity
    // just as much as those from a caller.
    for (const auto& e : batch["events"]) {
        EXPECT_EQ(e["installation_id"], sender.InstallationId());
        EXPECT_EQ(e["vendor_id"], "android-vendor-id");
        EXPECT_EQ(e["trakli_id"], Attribution().GetUserId().value_or("(none)"));
        EXPECT_EQ(e["online"], true);
    }

    // Once the identifier is known, it comes at once, before "app_ids".
    GameEventSender& again = MakeSender();
    again.Init(false);
    // The server counts batches from both senders, so the second sender's first batch is number
    // two.
    StepUntil([&] { return server.Batches().size() == 2; });
    EXPECT_EQ(server.Batches()[1].Types(), (std::vector<std::string>{"advertising_id", "app_ids"}));
}

TEST_F(GameEventSenderTest, NoAdvertisingIdMeansNoAdvertisingIdEvent) {
    // Must be set before the start, which is when the identifier is asked for.
    Platform::OutsideServices::Of(engine).AdvertisingIdStandIn().SetAnswer(std::nullopt);
    GameEventSender& sender = MakeSender();
    sender.Init(false);
    StepUntil([&] { return server.Batches().size() == 1; });
    // The missing identifier costs only its own event: "app_ids" still leaves, and the gap is
    // logged as an error.
    EXPECT_EQ(server.Batches()[0].Types(), (std::vector<std::string>{"app_ids"}));
    EXPECT_TRUE(log->Contains("[GameEventSender] advertising_id: Should not be null", LogSeverity::Error));
}

TEST_F(GameEventSenderTest, TheInstallationIdSurvivesRestartsUntilThePreferencesAreCleared) {
    // Before the start there is no id to give, and asking for one is an error and not an empty
    // text.
    EXPECT_THROW((void)MakeSender().InstallationId(), std::logic_error);

    GameEventSender& a = MakeSender();
    a.Init(false);
    const std::string id = a.InstallationId();
    // The pattern is a random UUID in lower case: the third group starts with the version digit 4,
    // and the fourth with 8, 9, a or b for the variant.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"))) << id;
    EXPECT_EQ(prefs.GetString("installation_id"), id);

    // A restart: the store read back from its file (the new id was flushed at once).
    Platform::Preferences reloaded(dir / "preferences.json");
    // The current store is shared by the whole process, so the senders below read the reloaded
    // copy and no longer the fixture's.
    Platform::Preferences::SetCurrent(&reloaded);
    GameEventSender& b = MakeSender();
    b.Init(false);
    EXPECT_EQ(b.InstallationId(), id);

    // With the stored id gone, the next sender has to make a new one and write it back.
    reloaded.DeleteAll();
    GameEventSender& c = MakeSender();
    c.Init(false);
    EXPECT_NE(c.InstallationId(), id);
    EXPECT_EQ(reloaded.GetString("installation_id"), c.InstallationId());
    // Puts the fixture's store back before the local one goes out of scope, or the shared pointer
    // to the current store would dangle.
    Platform::Preferences::SetCurrent(&prefs);
}

TEST_F(GameEventSenderTest, LogsEachEventAsItsLevelSays) {
    struct Case {
        EnumLogLevel level;
        const char* line;  // empty: nothing
    };
    // The high level writes type and value, the low one the type alone, and the disabled one
    // nothing.
    const Case cases[] = {
        {EnumLogLevel::high, "..::Event Send::..enter_menu\n{\"menu_name\":\"m\"}"},
        {EnumLogLevel::low, "..::Event Send::..enter_menu"},
        {EnumLogLevel::disabled, ""},
    };
    GameEventSender& sender = StartedSender();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // Removes the lines of the start and of the previous case, so the entry count covers this
        // send only.
        log.Sink().Clear();
        // Changed on a running sender: the level is looked at for each event and not fixed at the
        // start.
        sender.logLevel = c.level;
        sender.SendEvent("enter_menu", R"({"menu_name":"m"})");
        if (*c.line) {
            ASSERT_EQ(log->entries.size(), 1u);
            EXPECT_EQ(log->entries[0].line, c.line);
        } else {
            EXPECT_TRUE(log->entries.empty());
        }
    }
    // A builder made by the caller is delivered without a line.
    log.Sink().Clear();
    sender.logLevel = EnumLogLevel::high;
    sender.SendEvent(Event::Builder("custom", "v"));
    EXPECT_TRUE(log->entries.empty());
    // Three sends from the loop and the builder's make 4. The event sent with logging disabled is
    // counted too, so the level affects only the line. No frame has run since, so nothing has left
    // yet.
    EXPECT_EQ(sender.PendingCount(), 4u);
}

TEST_F(GameEventSenderTest, InterceptorsPutTheirFieldsOnEveryEventOnce) {
    // Numbers its own calls, so a second pass over the same event would show up in both "calls"
    // and "n".
    struct Tagger : EventInterceptor {
        int calls = 0;
        void Intercept(Event::Builder& b) override { b.Put("ab_group", "blue").Put("n", ++calls); }
    };
    auto tagger = std::make_shared<Tagger>();
    GameEventSender& sender = StartedSender();
    sender.AddInterceptor(tagger);
    // The same interceptor is added twice on purpose; the count of 1 below shows that the second
    // time has no effect.
    sender.AddInterceptor(tagger);
    sender.SendEvent("x", "1");
    StepUntil([&] { return server.Batches().size() == 2; });
    // The sender's opening events were created before the interceptor was added, so they do not
    // count.
    EXPECT_EQ(tagger->calls, 1);
    const nlohmann::json e = server.Batches()[1].Json()["events"][0];
    EXPECT_EQ(e["ab_group"], "blue");
    EXPECT_EQ(e["n"], 1);
}

TEST_F(GameEventSenderTest, AReleaseBuildNeedsTheAttributionId) {
    // Without a developer key the attribution service never gives an id.
    PelPublishingConfig noKey = *config;
    // The property is found by its enum value used as an index. Only the copy is changed, so a
    // holder of the old configuration keeps its key.
    noKey.ListProperties[static_cast<size_t>(PelPublishingConfig::PropertiesEnum::TrakliDevKey)].SetValue("");
    // Replaced before the senders are made, because they take their configuration from the
    // fixture.
    config = std::make_shared<PelPublishingConfig>(noKey);
    try {
        // The flag set to true makes the missing attribution id fatal at the start; the same
        // configuration passes with false below.
        MakeSender().Init(true);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Trakli seem to be not initialized, game event required an Trakli id to send event");
    }
    // A development build sends anyway, with an empty attribution id.
    GameEventSender& dev = MakeSender();
    dev.Init(false);
    StepUntil([&] { return server.Batches().size() == 1; });
    EXPECT_EQ(server.Batches()[0].Json()["events"][0]["trakli_id"], "");
}

TEST_F(GameEventSenderTest, WithoutAConfigurationEventsWaitInTheFileAndNothingIsSent) {
    PelPublishingConfig shortList = *config;
    // Cuts the list just before the developer key, so that entry and those after it are absent. An
    // entry that is present but empty, as in the test above, throws in a release start; an absent
    // one is logged and leaves the sender unconfigured.
    shortList.ListProperties.resize(static_cast<size_t>(PelPublishingConfig::PropertiesEnum::TrakliDevKey));
    shortList.InitProperties();
    config = std::make_shared<PelPublishingConfig>(shortList);
    GameEventSender& noKey = MakeSender();
    noKey.Init(true);
    EXPECT_TRUE(
        log->Contains("[GameEventSender] cannot start: Key not found, check config object : TrakliDevKey", LogSeverity::Error));
    EXPECT_FALSE(noKey.IsConfigured());

    // No holder at all, and no core manager to ask.
    Platform::SceneObject& bare = Platform::SceneObject::Create("Bare");
    // This object stands outside the fixture's set-up, so the sender finds no configuration to
    // read.
    GameEventSender& noConfig = bare.AddComponent<GameEventSender>();
    noConfig.Init(false);
    EXPECT_TRUE(log->Contains("[GameEventSender] cannot start: Object is null", LogSeverity::Error));
    // Asking for the key without a configuration gives an empty text and does not throw.
    EXPECT_EQ(noConfig.GetPrototypeKey(), "");
    noConfig.SendEvent("kept", "1");
    // 120 frames are 2 s, past the 1.5 s wait, so the event had its chance to leave and stayed in
    // the file.
    Frames(120);
    EXPECT_EQ(TypesOf(FileEvents()), (std::vector<std::string>{"kept"}));
    // Index 4 follows type, value, installation id and vendor id. The attribution id is stamped
    // even though it is empty.
    EXPECT_EQ(FileEvents()[0].StringFields()[4], (std::pair<std::string, std::string>{"trakli_id", ""}));
    EXPECT_EQ(server.Arrived(), 0);
}

TEST_F(GameEventSenderTest, TrackingConsentIsOnlyAWarningHereAndItsStatusesHaveTheirWireNames) {
    GameEventSender& sender = StartedSender();
    // Both answers bring a warning, each with its own text, and neither one throws.
    sender.EnableTrackingTransparency(true);
    sender.EnableTrackingTransparency(false);
    EXPECT_TRUE(log->Contains("ATT is currently only supported on iOs", LogSeverity::Warning));
    EXPECT_TRUE(log->Contains("App Tracking Transparency isn't desired, make sure this is normal", LogSeverity::Warning));

    using S = GameEventSender::AuthorizationStatus;
    EXPECT_EQ(GameEventSender::FormatATTStatus(S::NOT_DETERMINED), "not_determined");
    EXPECT_EQ(GameEventSender::FormatATTStatus(S::RESTRICTED), "restricted");
    EXPECT_EQ(GameEventSender::FormatATTStatus(S::DENIED), "denied");
    EXPECT_EQ(GameEventSender::FormatATTStatus(S::AUTHORIZED), "authorized");
    // A number outside the listed statuses must raise an error that names it, and not turn into
    // some default word on the wire.
    try {
        (void)GameEventSender::FormatATTStatus(static_cast<S>(7));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Unknown ATT status 7");
    }
    EXPECT_EQ(GameEventSender::GetVendorId(), "android-vendor-id");
    EXPECT_EQ(sender.GetPrototypeKey(), "demo_prototype_app");
}

TEST_F(GameEventSenderTest, NothingIsSentBeforeInit) {
    GameEventSender& sender = MakeSender();
    // The guard throws to the caller, so an event sent too early is not dropped unseen.
    EXPECT_THROW(sender.SendEvent("a", "1"), std::logic_error);
    // An endpoint that is not accepted is refused at this call already and not at the first send.
    EXPECT_THROW(sender.SetEndpointOverride("http://example.com/ev"), std::invalid_argument);
}

}  // namespace
}  // namespace ScriptsCore::Tools::Events::Testing
