#include "progression/AdvancementEventManagerImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ScriptsCore::Tools {

namespace {
constexpr double kMaxSingleSteps = 1000;
}  // namespace

int AdvancementEventManagerImpl::SubscribeOnMetricStepPassed(MetricStepCompletion handler) {
    return OnMetricStepPassed.Add(std::move(handler));
}

void AdvancementEventManagerImpl::Init(AdvancementMetric metricToFollow, const std::vector<float>& metricMilestones,
                                       float milestoneStep) {
    _init = false;
    _metricToFollow = metricToFollow;
    _milestones = metricMilestones;
    _milestoneStep = milestoneStep;
    CheckIntegrity();
    _init = true;
}

void AdvancementEventManagerImpl::CheckIntegrity() const {
    if (_milestoneStep < 0) throw std::invalid_argument(kMsgNegativeStep);
    // The checks below read the first milestone: an empty list has none.
    if (_milestones.empty()) throw std::invalid_argument(kMsgEmpty);
    if (_milestones.front() == 0) throw std::invalid_argument(kMsgFirstMilestoneZero);
    for (size_t i = 1; i < _milestones.size(); ++i)
        if (_milestones[i] <= _milestones[i - 1]) throw std::invalid_argument(kMsgUnordered);
}

void AdvancementEventManagerImpl::RequireInit() const {
    if (!_init) throw std::logic_error(kMsgNotInit);
}

void AdvancementEventManagerImpl::Reset() {
    RequireInit();
    _lastMilestone = 0;
    _nextMilestone = _milestones.front();
}

void AdvancementEventManagerImpl::UpdateMetric(float metricNewValue) {
    RequireInit();
    if (metricNewValue < _nextMilestone) return;
    _currentMetricValue = metricNewValue;
    DetermineMilestoneAccordingToMetricValue();
    OnMetricStepPassed.Invoke(_metricToFollow, _lastMilestone, _currentMetricValue);
}

void AdvancementEventManagerImpl::DetermineMilestoneAccordingToMetricValue() {
    const float v = _currentMetricValue;
    _lastMilestone = _nextMilestone;
    const bool nextIsListed = std::find(_milestones.begin(), _milestones.end(), _nextMilestone) != _milestones.end();
    if (nextIsListed && v < _milestones.back()) {
        // v is below the last listed milestone, so some listed milestone lies above it.
        for (size_t i = 1; i < _milestones.size(); ++i) {
            if (v < _milestones[i]) {
                _nextMilestone = _milestones[i];
                return;
            }
            _lastMilestone = _milestones[i];
        }
        return;
    }
    if (_milestoneStep <= 0) {
        // Without a step the list's end is final: nothing lies beyond it, and stepping would
        // never move past the metric.
        _lastMilestone = _milestones.back();
        _nextMilestone = std::numeric_limits<float>::infinity();
        return;
    }
    float n = _nextMilestone;
    // A value far beyond the list jumps most of the way at once; the last steps are added one by
    // one, and a step too small to change n ends the walk.
    const double steps = std::floor((static_cast<double>(v) - n) / _milestoneStep);
    if (steps > kMaxSingleSteps) n += static_cast<float>((steps - kMaxSingleSteps) * _milestoneStep);
    while (n + _milestoneStep <= v && n + _milestoneStep != n) n += _milestoneStep;
    _lastMilestone = n;
    _nextMilestone = n + _milestoneStep;
}

}  // namespace ScriptsCore::Tools
