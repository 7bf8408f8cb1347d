#pragma once
// Curve holders sit at the world origin: splines generated from their curves would carry any offset.
namespace Platform {
class Component;
}

namespace Core {

inline constexpr const char* kMsgCurveHolderNotAtZero =
    "[CurveManager] ERROR position not at Zero, Generated Splines will have an offset!!";

// Logs kMsgCurveHolderNotAtZero as an error when the holder's object is away from the origin.
void CheckCurveHolderAtOrigin(const Platform::Component& holder);

}  // namespace Core
