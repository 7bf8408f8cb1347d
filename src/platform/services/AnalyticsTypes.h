#pragma once
// The vocabulary of the analytics service: progression statuses, resource flows, settings.
#include <string>
#include <string_view>

namespace Platform {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class ResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };

std::string_view ToString(ProgressionStatus status);
std::string_view ToString(ResourceFlowType flow);

struct AnalyticsSettings {
    std::string buildNumber;
    int criticalFpsThreshold = 0;
    bool submitErrors = false;
    bool submitAverageFps = false;
    bool submitCriticalFps = false;
};

}  // namespace Platform
