// The kitchen's main scene parts (see the header).
#include "games/cooking/scenes/Kitchen.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/MusicPlayer.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/ViewportAnchors.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/tools/ToolRoot.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Brasko {

namespace {

// Silent when the game bank or the sound player is absent, or when the bank gives no effect for
// the name, so a button may call it at any time.
void PlayGameSound(std::string_view name) {
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    if (!hub || !player) return;
    if (auto effect = hub->Effect(name)) player->PlayEffect(effect);
}

// Blends the two rotations linearly and scales the result back to unit length. For a half turn the
// inputs are perpendicular, so at t = 0.5 the sum has length 0.707 and still normalises to a clean
// quarter turn.
engine::Quaternion TurnToward(engine::Quaternion a, engine::Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping the sign keeps the turn on the
    // shorter way round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    engine::Quaternion q = a * (1.0f - t) + b * t;
    const float length = glm::length(q);
    return length > 0.0f ? q / length : b;
}

} // namespace

// [SECTION] Transition and controllers ----------------------------------------------------------------

void GameController::Start() { engine::Debug::Log("Game init"); }

// [SECTION] The interface -------------------------------------------------------------------------------

void GUIController::Start() {
    if (!fadeScript) fadeScript = GetComponent<FadeQuad>();
    KitchenHooks& hooks = KitchenHooks::Get();
    // The hooks hold the controller weakly, so storing them does not keep it alive. Once it is
    // gone a fade request runs its callback at once, and the caller's next step is not lost.
    const engine::WeakRef<GUIController> self(SelfRef<GUIController>());
    hooks.fadeToBlack = [self](float seconds, bool switchTrack, std::function<void()> whenBlack) {
        if (auto gui = self.Lock()) gui->FadeToBlackThen(seconds, switchTrack, std::move(whenBlack));
        else if (whenBlack) whenBlack();
    };
    hooks.isFading = [self] {
        auto gui = self.Lock();
        return gui && gui->IsFadeing();
    };
    if (auto loader = ToolLoader::Instance()) {
        loader->OnToolLoaded.Add(this, &GUIController::FadeToClear);
        // Kept so that OnDestroy unsubscribes from this very loader, whatever Instance() returns
        // by then.
        m_Loader = loader;
    }
    if (fadeScript) {
        fadeScript->FadedToWhite.Add(this, &GUIController::LoadCharacterSelect);
        fadeScript->FadedToBlack.Add(this, &GUIController::OnFadedToBlack);
        fadeScript->FadedToClear.Add(this, &GUIController::OnFadedToClear);
    }
}

// Delegate listeners run first, then the queued callbacks. The queue is swapped out beforehand, so
// a callback that asks for another fade adds to the fresh queue and waits for the next black,
// without disturbing this loop.
void GUIController::OnFadedToBlack() {
    FadedToBlackDelegate.Invoke();
    std::vector<std::function<void()>> waiting;
    std::swap(waiting, m_WhenBlack);
    for (auto& then : waiting)
        if (then) then();
}

void GUIController::FadeToBlackThen(float lerptime, bool switchTrack, std::function<void()> whenBlack) {
    // Queued before the fade starts, so the callback is in place when black is reported. Several
    // requests made before that moment all run together, in the order they came.
    if (whenBlack) m_WhenBlack.push_back(std::move(whenBlack));
    FadeToBlack(lerptime, switchTrack);
}

void GUIController::OnDestroy() {
    KitchenHooks& hooks = KitchenHooks::Get();
    hooks.fadeToBlack = nullptr;
    hooks.isFading = nullptr;
    if (auto loader = m_Loader.Lock()) loader->OnToolLoaded.Remove(this, &GUIController::FadeToClear);
    if (fadeScript) {
        fadeScript->FadedToWhite.Remove(this, &GUIController::LoadCharacterSelect);
        fadeScript->FadedToBlack.Remove(this, &GUIController::OnFadedToBlack);
        fadeScript->FadedToClear.Remove(this, &GUIController::OnFadedToClear);
    }
}

// The counterpart of StopTouchAtEndOfFrameCO: input stays off from the start of a fade until the
// screen is clear again.
void GUIController::OnFadedToClear() {
    if (auto touch = DedozaZazad::Instance()) touch->Reactivate();
}

engine::Routine GUIController::StopTouchAtEndOfFrameCO() {
    // Fades are often started from inside a button's release; waiting lets the rest of this frame
    // finish with touch still on.
    co_await engine::WaitForEndOfFrame();
    if (auto touch = DedozaZazad::Instance()) {
        touch->Deactivate();
        touch->ReleaseAll();
    }
}

engine::Routine GUIController::SwitchTrackCO(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (auto music = MusicPlayer::Instance()) music->SwitchTrack();
}

// lerptime is both the length of the fade and the delay before the track changes, so with 0.4 the
// music switches about when the screen turns black.
void GUIController::FadeToBlack(float lerptime, bool switchTrack) {
    StartCoroutine(StopTouchAtEndOfFrameCO());
    if (fadeScript) {
        fadeScript->LerpTime = lerptime;
        fadeScript->FadeToBlack();
    }
    if (switchTrack) StartCoroutine(SwitchTrackCO(lerptime));
}

void GUIController::FadeToWhite() {
    StartCoroutine(StopTouchAtEndOfFrameCO());
    if (fadeScript) {
        // Set each time because the fade script is shared and FadeToBlack leaves its own duration
        // in it.
        fadeScript->LerpTime = 1.0f;
        fadeScript->FadeToWhite();
    }
}

void GUIController::FadeToClear() {
    if (!fadeScript) return;
    fadeScript->FadeToClearFromWhite();
}

bool GUIController::IsFadeing() const { return fadeScript && fadeScript->isFadeing(); }

void GUIController::LoadCharacterSelect() {
    for (const auto& part : kitchenParts)
        if (part) part->SetActive(false);
    StartCoroutine(ReturnToCharacterSelect());
}

// [SECTION] The back button -----------------------------------------------------------------------------

void BackButton::Start() {
    GUIButton::Start();
    // The resting pose is read once, before Update begins easing; each later frame aims at these
    // stored values, so the easing cannot drift.
    orgScale = transform()->localScale();
    popScale = orgScale * 1.2f;
    orgRot = transform()->localRotation();
    fliped = orgRot * engine::Quat::AngleAxis(180.0f, {0, 1, 0});
    if (auto keys = HardwareButtons::Instance()) {
        keys->OnHardwareButtonClick.Add(this, &BackButton::OnHardwareButton);
        m_Keys = keys;
    }
}

void BackButton::OnDestroy() {
    GUIButton::OnDestroy();
    // The button may go while its fade to black is still running; this withdraws the pending load.
    if (auto gui = GUIController::Instance()) gui->FadedToBlackDelegate.Remove(this, &BackButton::LoadToolScene);
    if (auto keys = m_Keys.Lock()) keys->OnHardwareButtonClick.Remove(this, &BackButton::OnHardwareButton);
}

void BackButton::OnHardwareButton(HardwareButtons::HardwareButton button) {
    if (button != HardwareButtons::HardwareButton::Back) return;
    engine::Debug::Log("OnHardwareButtonClicked");
    // The hardware key takes the same path as a tap, so it is also ignored during a fade.
    OnRelease();
}

void BackButton::OnRelease() {
    auto gui = GUIController::Instance();
    // Ignoring presses during a fade keeps LoadToolScene from being subscribed twice for one trip
    // back.
    if (!gui || gui->IsFadeing()) return;
    auto root = ToolRootController::Instance();
    PlayGameSound(!root || root->toolType == ToolType::CharacterView ? "BackButton" : "ToolBackButton");
    if (CharacterViewController::Instance()) {
        // Lets Update turn the button back to its original facing while the screen whitens.
        flipit = false;
        CharacterChoice::GoDirectlyToChracterScene = true;
        gui->FadeToWhite();
        if (auto music = MusicPlayer::Instance()) music->FadeOut();
        if (gui->trayButton) gui->trayButton->LoseTouch();
        return;
    }
    // Subscribed before the fade starts. The track switch is declined in the fade call because the
    // music is switched right here, without waiting 0.4 s.
    gui->FadedToBlackDelegate.Add(this, &BackButton::LoadToolScene);
    gui->FadeToBlack(0.4f, false);
    if (gui->trayButton) gui->trayButton->LoseTouch();
    if (auto music = MusicPlayer::Instance()) music->SwitchTrack();
}

void BackButton::LoadToolScene() {
    // Makes the subscription one-shot; left in place, a later fade to black asked for by someone
    // else would load ToolScene as well.
    if (auto gui = GUIController::Instance()) gui->FadedToBlackDelegate.Remove(this, &BackButton::LoadToolScene);
    if (auto loader = ToolLoader::Instance()) loader->Load(ToolScene);
}

void BackButton::Update() {
    auto t = transform();
    const float dt = engine::Time::deltaTime();
    const bool faceAway = CharacterViewController::Instance() && flipit;
    // Each frame covers a share of what remains: at 60 frames a second 10 * dt is a sixth, and
    // from 0.1 s a frame the turn completes in one step.
    t->SetLocalRotation(TurnToward(t->localRotation(), faceAway ? fliped : orgRot, 10.0f * dt));
    // With AllowDragOut the button stays enlarged while the touch lasts, wherever the finger goes;
    // otherwise the finger must be over it.
    const bool held = AllowDragOut ? static_cast<bool>(touch) : HeldOver();
    const engine::Vector3 s = t->localScale();
    t->SetLocalScale(s + ((held ? popScale : orgScale) - s) * std::clamp(20.0f * dt, 0.0f, 1.0f));
}

// [SECTION] The tray buttons ---------------------------------------------------------------------------

namespace {
void ReachTray(const std::function<void()>& hook) {
    if (hook) {
        hook();
        return;
    }
    // The counter rises on every tap that finds no hook, but only the first is logged.
    if (TrayHooks::missingTrayLogs++ == 0) engine::Debug::Log("The tray buttons have no tray to reach yet");
}
} // namespace

void TrayHooks::Open() { ReachTray(openTray); }
void TrayHooks::Close() { ReachTray(closeTray); }

void TrayButton::Start() {
    GUIButton::Start();
    trans = transform();
    orgRot = trans->localRotation();
    flipped = orgRot * engine::Quat::AngleAxis(180.0f, {0, 1, 0});
    orgScale = trans->localScale();
    popScale = orgScale * 1.2f;
    orgPos = trans->localPosition();
    orgFlipedPos = orgPos + engine::Vector3(0.0f, 1.3f, 0.0f);
    float rightInset = 0.0f;
    if (auto anchor = GetComponentInParent<ViewportAnchor>())
        if (anchor->notchPositioner) rightInset = anchor->notchPositioner->GetOffsetRight();
    // The hidden place lies 2 units to the right, less the notch offset: an offset of 0.5 gives a
    // move of 1.5. Without an anchor or notch positioner it is the full 2.
    hidePos = orgPos + engine::Vector3(2.0f - rightInset, 0.0f, 0.0f);
    if (auto loader = ToolLoader::Instance()) {
        loader->OnToolWillBeDestroyed.Add(this, &TrayButton::OnToolWillGo);
        m_Loader = loader;
    }
}

void TrayButton::OnDestroy() {
    GUIButton::OnDestroy();
    if (auto loader = m_Loader.Lock()) loader->OnToolWillBeDestroyed.Remove(this, &TrayButton::OnToolWillGo);
}

void TrayButton::Update() { Step(engine::Time::deltaTime()); }

void TrayButton::Step(float dt) {
    // Nothing to move until Start has stored the transform.
    if (!trans) return;
    // Asked afresh every step; an unset hook means the button stays in view.
    hidden = TrayHooks::shelfHidesTrayButton && TrayHooks::shelfHidesTrayButton();
    float rubber = 0.0f;
    // While the tray is closed the button follows the finger up or down with resistance: a drag of
    // 16 units is scaled to 4, where the curve gives 0.6. The pull is left out of the hidden
    // position.
    if (touch && !flippedState)
        if (auto* camera = TouchCamera())
            rubber = RubberCurve.Evaluate((touch->ScreenPositionAtDepth(*camera, 0.0f).y - orgTouchPos.y) * 0.25f);
    const engine::Vector3 target =
        hidden ? hidePos : (flippedState ? orgFlipedPos : orgPos) + engine::Vector3(0.0f, rubber, 0.0f);
    const engine::Vector3 p = trans->localPosition();
    trans->SetLocalPosition(p + (target - p) * std::clamp(10.0f * dt, 0.0f, 1.0f));
    trans->SetLocalRotation(TurnToward(trans->localRotation(), flippedState ? flipped : orgRot, 10.0f * dt));
    const engine::Vector3 s = trans->localScale();
    trans->SetLocalScale(s + ((touch ? popScale : orgScale) - s) * std::clamp(20.0f * dt, 0.0f, 1.0f));
}

// Only calls the tray and leaves flippedState alone. The face changes through Hide, which sets
// flippedState, and Show, which clears it; neither touches the hidden flag.
void TrayButton::OnRelease() {
    if (hidden) return;
    if (flippedState) {
        PlayGameSound("TrayCloseButton");
        TrayHooks::Close();
    } else {
        PlayGameSound("TrayOpenButton");
        TrayHooks::Open();
    }
}

void CloseTrayButton::Start() {
    GUIButton::Start();
    trans = transform();
    // Only the height is remembered, since Step leaves x and z as they are.
    orgY = trans->localPosition().y;
}

void CloseTrayButton::Update() { Step(engine::Time::deltaTime()); }

void CloseTrayButton::Step(float dt) {
    if (!trans) return;
    engine::Vector3 p = trans->localPosition();
    // Hidden starts out true, so the button sinks towards 6 units below its placed height from the
    // first step until Show is called.
    p.y += ((Hidden ? orgY - 6.0f : orgY) - p.y) * std::clamp(10.0f * dt, 0.0f, 1.0f);
    trans->SetLocalPosition(p);
}

void CloseTrayButton::OnRelease() {
    PlayGameSound("TrayCloseButton");
    TrayHooks::Close();
}

} // namespace Brasko
