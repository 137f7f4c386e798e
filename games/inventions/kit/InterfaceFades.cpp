// Fades of interface pieces: the canvas group's and the sprite's per-frame alpha steps.
#include "games/inventions/kit/InterfaceFades.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tinkra::Scripts::GUI {

void FadeInCanvas::FadeIn() { StartCoroutine(Fade(0.0f, 1.0f)); }
void FadeInCanvas::FadeOut() { StartCoroutine(Fade(1.0f, 0.0f)); }

// The start alpha is set at once, before the first wait, so a piece never shows its old alpha for
// a frame. MoveTowards stops exactly at the target, which is why the loop may compare floats with
// !=: in frames of 0.1 s a fade in goes 0, 0.4, 0.8, 1.
engine::Routine FadeInCanvas::Fade(float from, float to) {
    if (!_canvasGroup) co_return;
    float alpha = from;
    _canvasGroup->SetAlpha(alpha);
    while (alpha != to) {
        co_await engine::NextFrame();
        // The group can go away during the wait, so it is checked again before use.
        if (!_canvasGroup) co_return;
        alpha = engine::Mathf::MoveTowards(alpha, to, kSpeed * engine::Time::deltaTime());
        _canvasGroup->SetAlpha(alpha);
    }
}

void FadeInSprite::Start() {
    sprite = GetComponent<GamesKit::UISprite>();
    // OnEnable does nothing while the sprite is unset, so it is run again here once the sprite is
    // known.
    OnEnable();
}

void FadeInSprite::OnEnable() {
    if (!sprite) return;
    sprite->SetAlpha(0.0f);
    StartCoroutine(FadeUp());
}

engine::Routine FadeInSprite::FadeUp() {
    while (sprite && sprite->alpha() < 1.0f) {
        co_await engine::NextFrame();
        if (!sprite) co_return;
        sprite->SetAlpha(std::min(1.0f, sprite->alpha() + kSpeed * engine::Time::deltaTime()));
    }
}

} // namespace Tinkra::Scripts::GUI
