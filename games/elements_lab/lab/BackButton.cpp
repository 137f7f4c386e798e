// BackButton: activation, the press, hints and the tilt (BackButton.h).
#include "games/elements_lab/lab/BackButton.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/STColliderButton.h"

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Zintra {
namespace {
// Presses reach the button only while it is subscribed to its collider button. Activate starts a
// coroutine that waits, then subscribes and sets idle; OnRelease and Deactivate undo both. An
// evolution changes which set of clips is played from then on. Update counts idle time towards the
// hint, and LateUpdate lays the finger's tilt over whatever pose the animation left. The names
// here are the keys under which the coroutines are started and stopped.
constexpr const char* kBackButtonActivation = "BackButtonActivation";
constexpr const char* kBackButtonFlipCheck = "BackButtonFlipCheck";
} // namespace

void BackButton::Start() {
    AudioManager::PreLoad(kSound);
    btn = GetComponent<STColliderButton>();
    anim = GetComponent<engine::Animation>();
    trans = transform();
    m_Blob = BlobController::Instance();
    if (m_Blob) m_Blob->OnBlobEvo.Add(this, &BackButton::OnBlobEvo);
    showHint = ShowHintFor(m_Blob.get());
    Activate();
}

// Both events hold delegates to this object, so they are taken back before it goes.
void BackButton::OnDestroy() {
    Unsubscribe();
    if (m_Blob) m_Blob->OnBlobEvo.Remove(this, &BackButton::OnBlobEvo);
    m_Blob = nullptr;
}

bool BackButton::ShowHintFor(const BlobController* blob) const {
    if (BlobEvoHintCondition == BlobEvoCondition::OFF || !blob) return false;
    return !blob->GotEvolutionForCondition(BlobEvoHintCondition);
}

// False without an Animation or when the clip is not playing, so a coroutine waiting on it goes
// straight on instead of hanging.
bool BackButton::ClipRunning(const char* clip) const {
    if (!anim || !anim->IsPlaying(clip)) return false;
    auto* state = const_cast<engine::Animation&>(*anim).GetState(clip);
    return state && state->normalizedTime() < kIntroDone;
}

void BackButton::PlayClip(const char* clip) {
    if (anim) anim->Play(clip);
}

// The on/off state is the collider button's enabled flag, compared first so that a repeated call
// does not replay a clip.
void BackButton::SetActive(bool active) {
    const bool now = btn ? btn->enabled() : enabled();
    if (active == now) return;
    if (btn) btn->SetEnabled(active);
    if (active) Activate();
    else Deactivate();
}

void BackButton::Activate() {
    pressed = false;
    pushBack = 0.0f;
    // A wait left from an earlier activation must not finish in the middle of this one.
    StopCoroutine(kBackButtonActivation);
    if (IsHomeButton) {
        StartCoroutine(kBackButtonActivation, ActivateAfterTime(1.0f));
        return;
    }
    const char* clip = fliped ? kFlipIntro : kIntro;
    PlayClip(clip);
    // Catches an evolution that happens during the plain intro; the flipped intro needs no such
    // check.
    if (!fliped) StartCoroutine(kBackButtonFlipCheck, CheckForFlippingAfterActivation());
    StartCoroutine(kBackButtonActivation, ActivateAfterIntro(clip));
}

engine::Routine BackButton::ActivateAfterTime(float seconds) {
    PlayClip(kIntro);
    if (anim) {
        // Jumps to the end of the intro, so the button shows its final pose at once.
        if (auto* state = anim->GetState(kIntro)) state->SetNormalizedTime(1.0f);
    }
    co_await engine::WaitForSeconds(seconds);
    Subscribe();
    idle = true;
}

// The name is taken by value: the coroutine lives on after the caller has returned and needs its
// own copy.
engine::Routine BackButton::ActivateAfterIntro(std::string clip) {
    while (ClipRunning(clip.c_str())) co_await engine::NextFrame();
    Subscribe();
    idle = true;
}

engine::Routine BackButton::CheckForFlippingAfterActivation() {
    while (ClipRunning(kIntro)) co_await engine::NextFrame();
    if (fliped) PlayClip(kFlip);
}

void BackButton::OnBlobEvo(const engine::Ref<BlobDescription>&) {
    // Set before the coroutine starts, which reads it. If the button is off, only the flag is kept
    // and the next Activate picks the flipped intro.
    fliped = true;
    if (btn ? btn->enabled() : enabled()) StartCoroutine(kBackButtonFlipCheck, CheckForFlippingAfterActivation());
    showHint = ShowHintFor(m_Blob.get());
}

void BackButton::Subscribe() {
    if (!btn) return;
    // (removed first, so that one press never reaches the button twice)
    Unsubscribe();
    btn->OnSTColliderButtonPress.Add(this, &BackButton::OnButtonPress);
    btn->OnSTColliderButtonCancel.Add(this, &BackButton::OnButtonCancel);
    btn->OnSTColliderButtonRelease.Add(this, &BackButton::OnButtonRelease);
}

void BackButton::Unsubscribe() {
    if (!btn) return;
    btn->OnSTColliderButtonPress.Remove(this, &BackButton::OnButtonPress);
    btn->OnSTColliderButtonCancel.Remove(this, &BackButton::OnButtonCancel);
    btn->OnSTColliderButtonRelease.Remove(this, &BackButton::OnButtonRelease);
}

void BackButton::OnPress() { pressed = true; }
void BackButton::OnCancel() { pressed = false; }

// Listeners hear of the release before the outro starts. The collider button is not switched off
// here, so SetActive(true) alone would return early; Activate is what brings presses back.
void BackButton::OnRelease() {
    OnBackButton.Invoke();
    PlayClip(fliped ? kFlipOutro : kOutro);
    AudioManager::Play(kSound, false);
    pressed = false;
    Unsubscribe();
    idle = false;
}

void BackButton::Deactivate() {
    // (an activation still waiting for its intro would otherwise make a switched-off button idle)
    StopCoroutine(kBackButtonActivation);
    Unsubscribe();
    pressed = false;
    pushBack = 0.0f;
    idle = false;
    PlayClip(fliped ? kFlippedDeactivate : kDeactivate);
}

void BackButton::Update() {
    if (showHint && idle) {
        // The timer is not cleared at the limit, so the clip is asked for each frame until idle or
        // showHint ends.
        hintTimer += engine::Time::deltaTime();
        if (hintTimer >= HINT_LIMIT) PlayClip(fliped ? kFlipHint : kHint);
    } else {
        hintTimer = 0.0f;
    }
}

void BackButton::LateUpdate() {
    const float target = pressed ? kPushedBack : 0.0f;
    // A share of the remaining way per frame, not per second: pressed, it goes 0, -10, -16, -19.6
    // towards -25, and it returns more slowly, by 5 % a frame.
    pushBack += (target - pushBack) * (pressed ? kPushFollow : kReturnFollow);
    if (!trans) return;
    // The animation poses the button first; where it left the rotation alone, tilt from the pose
    // before the last tilt.
    const engine::Quaternion now = trans->localRotation();
    // With a pose of y 10 and a push of -10, 0 is written. If the animation leaves that alone and
    // the push becomes -16, the result is 10 - 16 = -6; starting from the written 0 would pile the
    // tilts up.
    if (!m_HasWritten || now != m_Written) m_PosedAngles = trans->localEulerAngles();
    trans->SetLocalEulerAngles(m_PosedAngles + engine::Vector3(0.0f, pushBack, 0.0f));
    // Read back rather than computed, so the comparison in the next frame is with exactly what the
    // transform holds.
    m_Written = trans->localRotation();
    m_HasWritten = true;
}

} // namespace Zintra
