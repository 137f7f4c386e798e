// The kitchen's developer and device-setting parts (see the header).
#include "games/cooking/kit/Diagnostics.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstdio>

namespace Brasko {

namespace {

std::string Fixed(float value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 10), static_cast<double>(value));
    return text;
}

// A sum over a count, 0 for no count (the first texts come before any frame was counted).
float Rate(float sum, int count) { return count > 0 ? sum / static_cast<float>(count) : 0.0f; }

} // namespace

engine::Color FPSCounter::RateColour(float rate) {
    if (rate >= 30.0f) return {0, 1, 0, 1};
    if (rate > 10.0f) return {1, 0, 0, 1};
    return {1, 0.92156863f, 0.015686275f, 1};
}

void FPSCounter::Start() { StartCoroutine(RefreshCO()); }

void FPSCounter::Update() {
    const float dt = engine::Time::deltaTime();
    if (dt > 0.0f) accum += engine::Time::timeScale() / dt;
    ++frames;
}

void FPSCounter::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    if (step > 0.0f) fixedAccum += engine::Time::timeScale() / step;
    ++fixedFrames;
}

void FPSCounter::Refresh() {
    const float fps = Rate(accum, frames);
    sMS = Fixed(accum > 0.0f ? static_cast<float>(frames) / accum * 1000.0f : 0.0f, 1);
    sFPS = Fixed(fps, nbDecimal);
    const float fixedRate = Rate(fixedAccum, fixedFrames);
    sFFPS = Fixed(fixedRate, nbDecimal);
    color = updateColor ? RateColour(fps) : engine::Color{1, 1, 1, 1};
    fixedColor = updateColor ? RateColour(fixedRate) : engine::Color{1, 1, 1, 1};
    accum = fixedAccum = 0.0f;
    frames = fixedFrames = 0;
}

engine::Routine FPSCounter::RefreshCO() {
    for (;;) {
        Refresh();
        co_await engine::WaitForSeconds(frequency);
    }
}

void FrameRate::Awake() { engine::Application::SetTargetFrameRate(60); }

void QualitySet::Start() {
    if (AntialiasingFilter && AntialiasingFilter->Passed()) {
        engine::Debug::Log("AntialisingFilter passed");
        engine::QualitySettings::SetAntiAliasing(4);
    } else {
        engine::Debug::Log("AntialisingFilter NOT passed");
    }
}

int TextureController::Load() {
    int loaded = 0;
    for (const auto& proxy : Textures) {
        if (!proxy) continue;
        proxy->Load();
        if (proxy->GetTexture()) ++loaded;
    }
    return loaded;
}

} // namespace Brasko
