/*
 * Owns the service objects and hands out each one in two ways: as an interface for its users and
 * as the concrete type for scripting. Both accessors return the same object, so an answer set
 * through AdvertisingIdStandIn() is what a following request through AdvertisingId() receives.
 */
#pragma once
// The engine's outside services, one stand-in each, sharing one recorder. Game code talks to the
// interfaces; tests script the stand-ins' answers and read the recorder.
#include "platform/scene/Engine.h"
#include "platform/services/AdvertisingIdServiceStandIn.h"
#include "platform/services/AnalyticsServiceStandIn.h"
#include "platform/services/AttributionServiceStandIn.h"
#include "platform/services/LogConsoleStandIn.h"
#include "platform/services/ServiceRecorder.h"
#include "platform/services/SocialNetworkServiceStandIn.h"
#include "platform/services/TrackingConsentServiceStandIn.h"

namespace Platform {

class OutsideServices : public EngineService {
public:
    explicit OutsideServices(Engine& engine);
    // Goes through the engine's own service lookup, so callers need just the engine and no global
    // instance.
    static OutsideServices& Of(Engine& engine) { return engine.Service<OutsideServices>(); }

    AnalyticsService& Analytics() { return _analytics; }
    AttributionService& Attribution() { return _attribution; }
    AdvertisingIdService& AdvertisingId() { return _advertisingId; }
    TrackingConsentService& TrackingConsent() { return _trackingConsent; }
    SocialNetworkService& SocialNetwork() { return _socialNetwork; }
    LogConsole& Console() { return _console; }

    // Holds the calls of all the services in one list, which lets a test check the order across
    // different services.
    ServiceRecorder& Recorder() { return _recorder; }
    AnalyticsServiceStandIn& AnalyticsStandIn() { return _analytics; }
    AttributionServiceStandIn& AttributionStandIn() { return _attribution; }
    AdvertisingIdServiceStandIn& AdvertisingIdStandIn() { return _advertisingId; }
    TrackingConsentServiceStandIn& TrackingConsentStandIn() { return _trackingConsent; }
    SocialNetworkServiceStandIn& SocialNetworkStandIn() { return _socialNetwork; }
    LogConsoleStandIn& ConsoleStandIn() { return _console; }

private:
    ServiceRecorder _recorder;  // first: the stand-ins hold on to it
    AnalyticsServiceStandIn _analytics;
    AttributionServiceStandIn _attribution;
    AdvertisingIdServiceStandIn _advertisingId;
    TrackingConsentServiceStandIn _trackingConsent;
    SocialNetworkServiceStandIn _socialNetwork;
    LogConsoleStandIn _console;
};

}  // namespace Platform
