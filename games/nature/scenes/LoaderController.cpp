// The loader's sequence and the start-up pieces beside it.
#include "games/nature/scenes/LoaderController.h"

#include "games/nature/base/SceneNames.h"
#include "games/nature/scenes/DeveloperReadouts.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "engine/anim/Animation.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/DeveloperGui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace Feldra {

// [SECTION] Loader -------------------------------------------------------------------------------

void LoaderController::Start() { StartCoroutine(Sequence()); }

void LoaderController::SetFadeColor(float a) {
    // A step past the fade's end computes an alpha beyond 0; the cover never takes one.
    if (fadeMat) fadeMat->SetColor(engine::Color(1, 1, 1, std::clamp(a, 0.0f, 1.0f)));
}

engine::Routine LoaderController::Sequence() {
    if (fadeRender) fadeMat = fadeRender->material();
    constexpr float d = kFadeDuration;
    constexpr float kQuarter = std::numbers::pi_v<float> / 2;
    // The cover fades off: a sine ease in from 1 toward 0, the last step's alpha taken from a t
    // that may lie beyond d (the warm-up below sets 0 exactly).
    float t = 0;
    do {
        t += engine::Time::deltaTime();
        SetFadeColor(std::cos(t / d * kQuarter));
        co_await engine::WaitForEndOfFrame{};
    } while (t < d);
    engine::Shader::WarmupAllShaders();
    SetFadeColor(0);

    if (mainScene.empty())
        mainScene = std::string(SceneNames::kSceneFolder) + SceneNames::Main + SceneNames::kSceneExtension;
    m_Load = engine::SceneManager::LoadSceneAsync(mainScene, engine::LoadSceneMode::Single);
    if (!m_Load) {
        // Without its main scene the game has nothing to show: back to the shell.
        engine::Debug::LogError("The nature sandbox cannot load its main scene; leaving for the home menu");
        if (onMainMissing) onMainMissing();
        co_return;
    }
    m_Load->SetAllowSceneActivation(false);
    while (m_Load->progress() < 0.9f) co_await engine::WaitForEndOfFrame{};

    if (hareAnimation) hareAnimation->CrossFade("hare_lookAround", kLookAroundFade);
    co_await engine::WaitForSeconds(kLookAroundWait);

    t = 0;
    while (t < d) {
        t += engine::Time::deltaTime();
        SetFadeColor(std::sin(std::min(t, d) / d * kQuarter));
        co_await engine::WaitForEndOfFrame{};
    }
    SetFadeColor(1);
    co_await engine::WaitForEndOfFrame{};
    m_Load->SetAllowSceneActivation(true);
}

// [SECTION] Start-up pieces ------------------------------------------------------------------------

void IntroController::DisableEngineAnalytics() { GamesKit::EngineAnalyticsOff::SwitchOff(); }

void FrameRate::Awake() { engine::Application::SetTargetFrameRate(kTargetFrameRate); }

// [SECTION] Frame-rate readout -----------------------------------------------------------------------

namespace {

// The rate's text; "NaN" while nothing has been counted.
std::string Fixed(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 10), static_cast<double>(value));
    return text;
}

} // namespace

engine::Color FPSCounter::RateColor(float fps) {
    if (fps >= 30) return {0, 1, 0, 1};
    if (fps > 10) return {1, 0, 0, 1};
    // Also a rate that is not a number yet (no frame counted).
    return {1, 0.92156863f, 0.015686275f, 1};
}

void FPSCounter::Start() { StartCoroutine(Readout()); }

void FPSCounter::OnEnable() {
    if (m_Window >= 0) return;
    m_Window = engine::DeveloperGui::AddWindow("Nature frame rate", [this] {
        for (const Line& line : Lines())
            DrawDeveloperText(line.text, {line.rect.x, line.rect.y}, line.rect.width, line.color, false);
    });
}

void FPSCounter::OnDisable() {
    if (m_Window < 0) return;
    engine::DeveloperGui::RemoveWindow(m_Window);
    m_Window = -1;
}

void FPSCounter::Update() {
    const float dt = engine::Time::deltaTime();
    if (dt > 0) accum += engine::Time::timeScale() / dt;
    ++frames;
}

void FPSCounter::FixedUpdate() {
    fixedAccum += engine::Time::timeScale() / engine::Time::fixedDeltaTime();
    ++fixedFrames;
}

engine::Routine FPSCounter::Readout() {
    for (;;) {
        const float fps = accum / static_cast<float>(frames);
        sMS = Fixed(static_cast<float>(frames) / accum * 1000.0f, 1);
        sFPS = Fixed(fps, nbDecimal);
        const float ffps = fixedAccum / static_cast<float>(fixedFrames);
        sFFPS = Fixed(ffps, nbDecimal);
        color = RateColor(fps);
        fixedColor = RateColor(ffps);
        accum = fixedAccum = 0;
        frames = fixedFrames = 0;
        co_await engine::WaitForSeconds(frequency);
    }
}

std::vector<FPSCounter::Line> FPSCounter::Lines() const {
    const engine::Color white = engine::Color::white();
    Rect second = startRect;
    second.y += 20;
    return {{sFPS + " FPS " + sMS + " ms", updateColor ? color : white, startRect},
            {sFFPS + " Fixed Q: " + std::to_string(engine::QualitySettings::GetQualityLevel()),
             updateColor ? fixedColor : white, second}};
}

} // namespace Feldra
