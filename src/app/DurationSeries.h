#pragma once
// Wall-clock durations of one kind, one a frame, summarised for the run report.
#include <cstddef>
#include <vector>

namespace LawnCrew {

class DurationSeries {
public:
    void Add(double milliseconds) { _ms.push_back(milliseconds); }
    size_t Count() const { return _ms.size(); }
    double Median() const { return Quantile(0.5); }
    double P99() const { return Quantile(0.99); }
    double Max() const;

private:
    double Quantile(double q) const;  // nearest rank
    std::vector<double> _ms;
};

}  // namespace LawnCrew
