// The title logo's fades, the bird's fly-in, idle loop and fly-off, the time-of-day drag, and the
// bird's clip events. The fades are tweens run on the logo itself: a hide stops them with the
// bird's routines before it starts its own, so a fade-in never fights a fade-out.
#include "games/nature/gui/LogoController.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/tools/ToolSounds.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Feldra::Runtime::Gui {

namespace {

// Runs the title logo as coroutines and a per-frame update on one controller. Start caches the
// renderers, materials and rest scales that the fades use, so it has to run before Show. Show
// starts the two title tweens and the bird's routine and subscribes to touches; Hide unsubscribes,
// stops those routines and starts the way out. Touches only move a scroll target, which Update
// eases towards and passes on through the GUI controller's hook. This constant is the bird's
// cross-fade in seconds, also taken off the waits between its clips.
constexpr float kBirdFade = 0.12f;

void PlayLogoEffect(const char* effect) { Nature::ToolSounds::PlayEffect(effect); }

// A tween: after `delay`, update with the curve's value at t / duration each frame (a false answer
// holds t for a frame), then exactly 1 at the end.
engine::Routine LogoTween(std::function<bool(float)> update, float duration, const engine::AnimationCurve* curve,
                          float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    float t = 0.0f;
    while (t < duration) {
        // The curve is read through a pointer to the controller's own field, so the controller
        // must outlive the tween. The fades in this file all return true, so t advances on each
        // pass.
        const bool advanced = update(curve->Evaluate(t / duration));
        co_await engine::WaitForEndOfFrame();
        if (!advanced) co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    // The loop ends before t / duration reaches 1, so this call supplies the exact 1.0 that the
    // fade-outs compare against to switch their renderers off.
    update(1.0f);
}

// Either reference may be null and is then skipped. One number sets all three axes, so a piece
// takes a uniform scale from its first fade step on.
void SetPiece(const engine::Ref<engine::Transform>& piece, const engine::Ref<engine::Material>& mat, float scale,
              float alpha) {
    if (piece) piece->SetLocalScale({scale, scale, scale});
    if (mat) mat->SetFloat("_Alpha", alpha);
}

} // namespace

void LogoController::Start() {
    if (LogoWexo) wexoRend = LogoWexo->GetComponent<engine::Renderer>();
    if (LogoNature) natureRend = LogoNature->GetComponent<engine::Renderer>();
    if (wexoRend) wexoMat = wexoRend->material();
    if (natureRend) natureMat = natureRend->material();
    // Only x is kept as the rest scale, and the fades apply it to every axis.
    if (LogoWexo) wexoOrgScale = LogoWexo->localScale().x;
    if (LogoNature) natureOrgScale = LogoNature->localScale().x;
    if (wexoRend) wexoRend->SetEnabled(false);
    if (natureRend) natureRend->SetEnabled(false);
    if (birdRender) birdRender->SetEnabled(false);
}

// Grows the piece into its rest size: with a rest scale of 1, progress 0, 0.5 and 1 give 0.94,
// 0.97 and 1. The scale uses the clamped value, while alpha takes the curve's value as it is.
bool LogoController::FadeInWexo(float p) {
    const float c = std::clamp(p, 0.0f, 1.0f);
    SetPiece(LogoWexo, wexoMat, (wexoOrgScale - 0.06f) + c * 0.06f, p);
    return true;
}

// Settles the other way from the first piece, shrinking from 0.01 above its rest scale.
bool LogoController::FadeInNature(float p) {
    const float c = std::clamp(p, 0.0f, 1.0f);
    SetPiece(LogoNature, natureMat, (natureOrgScale + 0.01f) - c * 0.01f, p);
    return true;
}

bool LogoController::FadeOutWexo(float p) {
    const float c = std::clamp(p, 0.0f, 1.0f);
    SetPiece(LogoWexo, wexoMat, wexoOrgScale + c * 0.06f, 1.0f - p);
    // An exact comparison works here because LogoTween finishes with a literal 1.0f.
    if (p == 1.0f && wexoRend) wexoRend->SetEnabled(false);
    return true;
}

bool LogoController::FadeOutNature(float p) {
    const float c = std::clamp(p, 0.0f, 1.0f);
    SetPiece(LogoNature, natureMat, natureOrgScale + c * 0.01f, 1.0f - p);
    if (p == 1.0f && natureRend) natureRend->SetEnabled(false);
    return true;
}

void LogoController::Show() {
    if (wexoRend) wexoRend->SetEnabled(true);
    if (natureRend) natureRend->SetEnabled(true);
    StartCoroutine(LogoTween([this](float p) { return FadeInWexo(p); }, 0.68f, &FadeInCurve, 0.0f));
    // The delay staggers the pieces: the first fades from 0 to 0.68 s, this one from 0.54 to 1.22
    // s, and the bird appears at 1.04 s.
    StartCoroutine(LogoTween([this](float p) { return FadeInNature(p); }, 0.68f, &FadeInCurve, 0.54f));
    StartCoroutine(ShowBird());
    // The flag keeps repeated calls from subscribing twice. It stays false when there is no touch
    // instance, so a later Show tries again.
    if (!m_Listening) {
        if (auto st = External::Zuduze::DedozaZazad::Instance()) {
            st->AddTouchDelegate(External::Zuduze::DedozaZazad::OnTouchDelegate(this, &LogoController::onTouch),
                                 TouchPriority::TOOL);
            m_Listening = true;
        }
    }
}

void LogoController::Hide() {
    if (m_Listening) {
        if (auto st = External::Zuduze::DedozaZazad::Instance())
            st->RemoveTouchDelegate(External::Zuduze::DedozaZazad::OnTouchDelegate(this, &LogoController::onTouch));
        m_Listening = false;
    }
    // Once unsubscribed, no Release would reach onTouch, and Update would go on following the old
    // touch.
    touch = {};
    if (wexoRend) wexoRend->SetEnabled(true);
    if (natureRend) natureRend->SetEnabled(true);
    // BirdIdleLoop has no exit of its own, so this is what ends it; otherwise its next idle clip
    // would replace the fly-off. It must come before the new routines start, or it would stop them
    // too.
    StopAllCoroutines();
    StartCoroutine(LogoTween([this](float p) { return FadeOutWexo(p); }, 0.42f, &FadeOutCurve, 0.0f));
    StartCoroutine(LogoTween([this](float p) { return FadeOutNature(p); }, 0.42f, &FadeOutCurve, 0.0f));
    StartCoroutine(HideBird());
}

void LogoController::Play(const std::string& clip, float fade) {
    // Recorded even without an animator, so currentClip() reports the last clip requested.
    m_CurrentClip = clip;
    if (!birdAnimator) return;
    if (fade > 0.0f) birdAnimator->CrossFade(clip, fade);
    else birdAnimator->Play(clip);
}

float LogoController::ClipLength(const std::string& clip) const {
    if (!birdAnimator) return 0.0f;
    auto c = birdAnimator->GetClip(clip);
    return c ? c->length() : 0.0f;
}

engine::Routine LogoController::ShowBird() {
    co_await engine::WaitForSeconds(1.04f);
    if (birdRender) birdRender->SetEnabled(true);
    Play(birdFlyIn, 0.0f);
    // Ends the wait early so that the first idle clip blends over the tail of the fly-in: a 2 s
    // clip is waited on for 1.88 s. A missing clip has length 0, and max keeps the wait from going
    // negative.
    co_await engine::WaitForSeconds(std::max(0.0f, ClipLength(birdFlyIn) - kBirdFade));
    StartCoroutine(BirdIdleLoop());
}

int LogoController::NextIdleChoice(int previous) {
    auto draw = [this] { return drawChoice ? drawChoice(4) : engine::Random::Range(0, 4); };
    int r = draw();
    // The limit keeps a drawChoice that returns one fixed number from hanging the loop. With
    // previous at -1, a draw from 0 to 3 is accepted at once.
    for (int i = 0; i < 11 && r == previous; ++i) r = draw();
    return r;
}

engine::Routine LogoController::BirdIdleLoop() {
    int previous = -1;
    while (true) {
        const int r = NextIdleChoice(previous);
        const std::string* clips[] = {&birdIdle, &birdLookAround, &birdPick1, &birdPick2};
        // The clamp keeps an out-of-range drawChoice result inside the array: 7 would play
        // birdPick2.
        const std::string& clip = *clips[std::clamp(r, 0, 3)];
        Play(clip, kBirdFade);
        // Choice 0 holds the idle clip for a random time, about 0.08 to 1.38 s after the fade is
        // taken off. The others run for their own length less the fade.
        const float wait = r == 0 ? engine::Random::Range(0.2f, 1.5f) - kBirdFade : ClipLength(clip) - kBirdFade;
        // A clip shorter than its cross-fade (or missing) still takes a frame, never a tight loop.
        if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
        else co_await engine::NextFrame();
        previous = r;
    }
}

engine::Routine LogoController::HideBird() {
    Play(birdFlyOut, kBirdFade);
    const float length = ClipLength(birdFlyOut);
    // The full length is waited out, as no clip follows to blend into. A missing clip hides the
    // bird at once.
    if (length > 0.0f) co_await engine::WaitForSeconds(length);
    if (birdRender) birdRender->SetEnabled(false);
}

// Follows one touch at a time: the first unused press is kept, and other presses are ignored until
// that touch is released.
void LogoController::onTouch(const TouchList& touches) {
    if (!touch) {
        for (auto& t : touches) {
            if (t && t->State == External::Zuduze::STTouchState::Press && !t->Used) {
                touch = t;
                // Starting from the press position makes the first drag step in Update count only
                // movement since the press.
                lastTouchPos = t->Position;
                break;
            }
        }
    } else if (touch->State == External::Zuduze::STTouchState::Release) {
        touch = {};
    }
}

void LogoController::Update() {
    if (touch) {
        // Dragging left raises the target: from x 300 to 250 adds 5.
        timeScrollTarget += (lastTouchPos.x - touch->Position.x) * 0.1f;
        lastTouchPos = touch->Position;
    }
    // The clamp makes a frame of half a second or longer land on the target instead of
    // overshooting it.
    const float k = std::clamp(2.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    const float next = timeScroll + (timeScrollTarget - timeScroll) * k;
    // Old minus new, so the hook gets the opposite sign to the scroll: with a gap of 5 and k of
    // 0.5, timeScroll rises by 2.5 and amount is -2.5. The easing carries on after release until
    // the value stops changing.
    const float amount = timeScroll - next;
    timeScroll = next;
    if (amount != 0.0f) {
        if (auto* gui = GuiController::Instance().get(); gui && gui->hooks.ScrollTime) gui->hooks.ScrollTime(amount);
    }
}

void LogoBirdSoundController::OnPick() {
    // The particle is optional; the sound plays without it.
    if (PickEffect) PickEffect->Emit(1);
    PlayLogoEffect("LogoBirdPick");
}

void LogoBirdSoundController::OnFlyIn() { PlayLogoEffect("LogoBirdFlyIn"); }

void LogoBirdSoundController::OnFlyOff() { PlayLogoEffect("LogoBirdFlyOff"); }

void LogoBirdSoundController::RegisterEvents() {
    // The handler table keeps every registration: a second one would call each handler twice.
    static const bool registered = [] {
        engine::AnimationEventHandlers::Register("OnPick", &LogoBirdSoundController::OnPick);
        engine::AnimationEventHandlers::Register("OnFlyIn", &LogoBirdSoundController::OnFlyIn);
        engine::AnimationEventHandlers::Register("OnFlyOff", &LogoBirdSoundController::OnFlyOff);
        return true;
    }();
    (void)registered;
}

} // namespace Feldra::Runtime::Gui
