#pragma once
// How a navigation surface turns level geometry into a walkable mesh.

namespace Platform {

struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxSlope = 45.0f;  // degrees
    float stepHeight = 0.4f;
    float cellSize = 0;          // voxel edge; 0: a third of the agent radius
    float cellHeight = 0;        // voxel height; 0: half the cell size
    float minRegionArea = 2.0f;  // square units; smaller islands are dropped
};

}  // namespace Platform
