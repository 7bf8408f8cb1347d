/*
 * Implements the analytics interface on top of a shared recorder, keeping just the last settings
 * and an initialized flag as its own state.
 */
#pragma once
// Records what the analytics service is asked. Events before Initialize are recorded too, with
// a warning: the real service would drop them.
#include "platform/services/AnalyticsService.h"
#include "platform/services/ServiceRecorder.h"

namespace Platform {

class AnalyticsServiceStandIn : public AnalyticsService {
public:
    // The service name in this class's records; queries to the recorder have to match it exactly.
    static constexpr std::string_view kService = "analytics";

    explicit AnalyticsServiceStandIn(ServiceRecorder& recorder) : _recorder(recorder) {}

    void Configure(const AnalyticsSettings& settings) override;
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void SubscribeToAdImpressions() override;
    void ReportAdImpression(std::string_view adNetwork, std::string_view impressionJson) override;
    void AddProgressionEvent(ProgressionStatus status, std::string_view progression) override;
    void AddDesignEvent(std::string_view eventId) override;
    void AddResourceEvent(ResourceFlowType flow, std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId) override;

    // Holds the defaults of AnalyticsSettings until Configure is called.
    const AnalyticsSettings& Settings() const { return _settings; }

private:
    void RecordEvent(std::string_view call, nlohmann::ordered_json args);

    // Not owned: the recorder has to outlive this object.
    ServiceRecorder& _recorder;
    AnalyticsSettings _settings;
    // Set by Initialize and not reset by anything in this class, so the warning about early events
    // stops for good after the first Initialize.
    bool _initialized = false;
};

}  // namespace Platform
