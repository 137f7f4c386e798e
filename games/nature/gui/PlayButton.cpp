// The play button: the one play request at its start, its fade in and out, its press scale.
#include "games/nature/gui/PlayButton.h"

#include "games/nature/gui/GuiController.h"

#include "framework/core/Easing/Sine.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace Feldra::Runtime::Gui {

namespace {
// Drives the button through two values: `alpha`, passed to the material's "_Alpha", and a uniform
// scale measured against orgScale, which Start reads from the transform. Intro and Outro change
// both frame by frame and set animationDone as they end. Update leaves the scale alone until then,
// so the fades and the press effect don't pull at it together.
constexpr float kPlayFadeTime = 0.68f;
}

void PlayButton::SetAlpha(float a) {
    alpha = a;
    if (mat) mat->SetFloat("_Alpha", a);
}

void PlayButton::SetScale(float s) { transform()->SetLocalScale({s, s, s}); }

void PlayButton::Start() {
    // Show calls Start directly, so it can run more than once; a later run must not take a
    // half-animated scale as orgScale.
    if (started) return;
    started = true;
    Button::Start();
    orgScale = transform()->localScale().x;
    animationDone = false;
    alpha = 0.0f;
    // As a release of the button would: the flight to the overview starts from here.
    if (auto* gui = GuiController::Instance().get()) gui->OnPlayButton(nullptr, {});
}

void PlayButton::Show() {
    Start();
    animationDone = false;
}

void PlayButton::Hide() { animationDone = false; }

void PlayButton::Update() {
    if (!animationDone) return;
    const float s = transform()->localScale().x;
    // Each frame covers 30% of what is left: pressed at orgScale 1, the scale goes 1, 0.88, 0.796
    // and on towards 0.6.
    const float goal = Pressed() ? orgScale - 0.4f : orgScale;
    SetScale(s + (goal - s) * 0.3f);
}

engine::Routine PlayButton::Intro() {
    co_await engine::WaitForSeconds(1.42f);
    float t = 0.0f;
    while (t < kPlayFadeTime) {
        const float a = VumoEasing::Sine::EaseIn(0.0f, 1.0f, t / kPlayFadeTime);
        SetScale((orgScale - 0.1f) + 0.1f * std::clamp(a, 0.0f, 1.0f));
        SetAlpha(a);
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    // The loop ends without having drawn the full value, so the exact end is set here.
    SetAlpha(1.0f);
    SetScale(orgScale);
    animationDone = true;
    Enable();
    if (OnPlayButtonIntroDone) OnPlayButtonIntroDone();
}

engine::Routine PlayButton::Outro() {
    const float s1 = transform()->localScale().x;
    const float goal = orgScale + 0.2f;
    float t = 0.0f;
    while (t < kPlayFadeTime) {
        const float b = VumoEasing::Sine::EaseOut(0.0f, 1.0f, t / kPlayFadeTime);
        SetScale(s1 + (goal - s1) * std::clamp(b, 0.0f, 1.0f));
        SetAlpha(1.0f - b);
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    SetAlpha(0.0f);
    SetScale(goal);
    animationDone = true;
    Disable();
}

} // namespace Feldra::Runtime::Gui
