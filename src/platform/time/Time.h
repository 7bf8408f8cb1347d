#pragma once
// The engine clock as game code reads it. Values are those of the current frame.
#include <cstdint>

namespace Platform {

struct TimeState {
    float frameDelta = 0;      // scaled and clamped; the fixed step inside fixed steps
    float realFrameDelta = 0;  // unscaled
    float scale = 1;
    float fixedStep = 0.02f;
    float maximumDelta = 1.0f / 3;  // a long hitch advances the game by at most this much
    uint64_t frameCount = 0;
    double time = 0;           // scaled, since start
    double realTime = 0;       // since start-up
    double sceneLoadTime = 0;  // scaled time when the last scene was loaded alone
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

class Time {
public:
    static float frameDelta() { return S().inFixedStep ? S().fixedStep : S().frameDelta; }
    static float realFrameDelta() { return S().realFrameDelta; }
    static float scale() { return S().scale; }
    static float fixedStep() { return S().fixedStep; }
    static uint64_t frameCount() { return S().frameCount; }
    static double time() { return S().time; }
    static double realTime() { return S().realTime; }
    static double timeSinceSceneLoad() { return S().time - S().sceneLoadTime; }
    static int targetFrameRate() { return S().targetFrameRate; }
    static float maximumDelta() { return S().maximumDelta; }

    static void SetScale(float s) { S().scale = s < 0 ? 0 : s; }
    static void SetFixedStep(float step) { S().fixedStep = step < 0 ? 0 : step; }
    static void SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
    static void SetMaximumDelta(float d) { S().maximumDelta = d; }

    // The engine points this at its own state.
    static void Bind(TimeState* state) { Current() = state; }
    static TimeState& S() { return *Current(); }

private:
    static TimeState*& Current();
};

}  // namespace Platform
