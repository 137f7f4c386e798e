// ScreenFade: the veil's two sequences and its quad (ScreenFade.h).
#include "games/elements_lab/lab/ScreenFade.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/Ease.h"
#include "games/elements_lab/kit/ScreenQuad.h"
#include "games/elements_lab/lab/TitleShaders.h"
#include "games/elements_lab/progress/SceneSwitch.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Shader.h"

#include <cmath>

namespace Zintra {
namespace {

// Covers and uncovers the screen through one number, alpha: the FadeIn and FadeOut coroutines
// change it at the end of a frame, and OnPostRender draws the quad with it while draw is true.
// draw is also the lock, since a start request that finds it set is dropped. A fade-in ends by
// raising OnFadeInDone, a fade-out by navigating to the scene name it was given. Awake has to come
// first, because it makes the material; the colour override here is shared by all instances.
struct ScreenFadeStatics {
    bool overrideFadeInColor = false;
    engine::Color overrideColor{0.0f, 0.0f, 0.0f, 1.0f};
};

ScreenFadeStatics& FadeStatics() {
    static ScreenFadeStatics statics;
    return statics;
}

// The reset assigns a freshly built struct, so the override is off and its colour opaque black
// again.
const bool kScreenFadeStaticsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "title: the screen fade's colour override", [] { FadeStatics() = {}; });

} // namespace

bool& ScreenFade::OverrideFadeInColor() { return FadeStatics().overrideFadeInColor; }
engine::Color& ScreenFade::OverrideColor() { return FadeStatics().overrideColor; }

void ScreenFade::Awake() {
    // Comes before the lookup by name below, which needs the title's veil shader when FadeShader
    // is not set.
    RegisterTitleShaders();
    auto shader = FadeShader ? FadeShader : engine::Shader::Find(kTitleVeilShader);
    fadeMaterial = engine::MakeRef<engine::Material>(shader);
    fadeMaterial->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    draw = false;
}

void ScreenFade::StartFadeIn(engine::Color color) {
    if (draw) return;
    // Set before the coroutine starts, so a rendering that comes before its first step already
    // shows the full veil.
    alpha = 1.0f;
    draw = true;
    if (OverrideFadeInColor()) {
        color = OverrideColor();
        // Clearing the flag makes the override last for one fade-in; the colour itself stays
        // stored.
        OverrideFadeInColor() = false;
    }
    if (fadeMaterial) fadeMaterial->SetColor(engine::Color(color.r, color.g, color.b, 1.0f));
    StartCoroutine(FadeIn());
}

engine::Routine ScreenFade::FadeIn() {
    float t = 0.0f;
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        t += engine::Time::deltaTime();
        alpha = Ease::SineEaseIn(t, 1.0f, -1.0f, kFadeInSeconds);
        engine::ScreenOverlay::InvalidateAll();
        // The curve is at about 0.71 after 0.4 s and drops below 0 only once t has passed 0.8 s,
        // so this test is also the loop's time limit.
        if (alpha < 0.0f) {
            alpha = 0.0f;
            break;
        }
    }
    co_await engine::WaitForEndOfFrame();
    draw = false;
    engine::ScreenOverlay::InvalidateAll();
    OnFadeInDone.Invoke();
}

void ScreenFade::StartFadeOut(const std::string& name, engine::Color color) {
    if (draw) return;
    sceneName = name;
    if (fadeMaterial) fadeMaterial->SetColor(engine::Color(color.r, color.g, color.b, alpha));
    alpha = 0.0f;
    draw = true;
    StartCoroutine(FadeOut());
}

engine::Routine ScreenFade::FadeOut() {
    float t = 0.0f;
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        t += engine::Time::deltaTime() * 0.5f;
        // t runs at half speed and each frame adds more than the last: about 0.02 when t is 0.1,
        // about 0.08 when it is 0.2.
        alpha += 1.0f - std::cos(t / kFadeInSeconds * 1.57079633f);
        engine::ScreenOverlay::InvalidateAll();
        if (alpha > 1.0f) {
            alpha = 1.0f;
            break;
        }
    }
    // The two waits leave time for the full veil to be rendered before draw goes off.
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    draw = false;
    // (the covered picture stays on screen while the buffer scene takes over)
    SceneSwitch::NavigateThroughBuffer(SceneSwitch::kBufferScene, sceneName);
    // Holds back the audio clearing until the navigator is idle or gone, so it does not fall in
    // the middle of the scene change.
    for (;;) {
        auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
        if (!navigator || !navigator->IsBusy()) break;
        co_await engine::NextFrame();
    }
    AudioManager::Clear();
}

void ScreenFade::OnPostRender() {
    if (draw) DrawScreenQuad(alpha);
}

void ScreenFade::DrawScreenQuad(float a) {
    if (!fadeMaterial) return;
    // The qualifier is needed: inside the class the bare name finds this one-argument member and
    // hides the free function.
    Zintra::DrawScreenQuad(*fadeMaterial, a, static_cast<float>(engine::Screen::width()),
                           static_cast<float>(engine::Screen::height()));
}

} // namespace Zintra
