// FramePacer: the wait between two frames of the app's loop. A frame with work to do comes at the
// frame rate; when nothing is scheduled (no updates, no routine waiting for a frame, nothing to
// draw), the loop sleeps until input comes in, another thread asks for a frame, or the earliest
// timed wait comes due, so a scene left alone costs next to nothing.
#pragma once

#include "engine/render/Export.h"

#include <chrono>

namespace engine {

class ENGINE_RENDER_API FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The longest single wait: the frame clock advances by at most Time::maximumDeltaTime a
    // frame, so a longer sleep would let scaled time fall behind the wall clock.
    static double maximumWaitSeconds();

    explicit FramePacer(int framesPerSecond = 60) : m_Next(Clock::now()) { SetFrameRate(framesPerSecond); }
    void SetFrameRate(int framesPerSecond);

    // Waits before the next frame (see above). Returns the seconds it slept.
    double Wait();
    // Ends a wait at once; safe from any thread (work posted for the main thread calls it).
    static void Wake();

    // The times the last waits went past one frame interval, for measurements.
    long long idleWaits() const { return m_IdleWaits; }

private:
    Clock::duration m_Interval{};
    Clock::time_point m_Next;
    long long m_IdleWaits = 0;
};

} // namespace engine
