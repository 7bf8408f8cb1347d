#pragma once
// Decides when the player's advance within a level is worth an event.
#include <functional>
#include <vector>

#include "progression/AdvancementMetric.h"

namespace ScriptsCore::Tools {

// (metricTracked, completedMilestone, metricValue)
using MetricStepCompletion = std::function<void(AdvancementMetric, float, float)>;

class AdvancementEventManager {
public:
    virtual ~AdvancementEventManager() = default;
    virtual int SubscribeOnMetricStepPassed(MetricStepCompletion handler) = 0;
    virtual void UnsubscribeOnMetricStepPassed(int id) = 0;
    virtual void Init(AdvancementMetric metricToFollow, const std::vector<float>& metricMilestones, float milestoneStep) = 0;
    virtual bool IsInit() const = 0;
    virtual void UpdateMetric(float metricNewValue) = 0;
    virtual void Reset() = 0;
};

}  // namespace ScriptsCore::Tools
