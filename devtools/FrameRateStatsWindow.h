// FrameRateStatsWindow: the overlay client "Frame Rate Stats". Measures a smoothed frame rate
// from the engine's frame times and its minimum over a sampling run, after a warm-up of 101
// frames, and keeps the last frame times for its graph.
#pragma once

#include "devtools/Export.h"

#include "engine/core/Math.h"

#include <deque>
#include <limits>
#include <string>

namespace VumoDebug {

class DEVTOOLS_API FrameRateStatsWindow {
public:
    enum class SamplingState { Unavailable = 0, WarmingUp = 1, Sampling = 2, Done = 3 };
    static constexpr float SAMPLING_SPEED = 0.02f;
    static constexpr float MIN_SAMPLES = 100;
    static constexpr int kGraphFrames = 120;

    // The platform's target frame rate, 60 when it is left at -1.
    int TargetFrameRate();
    bool HasStarted() const {
        return m_SamplingState == SamplingState::WarmingUp || m_SamplingState == SamplingState::Sampling;
    }
    bool HasSampled() const {
        return m_SamplingState == SamplingState::Sampling || m_SamplingState == SamplingState::Done;
    }
    SamplingState samplingState() const { return m_SamplingState; }
    static const char* StateName(SamplingState state);
    float avgFPS() const { return m_AvgFPS; }
    float minFPS() const { return m_MinFPS; }

    void StartSampling(float frameSeconds);
    void StopSampling();
    // One frame of the sampling routine; clientEnabled false ends the run.
    void UpdateFPS(float frameSeconds, bool clientEnabled);
    // Every frame: the graph's history, and the sampling routine while it runs.
    void OnFrame(float frameSeconds, bool clientEnabled);

    // The stats line as the window shows it ("Target:60.0 Avg:59.8 Min:58.1").
    std::string StatsText();
    // Draws the ImGui window; `close` is called when "X" is pressed.
    void Draw(bool& open);
    // Where the window was drawn last (screen pixels): the overlay keeps the touches on it.
    engine::Rect WindowRect;

private:
    int m_TargetFrameRate = -1;
    float m_AvgFPS = 0;
    float m_MinFPS = std::numeric_limits<float>::infinity();
    SamplingState m_SamplingState = SamplingState::Unavailable;
    int m_SampledFramesCount = 0;
    bool m_FirstStep = false;
    std::deque<float> m_FrameMs;
};

} // namespace VumoDebug
