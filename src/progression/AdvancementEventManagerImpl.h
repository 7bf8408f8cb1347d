#pragma once
// Stand-in for the advancement milestones until the milestones layer lands: it remembers its
// configuration and logs what it is asked; it computes no milestones yet.
#include "progression/AdvancementEventManager.h"
#include "utils/CallbackList.h"

namespace ScriptsCore::Tools {

class AdvancementEventManagerImpl : public AdvancementEventManager {
public:
    int SubscribeOnMetricStepPassed(MetricStepCompletion handler) override;
    void UnsubscribeOnMetricStepPassed(int id) override { OnMetricStepPassed.Remove(id); }
    void Init(AdvancementMetric metricToFollow, const std::vector<float>& metricMilestones, float milestoneStep) override;
    bool IsInit() const override { return _init; }
    void UpdateMetric(float metricNewValue) override { _currentMetricValue = metricNewValue; }
    void Reset() override;

    Core::CallbackList<AdvancementMetric, float, float> OnMetricStepPassed;

private:
    AdvancementMetric _metricToFollow = AdvancementMetric::Progress;
    std::vector<float> _milestones;
    float _milestoneStep = 0;
    bool _init = false;
    float _currentMetricValue = 0;
};

}  // namespace ScriptsCore::Tools
