#pragma once
// Builds a walkable mesh from the solid colliders of chosen layers under its object (or in the
// whole scene), at once on the calling thread or on a worker; agents walk the mesh of the last
// surface built.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/navigation/NavBuildSettings.h"
#include "platform/scene/Component.h"

namespace Platform {

namespace NavDetail {
struct NavMeshData;
struct NavBuildInput;
struct NavBuildResult;
struct NavBuildJob;
}  // namespace NavDetail

class NavSurface : public Component {
public:
    enum class Collect : uint8_t { Children, All };

    NavSurface();
    ~NavSurface() override;

    NavBuildSettings& Settings() { return _settings; }
    const NavBuildSettings& Settings() const { return _settings; }
    uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(uint32_t mask) { _layerMask = mask; }
    Collect CollectObjects() const { return _collect; }
    void SetCollectObjects(Collect c) { _collect = c; }

    // A worker build is taken in this many frames after it starts, whenever the worker ends: a
    // run on a fixed clock gets its mesh on the same frame every time. A quarter of a second at
    // 60 Hz leaves the largest level's build time to spare.
    static constexpr int kBuildFrames = 15;

    // False (and an error line naming the surface) when nothing walkable came out.
    bool BuildNavMesh();
    // Reads the colliders and links now and builds on a worker; the mesh (or the error line) comes
    // after the kBuildFrames-th navigation update from now (at the end of the frame, or of the next
    // one when called before that frame's update), and until then the surface keeps its data (none
    // after RemoveData). A build already under way is dropped.
    void BuildNavMeshAsync();
    bool IsBuilding() const { return _job != nullptr; }
    // Drops the data and any build under way.
    void RemoveData();
    bool HasData() const { return _data != nullptr; }
    int PolygonCount() const;
    Bounds MeshBounds() const;

    // The nearest point of the mesh within `maxDistance` of `position`.
    bool SamplePosition(Vec3 position, float maxDistance, Vec3& result) const;
    // The corners of the shortest walk over the mesh from the mesh point nearest `from` to the one
    // nearest `to`, both ends included; over links too unless `crossLinks` is false. False when
    // either end is off the mesh; a walk that only gets close to `to` ends where it stops.
    bool CalculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners, bool crossLinks = true) const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    friend struct NavWorld;
    NavDetail::NavBuildInput GatherInput();
    bool Install(NavDetail::NavBuildResult result);
    // One frame of a worker build; the navigation server calls it after every frame.
    void TickBuild();
    void DropBuild();

    NavBuildSettings _settings;
    uint32_t _layerMask = 0xFFFFFFFFu;
    Collect _collect = Collect::Children;
    std::unique_ptr<NavDetail::NavMeshData> _data;
    std::unique_ptr<NavDetail::NavBuildJob> _job;
};

}  // namespace Platform
