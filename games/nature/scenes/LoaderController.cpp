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

} // namespace Feldra
