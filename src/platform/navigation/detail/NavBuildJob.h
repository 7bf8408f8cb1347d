#pragma once
// A navigation mesh build split at its thread boundary: the input is gathered from the scene on
// the frame thread, the voxelizing and the Detour mesh are made from that input alone (on any
// thread), and the result is installed on the frame thread again.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/navigation/NavBuildSettings.h"
#include "platform/navigation/detail/NavMeshData.h"

namespace Platform::NavDetail {

struct NavBuildInput {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    NavBuildSettings settings;
    std::vector<LinkSpec> links;
};

struct NavBuildResult {
    std::unique_ptr<NavMeshData> data;  // empty when the build failed
    std::string error;
};

// Touches nothing but its input: safe off the frame thread.
NavBuildResult RunBuild(const NavBuildInput& input);

// A build running on a worker, taken in a fixed number of frames after it started.
struct NavBuildJob {
    std::future<NavBuildResult> result;
    int framesLeft = 0;
};

}  // namespace Platform::NavDetail
