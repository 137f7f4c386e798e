/*
 * Fades a quad's colour with two coroutines per fade: ColorLerp changes the colour each frame,
 * while Lerp waits out the duration, runs the follow-up step and broadcasts the end. Both
 * directions start through StartFade after setting PostLerpDelegate.
 */
#include "games/ghost_house/kit/FadeQuad.h"

#include "games/ghost_house/base/Events.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Wispen {

void FadeQuadContainer::OnEnable() {
    myTransform = transform().get();
    auto r = GetComponentInChildren<engine::Renderer>(true);
    m_Renderer = r.get();
    Apply(black);
    AddListener<float>(Events::FadeToBlack, std::function<void(float)>([this](float t) { FadeToBlack(t); }));
    AddListener<float>(Events::FadeToClear, std::function<void(float)>([this](float t) { FadeToClear(t); }));
}

void FadeQuadContainer::OnDisable() {
    RemoveListener(Events::FadeToBlack);
    RemoveListener(Events::FadeToClear);
}

void FadeQuadContainer::Apply(const engine::Color& c) {
    m_Color = c;
    if (m_Renderer) m_Renderer->material()->SetColor(c);
}

void FadeQuadContainer::SetShown(bool shown) {
    for (auto& r : GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(shown);
}

void FadeQuadContainer::FadeToBlack(float lerpTime) {
    ShowQuad();
    // Drops the hide step left by an earlier fade to clear, which would otherwise hide the black
    // quad when this timer ends.
    PostLerpDelegate = nullptr;
    StartFade(lerpTime, true);
    // Set as the fade starts, so during it isBlack tells the target, not the current colour.
    isBlack = true;
}

void FadeQuadContainer::FadeToClear(float lerpTime) {
    PostLerpDelegate = [this] { HideQuad(); };
    StartFade(lerpTime, false);
    isBlack = false;
}

void FadeQuadContainer::StartFade(float lerpTime, bool backwards) {
    StartCoroutine(ColorLerp(lerpTime, backwards));
    // Stops the previous timer by name, so that it cannot announce its end during the new fade.
    StopCoroutine("Lerp");
    StartCoroutine("Lerp", Lerp(lerpTime));
}

engine::Routine FadeQuadContainer::ColorLerp(float lerpTime, bool backwards) {
    const engine::Color from = backwards ? clear : black, to = backwards ? black : clear;
    float t = 0;
    while (t < 1) {
        // A duration of zero or less finishes at once and avoids the division; at 0.5 seconds, a
        // 0.1 second frame adds 0.2.
        t = lerpTime > 0 ? std::min(1.0f, t + engine::Time::deltaTime() / lerpTime) : 1.0f;
        Apply(from * (1.0f - t) + to * t);
        if (t < 1) co_await engine::NextFrame();
    }
}

engine::Routine FadeQuadContainer::Lerp(float lerpTime) {
    co_await engine::WaitForSeconds(lerpTime);
    // Runs before the broadcast, so listeners find the quad already hidden after a fade to clear.
    if (PostLerpDelegate) PostLerpDelegate();
    Messenger::Broadcast<bool>(Events::DoneFading, isBlack);
}

} // namespace Wispen
