#pragma once
// The recent path of a moving object, capped in length, for followers that trail a leader:
// where was it a given distance ago, measured along the path it took.
#include <deque>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Core {

class PastRecorder : public Platform::Component {
public:
    void StartRecordPositions(float distMax_) { _distMax = distMax_; }
    // Appends the newest position (the same point twice in a row counts once), then drops the
    // oldest positions while the path is longer than the maximum.
    void UpdateNewPosition(Platform::Vec3 pos);
    // A straight path along world +x, points 0.1 apart, ending at `posFrom`.
    void GeneratePositionsAfterTeleport(Platform::Vec3 posFrom);
    // The point lying `distFromOrigin_` behind the newest position along the path; the fallback
    // unless the distance lies strictly inside the path.
    Platform::Vec3 GetPosAtDist(float distFromOrigin_, Platform::Vec3 posFallback_);
    int NbRecords() const { return static_cast<int>(allPos.size()); }
    // Positions after the newest, towards the oldest, within `distThreshold_` of it in a straight
    // line, counted up to the first one farther away (0 for a path of one position or none).
    int NbRecordsNearOrigin(float distThreshold_) const;

    bool showDebug = false;
    std::deque<Platform::Vec3> allPos;  // oldest first

private:
    float DistPast() const;

    float _distMax = 0;
    float _dist = 0;         // of the last GetPosAtDist: distance walked,
    float _distBetween = 0;  // the last segment's length,
    float _t = 0;            // and the interpolation factor on it
};

}  // namespace Core
