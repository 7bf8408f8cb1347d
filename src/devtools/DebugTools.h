#pragma once
// Shared debugging operations: category log lines, an asset assertion, a readable byte size, and
// debug shapes built from debug lines (platform/graphics/DebugLines.h), which the drivers draw over
// the scene. Shapes are drawn in development builds only; a release build adds no line.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/Bounds.h"
#include "platform/math/Vec.h"

namespace Platform {
class Collider;
class Transform;
}  // namespace Platform

namespace Core {

class DebugTools {
public:
    // Category switches; callers consult them before logging.
    static inline bool isDebugPathfinding = false;
    static inline bool isDebugSaveLoad = false;
    static inline bool isDebugSequences = false;
    static inline bool isDebugTracking = false;
    static inline bool isShowAllTrackEvent = false;

    static constexpr float OneKb = 1024;
    static constexpr float OneMb = 1024 * OneKb;
    static constexpr float OneGb = 1024 * OneMb;
    static constexpr float OneTb = 1024 * OneGb;

    enum class AssetStyle { None = 0, Warning = 1, Error = 2 };

    static constexpr const char* kPrefixPathfinding = "Pathfinding: ";
    static constexpr const char* kPrefixSaveLoad = "SaveLoad: ";
    static constexpr const char* kPrefixSequence = "Sequence: ";
    static constexpr const char* kPrefixTracking = "Tracking: ";
    static constexpr const char* kAssetError = "ASSET ERROR ";
    static constexpr const char* kAssetWarning = "ASSET WARNING ";

    static void LogPathfinding(std::string_view text);
    static void LogSaveLoad(std::string_view text);
    static void LogSequence(std::string_view text);
    static void LogTracking(std::string_view text);

    // `condition` states the problem: when true, Error logs "ASSET ERROR <text>" and stops in the
    // debugger when one is attached; Warning logs "ASSET WARNING <text>".
    static void Assert(bool condition, std::string_view text, AssetStyle assetType);

    // "2Kb (1536 bytes)", "1024B (1024 bytes)": the largest unit whose rounded count (halves to
    // even) is above 1, else the bytes.
    static std::string byteToPrettySize(int64_t nbBytes);

    // ---- Debug shapes: lines for one frame, or for `duration` seconds of game time ----------
    static void DrawLine(Platform::Vec3 start, Platform::Vec3 end, Platform::Color color, float duration = 0);
    // The 12 edges of an axis-aligned box.
    static void DrawCube(Platform::Vec3 center, Platform::Vec3 size, Platform::Color color, float duration = 0);
    static void DrawCubeGL(Platform::Vec3 center, Platform::Vec3 size, Platform::Color color);
    static void DrawBoundsGL(const Platform::Bounds& bounds, Platform::Color color);
    // A rectangle in the plane z = 0.
    static void DrawRect(Platform::Vec2 center, Platform::Vec2 size, Platform::Color color, float duration = 0);
    // Three segments through `position` along up, right and forward, `scale` to each side.
    static void DrawPoint(Platform::Vec3 position, Platform::Color color, float scale = 0.5f, float duration = 0);
    // The wire box or wire sphere of a box or sphere collider, as placed, turned and scaled in the
    // world; other kinds log an error.
    static void DrawCollider(const Platform::Collider& collider, Platform::Color color, float duration = 0);
    // A ray from `position` along `direction` (its length included) with two head strokes at its
    // tip; a zero direction draws nothing.
    static void ArrowForDebug(Platform::Vec3 position, Platform::Vec3 direction, Platform::Color color,
                              float arrowHeadLength = 0.25f, float arrowHeadAngle = 20, float duration = 0);
    static void ArrowGL(Platform::Vec3 position, Platform::Vec3 direction, Platform::Color color, float arrowHeadLength = 0.25f,
                        float arrowHeadAngle = 20);
    // Arrows along the object's right (red), up (green) and forward (blue), `size` long.
    static void TransformDebug(const Platform::Transform& transform, float size = 1, float duration = 0);

    static constexpr const char* kColliderNotSupported = "[DebugTool] ERROR DrawCollider, collider: ";
};

}  // namespace Core
