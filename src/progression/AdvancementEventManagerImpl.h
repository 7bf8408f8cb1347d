#pragma once
// Decides when the followed metric has reached its next milestone: a rising list of milestones,
// then milestones every `milestoneStep` beyond it. One notification per update that reaches a
// milestone, however many milestones the value passed at once.
#include <vector>

#include "progression/AdvancementEventManager.h"
#include "utils/CallbackList.h"

namespace ScriptsCore::Tools {

class AdvancementEventManagerImpl : public AdvancementEventManager {
public:
    int SubscribeOnMetricStepPassed(MetricStepCompletion handler) override;
    void UnsubscribeOnMetricStepPassed(int id) override { OnMetricStepPassed.Remove(id); }
    // Refuses a negative step, a first milestone of 0, a list that does not strictly rise and an
    // empty list; the manager then stays uninitialized.
    void Init(AdvancementMetric metricToFollow, const std::vector<float>& metricMilestones, float milestoneStep) override;
    bool IsInit() const override { return _init; }
    void UpdateMetric(float metricNewValue) override;
    // The next milestone becomes the first listed one again.
    void Reset() override;

    AdvancementMetric MetricToFollow() const { return _metricToFollow; }
    float CurrentMetricValue() const { return _currentMetricValue; }
    float LastMilestone() const { return _lastMilestone; }
    float NextMilestone() const { return _nextMilestone; }

    // (metricTracked, completedMilestone, metricValue)
    Core::CallbackList<AdvancementMetric, float, float> OnMetricStepPassed;

    static constexpr const char* kMsgNegativeStep = "You can't have a negative milestone step set";
    static constexpr const char* kMsgFirstMilestoneZero = "First milestone can't be 0";
    static constexpr const char* kMsgUnordered = "You can't have unordered milestone list";
    static constexpr const char* kMsgEmpty = "You can't have an empty milestone list";
    static constexpr const char* kMsgNotInit = "You must call Init() before any other method";

private:
    void CheckIntegrity() const;
    void RequireInit() const;
    void DetermineMilestoneAccordingToMetricValue();

    AdvancementMetric _metricToFollow = AdvancementMetric::Progress;
    std::vector<float> _milestones;
    float _milestoneStep = 0;
    bool _init = false;
    float _currentMetricValue = 0;
    float _lastMilestone = 0;
    float _nextMilestone = 0;
};

}  // namespace ScriptsCore::Tools
