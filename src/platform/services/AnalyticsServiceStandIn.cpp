/*
 * Turns analytics calls into recorder entries with their arguments as JSON. Events pass through
 * RecordEvent, which checks whether Initialize has run, while setup calls go straight to the
 * recorder. Nothing is held back, so the recorder shows the calls in the order they came.
 */
#include "platform/services/AnalyticsServiceStandIn.h"

#include "platform/log/Log.h"

namespace Platform {

// Keeps a full copy for Settings() besides the record. A second call replaces the settings as a
// whole and adds another record.
void AnalyticsServiceStandIn::Configure(const AnalyticsSettings& settings) {
    _settings = settings;
    _recorder.Record(kService, "Configure",
                     {{"buildNumber", settings.buildNumber},
                      {"criticalFpsThreshold", settings.criticalFpsThreshold},
                      {"submitErrors", settings.submitErrors},
                      {"submitAverageFps", settings.submitAverageFps},
                      {"submitCriticalFps", settings.submitCriticalFps}});
}

void AnalyticsServiceStandIn::Initialize() {
    _initialized = true;
    _recorder.Record(kService, "Initialize");
}

void AnalyticsServiceStandIn::SubscribeToAdImpressions() { _recorder.Record(kService, "SubscribeToAdImpressions"); }

void AnalyticsServiceStandIn::ReportAdImpression(std::string_view adNetwork, std::string_view impressionJson) {
    RecordEvent("ReportAdImpression", {{"adNetwork", adNetwork}, {"impression", impressionJson}});
}

void AnalyticsServiceStandIn::AddProgressionEvent(ProgressionStatus status, std::string_view progression) {
    RecordEvent("AddProgressionEvent", {{"status", ToString(status)}, {"progression", progression}});
}

void AnalyticsServiceStandIn::AddDesignEvent(std::string_view eventId) { RecordEvent("AddDesignEvent", {{"eventId", eventId}}); }

void AnalyticsServiceStandIn::AddResourceEvent(ResourceFlowType flow, std::string_view currency, float amount,
                                               std::string_view itemType, std::string_view itemId) {
    // The amount is widened to double inside the JSON, so 0.1f is written as 0.10000000149011612.
    // Compare recorded amounts with a float or a tolerance.
    RecordEvent(
        "AddResourceEvent",
        {{"flow", ToString(flow)}, {"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

// New event methods should come through here to get the check. A missing Initialize leads to a
// warning, not to a lost record.
void AnalyticsServiceStandIn::RecordEvent(std::string_view call, nlohmann::ordered_json args) {
    if (!_initialized)
        Log::Warning("[Services] analytics: " + std::string(call) + " before Initialize; the service would drop it");
    _recorder.Record(kService, call, std::move(args));
}

}  // namespace Platform
