// The shared frame-rate readout (see the header).
#include "games/kit/scene/FPSCounter.h"

#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/ui/DeveloperGui.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace GamesKit {

namespace {

// Not-a-number gets a fixed text, as printf's spelling of it can differ by platform. The largest
// float has 39 digits, so with a sign, a point and at most 10 decimals it fits the 64 characters.
std::string FPSCounterFixed(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 10), static_cast<double>(value));
    return text;
}

void FPSCounterText(const FPSCounter::Line& line) {
    ImDrawList* list = ImGui::GetForegroundDrawList();
    if (!list) return;
    const engine::Color& c = line.color;
    list->AddText(ImVec2(line.rect.x, line.rect.y), ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)),
                  line.text.c_str());
}

} // namespace

engine::Color FPSCounter::RateColour(float rate) {
    if (rate >= 30.0f) return {0, 1, 0, 1};
    if (rate > 10.0f) return {1, 0, 0, 1};
    return {1, 0.92156863f, 0.015686275f, 1};
}

void FPSCounter::Refresh() {
    auto rate = [this](float sum, int count) {
        return count == 0 && policy.zeroWithoutFrames ? 0.0f : sum / static_cast<float>(count);
    };
    const float fps = rate(accum, frames);
    // Works from the summed rates, not from measured times: 30 frames at a rate of 60 sum to 1800,
    // and 30 / 1800 x 1000 gives 16.7 ms. The test is on accum, not frames, because a stopped
    // clock counts frames but adds nothing.
    const float ms = accum == 0.0f && policy.zeroWithoutFrames ? 0.0f : static_cast<float>(frames) / accum * 1000.0f;
    sMS = FPSCounterFixed(ms, 1);
    sFPS = FPSCounterFixed(fps, nbDecimal);
    const float fixedRate = rate(fixedAccum, fixedFrames);
    sFFPS = FPSCounterFixed(fixedRate, nbDecimal);
    color = RateColour(fps);
    fixedColor = RateColour(fixedRate);
    accum = fixedAccum = 0.0f;
    frames = fixedFrames = 0;
}

std::vector<FPSCounter::Line> FPSCounter::Lines() const {
    const engine::Color white{1, 1, 1, 1};
    Rect second = startRect;
    second.y += 20;
    return {{FirstLine(), updateColor ? color : white, startRect},
            {SecondLine(engine::QualitySettings::GetQualityLevel()), updateColor ? fixedColor : white, second}};
}

void FPSCounter::Start() { StartCoroutine(RefreshEvery()); }

void FPSCounter::OnEnable() {
    // A window already open is kept, so enabling twice does not add a second.
    if (m_Window >= 0 || !policy.overlayWindow) return;
    // The callback holds `this`, so OnDisable has to remove the window before the component goes.
    m_Window = engine::DeveloperGui::AddWindow(policy.overlayWindow, [this] {
        for (const Line& line : Lines()) FPSCounterText(line);
    });
}

void FPSCounter::OnDisable() {
    if (m_Window < 0) return;
    engine::DeveloperGui::RemoveWindow(m_Window);
    m_Window = -1;
}

void FPSCounter::Update() {
    const float dt = engine::Time::deltaTime();
    if (dt > 0.0f) accum += engine::Time::timeScale() / dt;
    // Counted even when the frame time is 0 and nothing was added, so such frames pull the rate
    // down.
    ++frames;
}

void FPSCounter::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    if (step > 0.0f) fixedAccum += engine::Time::timeScale() / step;
    ++fixedFrames;
}

engine::Routine FPSCounter::RefreshEvery() {
    for (;;) {
        // Runs before the first wait, and `frequency` is read anew each round, so a change takes
        // effect from the next wait.
        Refresh();
        co_await engine::WaitForSeconds(frequency);
    }
}

} // namespace GamesKit
