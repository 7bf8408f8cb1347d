/*
 * Summarises the recorded durations, sorting a copy for each quantile; an empty series gives 0.
 */
#include "app/DurationSeries.h"

#include <algorithm>
#include <cmath>

namespace LawnCrew {

double DurationSeries::Max() const { return _ms.empty() ? 0.0 : *std::max_element(_ms.begin(), _ms.end()); }

double DurationSeries::Quantile(double q) const {
    if (_ms.empty()) return 0.0;
    std::vector<double> sorted = _ms;
    std::sort(sorted.begin(), sorted.end());
    // Ten samples at 0.99 give rank 10, index 9; the clamp keeps rank 0 from underflowing.
    auto rank = static_cast<size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace LawnCrew
