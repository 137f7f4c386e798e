// Frame time and the clocks under it.
#include "engine/core/Time.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {
struct ClockState {
    std::mutex mutex;
    bool manual = false;
    double manualRealtime = 0;
    Clock::TimePoint manualUtc{};
    // Realtime counts from the first use of Clocks(), not from process start.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
ClockState& Clocks() {
    static ClockState* s = new ClockState();
    return *s;
}
} // namespace

double Clock::Realtime() {
    auto& c = Clocks();
    std::lock_guard lock(c.mutex);
    if (c.manual) return c.manualRealtime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - c.start).count();
}

Clock::TimePoint Clock::UtcNow() {
    auto& c = Clocks();
    std::lock_guard lock(c.mutex);
    if (c.manual) return c.manualUtc;
    return std::chrono::system_clock::now();
}

long Clock::LocalOffsetSeconds(TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&tt, &local);
    return local.tm_gmtoff;
}

void Clock::SetManual(bool manual) {
    auto& c = Clocks();
    std::lock_guard lock(c.mutex);
    // Only the switch from real to manual sets the starting values: realtime 0 and the present
    // wall clock. Calling SetManual(true) again keeps the time already advanced.
    if (manual && !c.manual) {
        c.manualRealtime = 0;
        c.manualUtc = std::chrono::system_clock::now();
    }
    c.manual = manual;
}

bool Clock::IsManual() {
    auto& c = Clocks();
    std::lock_guard lock(c.mutex);
    return c.manual;
}

void Clock::Advance(double seconds) {
    auto& c = Clocks();
    std::lock_guard lock(c.mutex);
    c.manualRealtime += seconds;
    c.manualUtc +=
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void Clock::SetUtcNow(TimePoint t) {
    auto& c = Clocks();
    std::lock_guard lock(c.mutex);
    c.manualUtc = t;
}

float Time::realtimeSinceStartup() { return static_cast<float>(Clock::Realtime()); }
double Time::realtimeSinceStartupAsDouble() { return Clock::Realtime(); }

void Time::BeginFrame(double unscaledDelta) {
    ++s_FrameCount;
    // With the default cap of 1/3 s, a 2 s hitch moves time by 0.333 s, so unscaled time also
    // falls behind the real clock. A negative delta counts as 0.
    double dt = unscaledDelta >= 0 ? std::min(unscaledDelta, static_cast<double>(s_MaxDelta)) : 0.0;
    s_UnscaledDelta = dt;
    s_UnscaledTime += dt;
    s_Delta = dt * s_TimeScale;
    s_Time += s_Delta;
    // Each frame moves a fifth of the way to the new delta: from 0.02 with a delta of 0.03 it
    // becomes 0.022. The first frame has no history and takes its delta whole.
    s_SmoothDelta = s_FrameCount <= 1 ? s_Delta : s_SmoothDelta + (s_Delta - s_SmoothDelta) * 0.2;
}

void Time::BeginFixedStep() {
    // Until EndFixedStep, time() and deltaTime() answer with the fixed clock. Fixed time advances
    // before the step runs, so the first step sees 0.02 by default, not 0.
    s_FixedTime += s_FixedDelta;
    s_InFixedStep = true;
}

void Time::EndFixedStep() { s_InFixedStep = false; }

void Time::Reset() {
    s_Time = s_UnscaledTime = s_Delta = s_UnscaledDelta = s_SmoothDelta = 0;
    s_FixedTime = s_LevelLoadTime = 0;
    s_TimeScale = 1.0f;
    s_FixedDelta = 0.02f;
    s_MaxDelta = 1.0f / 3.0f;
    s_MaxParticleDelta = 0.03f;
    s_InFixedStep = false;
    s_FrameCount = 0;
}

} // namespace engine
