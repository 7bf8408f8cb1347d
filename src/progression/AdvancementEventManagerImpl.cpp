#include "progression/AdvancementEventManagerImpl.h"

#include <stdexcept>

#include "platform/log/Log.h"

namespace ScriptsCore::Tools {

int AdvancementEventManagerImpl::SubscribeOnMetricStepPassed(MetricStepCompletion handler) {
    return OnMetricStepPassed.Add(std::move(handler));
}

void AdvancementEventManagerImpl::Init(AdvancementMetric metricToFollow, const std::vector<float>& metricMilestones,
                                       float milestoneStep) {
    _metricToFollow = metricToFollow;
    _milestones = metricMilestones;
    _milestoneStep = milestoneStep;
    _init = true;
    Platform::Log::Info("[AdvancementEventManager] Init metric: " + std::to_string(static_cast<int>(metricToFollow)) +
                        " milestones: " + std::to_string(metricMilestones.size()));
}

void AdvancementEventManagerImpl::Reset() {
    if (!_init) throw std::logic_error("You must call Init() before any other method");
    Platform::Log::Info("[AdvancementEventManager] Reset");
}

}  // namespace ScriptsCore::Tools
