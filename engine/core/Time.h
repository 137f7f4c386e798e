// Time as the frame loop sees it (scaled and unscaled time and delta, fixed step, frame count)
// and the clocks under it. Tests replace the clocks with a manual one and step frames by hand.
#pragma once

#include "engine/core/Export.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace engine {

class ENGINE_CORE_API Time {
public:
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double timeAsDouble() { return s_InFixedStep ? s_FixedTime : s_Time; }
    static float deltaTime() { return s_InFixedStep ? s_FixedDelta : static_cast<float>(s_Delta); }
    static float unscaledTime() { return static_cast<float>(s_UnscaledTime); }
    static double unscaledTimeAsDouble() { return s_UnscaledTime; }
    static float unscaledDeltaTime() { return static_cast<float>(s_UnscaledDelta); }
    static float smoothDeltaTime() { return static_cast<float>(s_SmoothDelta); }
    static float timeScale() { return s_TimeScale; }
    // Negative or non-finite scales stop time rather than run it backwards or poison it.
    static void SetTimeScale(float scale) { s_TimeScale = scale >= 0 && std::isfinite(scale) ? scale : 0; }
    static float fixedDeltaTime() { return s_FixedDelta; }
    static void SetFixedDeltaTime(float dt) { s_FixedDelta = dt > 0.0001f ? dt : 0.0001f; }
    static float fixedTime() { return static_cast<float>(s_FixedTime); }
    static float fixedUnscaledDeltaTime() { return s_FixedDelta; }
    static float maximumDeltaTime() { return s_MaxDelta; }
    static void SetMaximumDeltaTime(float dt) { s_MaxDelta = dt > 0.0001f ? dt : 0.0001f; }
    // The longest step particle systems take in one frame (a slow frame is split for them).
    static float maximumParticleDeltaTime() { return s_MaxParticleDelta; }
    static void SetMaximumParticleDeltaTime(float dt) { s_MaxParticleDelta = dt > 0.0001f ? dt : 0.0001f; }
    static bool inFixedTimeStep() { return s_InFixedStep; }
    static int frameCount() { return static_cast<int>(s_FrameCount); }
    static uint64_t frameCount64() { return s_FrameCount; }
    // Seconds since start-up by the real-time clock, also inside a frame.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeSinceLevelLoad() { return static_cast<float>(timeAsDouble() - s_LevelLoadTime); }

    // Frame loop internals.
    static void BeginFrame(double unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void MarkLevelLoaded() { s_LevelLoadTime = s_Time; }
    static void Reset();

private:
    friend class PlayerLoop;
    static inline double s_Time = 0, s_UnscaledTime = 0, s_Delta = 0, s_UnscaledDelta = 0, s_SmoothDelta = 0;
    static inline double s_FixedTime = 0, s_LevelLoadTime = 0;
    static inline float s_TimeScale = 1.0f, s_FixedDelta = 0.02f, s_MaxDelta = 1.0f / 3.0f, s_MaxParticleDelta = 0.03f;
    static inline bool s_InFixedStep = false;
    static inline uint64_t s_FrameCount = 0;
};

// Real time and the wall clock. In manual mode both move only when Advance is called.
class ENGINE_CORE_API Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static double Realtime();
    static TimePoint UtcNow();
    // Offset of local time from UTC for the given instant, in seconds.
    static long LocalOffsetSeconds(TimePoint t);

    static void SetManual(bool manual);
    static bool IsManual();
    static void Advance(double seconds);
    static void SetUtcNow(TimePoint t);
};

} // namespace engine
