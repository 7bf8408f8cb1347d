#pragma once
// The outside analytics service as the framework uses it. Main thread only.
#include <string_view>

#include "platform/services/AnalyticsTypes.h"

namespace Platform {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Configure(const AnalyticsSettings& settings) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // Lets the ad-mediation side forward its impression reports here.
    virtual void SubscribeToAdImpressions() = 0;
    virtual void ReportAdImpression(std::string_view adNetwork, std::string_view impressionJson) = 0;
    virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progression) = 0;
    virtual void AddDesignEvent(std::string_view eventId) = 0;
    virtual void AddResourceEvent(ResourceFlowType flow, std::string_view currency, float amount, std::string_view itemType,
                                  std::string_view itemId) = 0;
};

}  // namespace Platform
