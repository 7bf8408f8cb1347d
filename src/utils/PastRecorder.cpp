/*
 * Keeps positions in a queue, newest at the back: updates push there and trim the front by summed
 * segment length, while queries walk from the back. StartRecordPositions comes first, since with a
 * maximum of 0 only the newest position survives.
 */
#include "utils/PastRecorder.h"

#include <cmath>
#include <limits>

namespace Core {

namespace {
constexpr float kTeleportStep = 0.1f;
}

float PastRecorder::DistPast() const {
    float total = 0;
    for (size_t i = 1; i < allPos.size(); ++i) total += Platform::Vec3::Distance(allPos[i - 1], allPos[i]);
    return total;
}

void PastRecorder::UpdateNewPosition(Platform::Vec3 pos) {
    // Only a distance of exactly 0 is below the smallest positive float, so tiny moves still
    // count.
    if (!allPos.empty() && Platform::Vec3::Distance(pos, allPos.back()) < std::numeric_limits<float>::denorm_min()) return;
    allPos.push_back(pos);
    while (allPos.size() > 1 && DistPast() > _distMax) allPos.pop_front();
}

void PastRecorder::GeneratePositionsAfterTeleport(Platform::Vec3 posFrom) {
    const int n = static_cast<int>(std::floor(_distMax / kTeleportStep));
    allPos.clear();
    // Farthest point first, so that posFrom ends up newest: a maximum of 0.55 gives 5 points,
    // offset 0.4 down to 0.
    for (int k = n - 1; k >= 0; --k)
        UpdateNewPosition(posFrom + Platform::Vec3::Right() * (static_cast<float>(k) * kTeleportStep));
}

Platform::Vec3 PastRecorder::GetPosAtDist(float distFromOrigin_, Platform::Vec3 posFallback_) {
    _dist = 0;
    _distBetween = 0;
    _t = 0;
    for (size_t i = allPos.size(); i >= 2; --i) {
        const Platform::Vec3 older = allPos[i - 2], newer = allPos[i - 1];
        _distBetween = Platform::Vec3::Distance(older, newer);
        _dist += _distBetween;
        if (distFromOrigin_ < _dist) {
            // Measured from the older end: with segments of 2 (newest) and 3, distance 3 gives (5
            // - 3) / 3 = 0.67.
            _t = (_dist - distFromOrigin_) / _distBetween;
            return Platform::Vec3::Lerp(older, newer, _t);
        }
    }
    return posFallback_;
}

int PastRecorder::NbRecordsNearOrigin(float distThreshold_) const {
    int count = 0;
    for (size_t i = allPos.size(); i >= 2; --i) {
        if (Platform::Vec3::Distance(allPos[i - 2], allPos.back()) > distThreshold_) break;
        ++count;
    }
    return count;
}

}  // namespace Core
