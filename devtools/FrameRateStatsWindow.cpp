/*
 * Turns frame times into a smoothed rate, its minimum and a bar graph. OnFrame stores the frame
 * time and passes it to UpdateFPS, which moves a run from WarmingUp through Sampling to Done;
 * StartSampling and StopSampling are the ends of a run, driven by the button in Draw. The graph's
 * history fills whether or not a run is active.
 */
#include "devtools/FrameRateStatsWindow.h"

#include "devtools/Graph.h"

#include "engine/core/Application.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace VumoDebug {

int FrameRateStatsWindow::TargetFrameRate() {
    int target = engine::Application::targetFrameRate();
    m_TargetFrameRate = target == -1 ? 60 : target;
    return m_TargetFrameRate;
}

const char* FrameRateStatsWindow::StateName(SamplingState state) {
    switch (state) {
    case SamplingState::Unavailable: return "Unavailable";
    case SamplingState::WarmingUp: return "WarmingUp";
    case SamplingState::Sampling: return "Sampling";
    case SamplingState::Done: return "Done";
    }
    return "Unavailable";
}

// Does not check for a run in progress, so a call in the middle of one starts over. The average is
// seeded from the given frame, as smoothing up from 0 would take many frames.
void FrameRateStatsWindow::StartSampling(float frameSeconds) {
    m_SamplingState = SamplingState::WarmingUp;
    m_SampledFramesCount = 0;
    m_AvgFPS = frameSeconds > 0 ? 1.0f / frameSeconds : 0.0f;
    m_MinFPS = std::numeric_limits<float>::infinity();
    m_FirstStep = true;
}

void FrameRateStatsWindow::StopSampling() {
    if (!HasStarted()) return;
    m_SamplingState = SamplingState::Done;
    // A run stopped in its warm-up still has an infinite minimum; this makes it the average.
    m_MinFPS = std::min(m_MinFPS, m_AvgFPS);
}

void FrameRateStatsWindow::UpdateFPS(float frameSeconds, bool clientEnabled) {
    if (!HasStarted()) return;
    if (m_FirstStep) {
        // The routine's first step only waits a frame.
        m_FirstStep = false;
        return;
    }
    // Moves 2% of the way to the current rate: from 60, a 20 ms frame (50 FPS) gives 59.8. A zero
    // frame time leaves the average alone.
    if (frameSeconds > 0) m_AvgFPS += (1.0f / frameSeconds - m_AvgFPS) * SAMPLING_SPEED;
    // The minimum is left out until the average has settled: after the skipped first step, 101
    // calls count up and the next one starts sampling.
    if (m_SampledFramesCount < MIN_SAMPLES + 1) {
        ++m_SampledFramesCount;
    } else {
        m_SamplingState = SamplingState::Sampling;
        m_MinFPS = std::min(m_MinFPS, m_AvgFPS);
    }
    if (!clientEnabled) m_SamplingState = SamplingState::Done;
}

void FrameRateStatsWindow::OnFrame(float frameSeconds, bool clientEnabled) {
    m_FrameMs.push_back(frameSeconds * 1000.0f);
    while (m_FrameMs.size() > kGraphFrames) m_FrameMs.pop_front();
    UpdateFPS(frameSeconds, clientEnabled);
}

std::string FrameRateStatsWindow::StatsText() {
    char text[128];
    int n = std::snprintf(text, sizeof text, "Target:%.1f", static_cast<float>(TargetFrameRate()));
    // Appends at offset n, over the first call's terminator.
    if (HasSampled()) std::snprintf(text + n, sizeof text - n, " Avg:%.1f Min:%.1f", m_AvgFPS, m_MinFPS);
    return text;
}

void FrameRateStatsWindow::Draw(bool& open) {
    ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(screen.x - 310, screen.y - 190), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(300, 180), ImGuiCond_FirstUseEver);
    // ImGui takes the window's identity from the part after ###, so the title can change with the
    // state and remain the same window.
    std::string title = std::string("FPS Stats: ") + StateName(m_SamplingState) + "###FrameRateStats";
    if (ImGui::Begin(title.c_str(), &open, ImGuiWindowFlags_NoSavedSettings)) {
        ImGui::TextUnformatted(StatsText().c_str());
        if (!HasStarted()) {
            if (ImGui::Button("Start")) StartSampling(m_FrameMs.empty() ? 1.0f / 60.0f : m_FrameMs.back() / 1000.0f);
        } else if (ImGui::Button("Stop")) {
            StopSampling();
        }
        // The last frame times as bars over a line at the target's frame time.
        float last = m_FrameMs.empty() ? 0.0f : m_FrameMs.back();
        ImGui::Text("Frame: %.2f ms", last);
        ImVec2 at = ImGui::GetCursorScreenPos();
        ImVec2 size(ImGui::GetContentRegionAvail().x, 60);
        // Draw-list output takes up no layout space, so the plot's area is reserved here, after
        // its corner was read.
        ImGui::Dummy(size);
        float screenHeight = ImGui::GetIO().DisplaySize.y;
        Graph::Series frames{{"frame ms", {29, 160, 223, 220}, Graph::GraphStyle::Bar}, {}, nullptr};
        Graph::Series target{{"target ms", {205, 131, 196, 255}, Graph::GraphStyle::Line}, {}, nullptr};
        float targetMs = 1000.0f / static_cast<float>(TargetFrameRate());
        for (float ms : m_FrameMs) {
            // Plan places points by index and ignores x, so 0 will do.
            frames.Data.push_back({0, ms});
            target.Data.push_back({0, targetMs});
        }
        Graph::GraphFormatParams format("Frame times", "Time", "ms");
        Graph::Render(Graph::Plan({frames, target}, kGraphFrames, format,
                                  engine::Rect(at.x, screenHeight - (at.y + size.y), size.x, size.y)),
                      screenHeight);
    }
    {
        ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        WindowRect = engine::Rect(pos.x, pos.y, size.x, size.y);
    }
    // ImGui needs End even when Begin returned false.
    ImGui::End();
}

} // namespace VumoDebug
