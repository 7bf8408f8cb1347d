#pragma once
// An off-mesh connection between two points (in the link's local space), such as a gap to jump
// or a ladder. The mesh picks up a link's ends when it is built or when the link is updated.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

class NavLink : public Component {
public:
    Vec3 StartPoint() const { return _start; }
    void SetStartPoint(Vec3 p) { _start = p; }
    Vec3 EndPoint() const { return _end; }
    void SetEndPoint(Vec3 p) { _end = p; }
    // Across the link; 0 joins single points (within the agent radius).
    float Width() const { return _width; }
    void SetWidth(float w) { _width = w; }
    bool Bidirectional() const { return _bidirectional; }
    void SetBidirectional(bool b) { _bidirectional = b; }

    // Takes the link's current world ends into the navigation mesh.
    void UpdateLink();
    Vec3 WorldStart() const { return _worldStart; }
    Vec3 WorldEnd() const { return _worldEnd; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend struct NavWorld;
    void CaptureEnds();

    Vec3 _start{0, 0, -2.5f};
    Vec3 _end{0, 0, 2.5f};
    float _width = 0;
    bool _bidirectional = true;
    Vec3 _worldStart, _worldEnd;
};

}  // namespace Platform
