// The stand-ins answer as the framework expects and record every call, secrets excepted.
#include <optional>

#include "platform/services/ServicesFixture.h"

namespace Platform::Testing {
namespace {

using StandIns = ServicesFixture;

TEST_F(StandIns, AreTheEnginesOneSetOfServices) { EXPECT_EQ(&services, &OutsideServices::Of(engine)); }

TEST_F(StandIns, AttributionHasAUserIdOnlyOnceStartedWithAKey) {
    AttributionService& attribution = services.Attribution();
    const std::string key = "lawncrewlocaldevkey001";
    attribution.SetDebugLogging(false);
    attribution.Initialize(key, "");
    attribution.SetCustomerUserId("install-1");
    // Initialize and a customer id are not enough; the user id appears only with Start.
    EXPECT_FALSE(attribution.GetUserId().has_value());
    attribution.Start();
    ASSERT_TRUE(attribution.GetUserId().has_value());
    EXPECT_FALSE(attribution.GetUserId()->empty());
    attribution.Start();
    // Compares the id after the second Start with the one recorded by the first, so a Start that
    // made a new id would fail here.
    EXPECT_EQ(attribution.GetUserId(), recorder.CallsTo("attribution", "Start")[0].args["userId"].get<std::string>())
        << "a second start keeps the id";

    EXPECT_TRUE(services.AttributionStandIn().DeveloperKeyIs(key));
    EXPECT_EQ(services.AttributionStandIn().CustomerUserId(), "install-1");
    // The five are SetDebugLogging, Initialize, SetCustomerUserId and the two Starts. Reading the
    // user id is not recorded.
    ASSERT_EQ(recorder.CallsTo("attribution").size(), 5u);
    // Only the length of the key is recorded, which still shows that one was given.
    EXPECT_EQ(recorder.CallsTo("attribution", "Initialize")[0].args.dump(),
              "{\"developerKey\":\"22 characters, not recorded\",\"appId\":\"\"}");
    // A recorded call reaches both the file and the log, so the key is searched for in both.
    EXPECT_EQ(FileText().find(key), std::string::npos);
    for (const LogEntry& e : log.Sink().entries) EXPECT_EQ(e.line.find(key), std::string::npos) << e.line;
}

TEST_F(StandIns, AttributionStartedWithoutAKeyHasNoUserId) {
    // An empty key counts as no key: Start then gives a warning and makes no id.
    services.Attribution().Initialize("", "");
    services.Attribution().Start();
    EXPECT_FALSE(services.Attribution().GetUserId().has_value());
    EXPECT_TRUE(log->Contains("[Services] attribution: Start without a developer key; no user id", LogSeverity::Warning));
}

TEST_F(StandIns, TheAdvertisingIdArrivesAtTheStartOfTheNextFrame) {
    struct Case {
        const char* name;
        std::optional<std::string> scripted;
    };
    for (const Case& c :
         {Case{"an identifier", std::string("38400000-8cf0-11bd-b23e-10b96e40000d")}, Case{"none", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        services.AdvertisingIdStandIn().SetAnswer(c.scripted, false, "no play services");
        engine.Step();
        bool answered = false;
        // Preset to a value that neither case scripts. In the second case the answer is nullopt,
        // and an empty start value would hide a callback that never assigned it.
        std::optional<std::string> id = std::string("untouched");
        // The callback holds references to locals of this loop pass, so the step below has to
        // deliver the answer before they go out of scope.
        services.AdvertisingId().RequestAdvertisingId(
            [&](const std::optional<std::string>& advertisingId, bool trackingEnabled, std::string_view error) {
                answered = true;
                id = advertisingId;
                EXPECT_FALSE(trackingEnabled);
                EXPECT_EQ(error, "no play services");
            });
        EXPECT_FALSE(answered) << "not from inside the request";
        engine.Step();
        EXPECT_TRUE(answered);
        EXPECT_EQ(id, c.scripted);
    }
    EXPECT_EQ(recorder.Count("advertising_id", "RequestAdvertisingId"), 2u);
    EXPECT_EQ(recorder.Count("advertising_id", "Answer"), 2u);
}

TEST_F(StandIns, TheDefaultAdvertisingIdIsStableForTheRun) {
    std::vector<std::string> ids;
    // Both requests are made before the step, so one frame has to deliver two answers, and they
    // must carry the same id.
    for (int i = 0; i < 2; ++i)
        services.AdvertisingId().RequestAdvertisingId(
            [&](const std::optional<std::string>& id, bool, std::string_view) { ids.push_back(id.value_or("")); });
    engine.Step();
    ASSERT_EQ(ids.size(), 2u);
    // 36 characters is the length of a UUID as text: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(ids[0].size(), 36u);
    EXPECT_EQ(ids[0], ids[1]);
}

TEST_F(StandIns, TrackingConsentTakesThePlayersChoiceAFrameLater) {
    for (TrackingAuthorizationStatus choice : {TrackingAuthorizationStatus::Denied, TrackingAuthorizationStatus::Authorized}) {
        SCOPED_TRACE(std::string(ToString(choice)));
        services.TrackingConsentStandIn().SetPlayerChoice(choice);
        std::optional<TrackingAuthorizationStatus> told;
        // In the second pass this is Denied, left by the first. The test thus also shows that a
        // new request can replace an earlier decision, and that the old status holds until the
        // step.
        const TrackingAuthorizationStatus before = services.TrackingConsent().Status();
        services.TrackingConsent().RequestAuthorization([&](TrackingAuthorizationStatus s) { told = s; });
        EXPECT_EQ(services.TrackingConsent().Status(), before);
        engine.Step();
        EXPECT_EQ(told, choice);
        EXPECT_EQ(services.TrackingConsent().Status(), choice);
    }
}

TEST_F(StandIns, TheSocialNetworkCompletesItsInitializationNextFrame) {
    int completed = 0;
    services.SocialNetwork().Initialize([&] { ++completed; });
    EXPECT_FALSE(services.SocialNetwork().IsInitialized());
    engine.Step();
    EXPECT_TRUE(services.SocialNetwork().IsInitialized());
    EXPECT_EQ(completed, 1);
    services.SocialNetwork().ActivateApp();
    // The record carries the state at the time of the call, so an activation made too early could
    // be told apart in the file.
    EXPECT_EQ(recorder.CallsTo("social", "ActivateApp")[0].args.dump(), "{\"initialized\":true}");
}

TEST_F(StandIns, AnalyticsRecordsEachEventWithItsArguments) {
    AnalyticsService& analytics = services.Analytics();
    // Made before Initialize on purpose. The call draws a warning but is still recorded, so it
    // takes index 0 and the checks below start from calls[1].
    analytics.AddDesignEvent("early");
    EXPECT_TRUE(
        log->Contains("[Services] analytics: AddDesignEvent before Initialize; the service would drop it", LogSeverity::Warning));
    analytics.Configure({"0.1.0", 30, true, true, true});
    analytics.Initialize();
    analytics.SubscribeToAdImpressions();
    analytics.AddProgressionEvent(ProgressionStatus::Complete, "level3");
    // 30.5 is exact in binary, so it prints as 30.5 in the JSON. An amount such as 0.1f could show
    // extra digits once widened to double.
    analytics.AddResourceEvent(ResourceFlowType::Sink, "SoftCurrency", 30.5f, "upgrade", "speed");

    const auto& calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[1].args.dump(),
              "{\"buildNumber\":\"0.1.0\",\"criticalFpsThreshold\":30,\"submitErrors\":true,\"submitAverageFps\":true,"
              "\"submitCriticalFps\":true}");
    EXPECT_EQ(calls[4].args.dump(), "{\"status\":\"Complete\",\"progression\":\"level3\"}");
    EXPECT_EQ(calls[5].args.dump(),
              "{\"flow\":\"Sink\",\"currency\":\"SoftCurrency\",\"amount\":30.5,\"itemType\":\"upgrade\",\"itemId\":\"speed\"}");
    // The one warning is that of the early event; the calls after Initialize add none.
    EXPECT_EQ(log->Count(LogSeverity::Warning), 1);
}

TEST_F(StandIns, TheConsoleCountsLinesFromItsInitializationOn) {
    // Logged before the console is initialized, so it must stay out of the counts: the error count
    // below is 1, not 2.
    Log::Error("before the console");
    LogConsole& console = services.Console();
    console.Initialize();
    Log::Warning("a warning");
    Log::Error("an error");
    for (int i = 0; i < 5; ++i) console.LateUpdate();
    EXPECT_EQ(console.LineCount(LogSeverity::Warning), 1);
    EXPECT_EQ(console.LineCount(LogSeverity::Error), 1);
    ASSERT_FALSE(console.RecentLines().empty());
    EXPECT_EQ(console.RecentLines().back().line, "an error");
    EXPECT_EQ(services.ConsoleStandIn().LateUpdateCount(), 5);
    EXPECT_EQ(recorder.CallsTo("console").size(), 1u) << "late updates are counted, not recorded";
    console.ResetPopup();
    // Resetting the popup also sets the line counts back to zero.
    EXPECT_EQ(console.LineCount(LogSeverity::Error), 0);
}

}  // namespace
}  // namespace Platform::Testing
