#pragma once
// Stand-in for the outside analytics service SDK: it logs the set-up it is given.
namespace Core {

class AnalyticsServiceSdk {
public:
    struct Settings {
        int buildNumber = 0;
        int criticalFpsThreshold = 30;
        bool submitErrors = true;
        bool submitFpsAverage = true;
        bool submitFpsCritical = true;
    };
    static void Configure(const Settings& settings);
    static void Initialize();
    static void SubscribeToAdImpressions();
    static bool IsInitialized() { return _initialized; }

private:
    static inline bool _initialized = false;
};

}  // namespace Core
