// Character select (see the header).
#include "games/cooking/scenes/CharacterSelect.h"

#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/MusicPlayer.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/scenes/ShellBridge.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <string>

namespace Brasko {

namespace {

float SelectClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Normalised linear interpolation of two rotations by t (clamped to 0..1), the shorter way round.
engine::Quaternion Nlerp(engine::Quaternion a, engine::Quaternion b, float t) {
    t = SelectClamp01(t);
    // A quaternion and its negative are the same rotation. A negative dot product means the blend
    // would take the long way round, so one end is flipped first.
    if (glm::dot(a, b) < 0.0f) b = -b;
    engine::Quaternion q = a * (1.0f - t) + b * t;
    const float length = glm::length(q);
    // A zero-length blend can't be normalised, so the target is returned instead of dividing by
    // zero.
    return length > 0.0f ? q / length : b;
}

// The turn is multiplied on the right, so it goes round the rotation's own Y axis, not the
// parent's.
engine::Quaternion HalfTurn(const engine::Quaternion& q) { return q * engine::Quat::AngleAxis(180.0f, {0, 1, 0}); }

// The member pointer names which of the hub's effects to play. A missing hub, player or effect
// means silence, so callers need no checks of their own.
void PlaySelection(engine::Ref<SAEffect> SelectionAudioHub::*field) {
    auto hub = SelectionAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    if (hub && player && (hub.get()->*field)) player->PlayEffect(hub.get()->*field);
}

bool SelectFadeRunning() {
    auto menu = StartMenuTest::Instance();
    return menu && menu->IsFadeing();
}

} // namespace

// [SECTION] The scene's controller ------------------------------------------------------------------

void StartMenuTest::Start() {
    // The plates cast their touch rays through the manager's MainCamera, so it must be this
    // scene's camera before they can be hit.
    if (auto touch = DedozaZazad::Instance())
        if (auto camera = engine::Camera::main()) touch->MainCamera = camera;
    SetPlatesTouchable(false);
    if (PlayButtonTransform) playButton = PlayButtonTransform->gameObject()->GetComponent<PlayButton>();
    if (playButton) playButton->OnPlayButtonRelease.Add(this, &StartMenuTest::OnPlayButtonRelease);
    if (HomeButtonTransform) homeButton = HomeButtonTransform->gameObject()->GetComponent<CharacterSelectHomeButton>();
    if (homeButton) homeButton->OnHomeButtonReleased.Add(this, &StartMenuTest::OnHomeButtonReleased);
    if (fadePlane) {
        // The plane is activated before its FadeQuad is looked up. If the plane has none, one on
        // this object serves, and with neither the scene runs without fades.
        fadePlane->SetActive(true);
        fadeQuad = fadePlane->GetComponent<FadeQuad>();
    }
    if (!fadeQuad) fadeQuad = GetComponent<FadeQuad>();
    if (fadeQuad) fadeQuad->FadeToClearFromWhite();
    cameraFollowPanTransform = false;
    SetPlatesTouchable(true);
    lerpPanSpeed = 3.0f;
    if (playButton) playButton->Hide();
    CharacterChoice::GoDirectlyToChracterScene = false;
    if (auto keys = HardwareButtons::Instance()) {
        keys->OnHardwareButtonClick.Add(this, &StartMenuTest::OnHardwareButtonClicked);
        m_Keys = keys;
    }
    // Started after lerpPanSpeed is set, because the wait is derived from it: 3.0 * 0.5 gives 1.5
    // seconds before the home button object appears.
    StartCoroutine(ShowHomeButtonCO());
}

void StartMenuTest::OnDestroy() {
    if (auto keys = m_Keys.Lock()) keys->OnHardwareButtonClick.Remove(this, &StartMenuTest::OnHardwareButtonClicked);
    if (playButton) playButton->OnPlayButtonRelease.Remove(this, &StartMenuTest::OnPlayButtonRelease);
    if (homeButton) homeButton->OnHomeButtonReleased.Remove(this, &StartMenuTest::OnHomeButtonReleased);
}

engine::Routine StartMenuTest::ShowHomeButtonCO() {
    co_await engine::WaitForSeconds(lerpPanSpeed * 0.5f);
    if (newHomeButton) newHomeButton->SetActive(true);
}

void StartMenuTest::Update() {
    if (!gameCameraGroup) return;
    const auto& target = cameraFollowPanTransform ? startPanTransform : characterSelecetTransform;
    if (!target) return;
    const float speed = cameraFollowPanTransform ? lerpPanSpeed : 3.0f;
    // The camera covers a fraction of the remaining way each frame: at speed 3 and 1/60 s that is
    // 0.05, or 5%. The clamp makes a frame longer than a third of a second land on the target
    // instead of overshooting it.
    const float k = SelectClamp01(speed * engine::Time::deltaTime());
    const engine::Vector3 at = gameCameraGroup->position();
    gameCameraGroup->SetPosition(at + (target->position() - at) * k);
    gameCameraGroup->SetRotation(Nlerp(gameCameraGroup->rotation(), target->rotation(), k));
}

void StartMenuTest::SetPlatesTouchable(bool on) {
    for (const auto& plate : characterPlates)
        if (plate)
            if (auto collider = plate->GetComponent<engine::Collider>()) collider->SetEnabled(on);
}

// The first plate's collider stands for them all, since SetPlatesTouchable switches them together.
// With no plates, or an empty first entry, the answer is no.
bool StartMenuTest::IsInCharacterSelect() const {
    if (characterPlates.empty() || !characterPlates.front()) return false;
    auto collider = characterPlates.front()->GetComponent<engine::Collider>();
    return collider && collider->enabled();
}

void StartMenuTest::LoadNewScene(Character character) {
    NavigateToGameScene(SceneNames::Loading, true);
    CharacterChoice::CharacterToLoad = character;
}

void StartMenuTest::OnPlayButtonRelease() {
    cameraFollowPanTransform = false;
    SetPlatesTouchable(true);
    lerpPanSpeed = 3.0f;
}

void StartMenuTest::OnHomeButtonReleased() {
    // This also turns IsInCharacterSelect false, so a Back key press after it takes the QuitApp
    // branch and not the home button's.
    SetPlatesTouchable(false);
    ShellBridge::LeaveGame();
}

void StartMenuTest::OnHardwareButtonClicked(HardwareButtons::HardwareButton button) {
    if (button != HardwareButtons::HardwareButton::Back) return;
    const bool inSelect = IsInCharacterSelect();
    engine::Debug::Log(std::string("OnHardwareButtonClicked: isInCharacterSelect") + (inSelect ? "True" : "False"));
    if (!inSelect) {
        ShellBridge::QuitApp();
        return;
    }
    // The key takes the same path as a tap on the home button, so it is likewise ignored while a
    // fade runs. Null says that no corner button asked for it.
    if (homeButton) homeButton->triggerOnRelease(nullptr);
}

void StartMenuTest::FadeToWhite() {
    if (fadeQuad) fadeQuad->FadeToWhite();
}
void StartMenuTest::FadeToBlack() {
    if (fadeQuad) fadeQuad->FadeToBlack();
}
// Without a fade quad the answer is always false, so the buttons that wait for fades to end are
// never held up.
bool StartMenuTest::IsFadeing() const { return fadeQuad && fadeQuad->isFadeing(); }

// [SECTION] The plates -------------------------------------------------------------------------------

void CharacterSelectButton::Start() {
    if (!col) col = GetComponent<engine::Collider>();
    anim = GetComponentInChildren<engine::Animation>();
    // Remembered once so that PlayClip can scale from the original size; scaling the current size
    // would add up over repeated presses.
    m_OrgScale = transform()->localScale();
    if (auto manager = DedozaZazad::Instance()) {
        manager->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &CharacterSelectButton::OnTouch),
                                  TouchPriority::GUI);
        m_Manager = manager;
    }
}

void CharacterSelectButton::OnDestroy() {
    if (auto manager = m_Manager.Lock())
        manager->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &CharacterSelectButton::OnTouch));
}

bool CharacterSelectButton::Over(const STTouch& t) const {
    // Once the manager has gone the plate counts as not touched, so a touch still held is treated
    // as dragged off.
    auto manager = m_Manager.Lock();
    return manager && TouchOver(t, manager->MainCamera.get(), col.get());
}

void CharacterSelectButton::OnTouch(const STTouchList& touches) {
    // lockedInputs is set by Choose, so the scene's opening fade doesn't block a first press; only
    // after a choice does a running fade shut out touches.
    if (lockedInputs && SelectFadeRunning()) return;
    if (!touch) {
        for (const auto& t : touches) {
            if (!t || t->Used || t->State != STTouchState::Press || !Over(*t)) continue;
            t->Used = true;
            touch = t;
            return;
        }
        return;
    }
    if (touch->State == STTouchState::Release) {
        auto manager = m_Manager.Lock();
        // Decided while the touch is still held, since the next line drops it. Choose sets
        // playConfirm, so a plate already chosen isn't chosen again.
        const bool choose = Over(*touch) && manager && manager->IsRunning() && !playConfirm;
        touch = nullptr;
        if (choose) Choose();
    }
}

void CharacterSelectButton::Choose() {
    lockedInputs = true;
    PlaySelection(&SelectionAudioHub::ReleaseButton);
    // The scene change waits for the release sound: a clip of 1.2 seconds gives a wait of 1.2. If
    // no effect is set, or no source or clip comes back, kNoSoundWait applies.
    float wait = kNoSoundWait;
    if (auto player = VovadiDudov::Instance(); player && releaseSoundFx) {
        auto source = player->PlayEffect(releaseSoundFx, 1.0f, -1.0f);
        if (source && source->Source && source->Source->clip()) wait = source->Source->clip()->length();
    } else if (!releaseSoundFx) {
        engine::Debug::LogWarning(std::string("The ") + CharacterName(character) + " plate has no release sound");
    }
    StartCoroutine(LoadAfterCO(wait));
    if (auto manager = m_Manager.Lock()) {
        manager->Deactivate();
        manager->DelayedDeactivate();
    }
    if (auto music = MusicPlayer::Instance()) music->FadeOut();
    if (auto menu = StartMenuTest::Instance(); menu && menu->fadeQuad) menu->fadeQuad->FadeToWhite();
    CharacterChoice::DoGreetingAnimation = true;
    playConfirm = true;
    PlayClip("ConfirmTouch");
}

engine::Routine CharacterSelectButton::LoadAfterCO(float wait) {
    co_await engine::WaitForSeconds(wait);
    // The menu is looked up after the wait, not before, as it may be gone by then. Without it the
    // plate records the character and navigates by itself.
    if (auto menu = StartMenuTest::Instance()) menu->LoadNewScene(character);
    else {
        CharacterChoice::CharacterToLoad = character;
        NavigateToGameScene(SceneNames::Loading, true);
    }
}

void CharacterSelectButton::PlayClip(const char* name) {
    if (anim && anim->GetClip(name)) {
        anim->Play(name);
        return;
    }
    // A plate without its clips shows its press by size alone.
    const std::string clip = name;
    // The size is always taken from m_OrgScale: 0.9 of it when pressed, 1.15 when confirmed, and
    // exactly the original for "ExitTouch", which undoes the press.
    const float k = clip == "InitTouch" ? 0.9f : clip == "ConfirmTouch" ? 1.15f : 1.0f;
    transform()->SetLocalScale(m_OrgScale * k);
}

void CharacterSelectButton::Update() {
    // isPressed makes each clip play once per change and not every frame. Dragging off plays
    // "ExitTouch" and dragging back on plays "InitTouch" again. After a choice the touch is gone,
    // and playConfirm keeps "ExitTouch" from replacing the confirm clip.
    const bool heldOver = touch && Over(*touch);
    if (heldOver && !isPressed) {
        PlayClip("InitTouch");
        PlaySelection(&SelectionAudioHub::DownButton);
        isPressed = true;
    } else if (isPressed && !heldOver && !playConfirm) {
        PlayClip("ExitTouch");
        isPressed = false;
    }
}

// [SECTION] The play and home buttons -----------------------------------------------------------------

void SelectMenuButton::Start() {
    // The base Start registers the touch delegate and finds the collider; without this call the
    // button would never receive a touch.
    GUIButton::Start();
    trans = transform();
    orgScale = trans->localScale();
    popScale = orgScale * 1.2f;
    orgRot = trans->localRotation();
    flipped = HalfTurn(orgRot);
    if (auto renderer = GetComponentInChildren<engine::Renderer>(); renderer && renderer->sharedMaterial())
        fadeMaterial = renderer->material();
}

void SelectMenuButton::Update() {
    if (!trans) return;
    const float dt = engine::Time::deltaTime();
    // Matches the release rule in GUIButton::OnTouch: with AllowDragOut the button stays enlarged
    // wherever the finger goes, because letting go there still counts as a tap.
    const bool held = AllowDragOut ? static_cast<bool>(touch) : HeldOver();
    const engine::Vector3 scale = trans->localScale();
    // At 1/60 s the scale closes a third of the gap per frame; from 0.05 s upwards it lands at
    // once. The rotation below passes its factor unclamped because Nlerp clamps it.
    trans->SetLocalScale(scale + ((held ? popScale : orgScale) - scale) * SelectClamp01(20.0f * dt));
    trans->SetLocalRotation(Nlerp(trans->localRotation(), FacesAway() ? flipped : orgRot, 10.0f * dt));
    alpha = alpha + (targetAlpha - alpha) * SelectClamp01(10.0f * dt);
    if (fadeMaterial) {
        // Alpha goes into both the "_Alpha" property and the colour's own alpha, so the two stay
        // equal.
        fadeMaterial->SetFloat("_Alpha", alpha);
        engine::Color c = fadeMaterial->color();
        c.a = alpha;
        fadeMaterial->SetColor(c);
    }
}

void SelectMenuButton::StopRoutines() { StopAllCoroutines(); }
bool SelectMenuButton::SelectFadeRuns() const { return SelectFadeRunning(); }

void PlayButton::Start() {
    SelectMenuButton::Start();
    // Needs the menu's homeButton to be set already, which StartMenuTest::Start does; otherwise
    // nothing is subscribed here.
    if (auto menu = StartMenuTest::Instance(); menu && menu->homeButton)
        menu->homeButton->OnHomeButtonReleased.Add(this, &PlayButton::OnHomeButtonReleased);
}

void PlayButton::Hide() {
    LockTouch = true;
    // Setting the current value along with the target makes the button vanish at its next Update.
    // OnRelease sets only the target, and so fades out.
    alpha = 0.0f;
    targetAlpha = 0.0f;
}

void PlayButton::OnRelease() {
    if (SelectFadeRuns()) return;
    // Locked at once so that a second tap can't raise the event again; ActivateCO unlocks it after
    // the home button has been released.
    LockTouch = true;
    PlaySelection(&SelectionAudioHub::PlayButton);
    targetAlpha = 0.0f;
    OnPlayButtonRelease.Invoke();
}

void PlayButton::OnHomeButtonReleased() {
    // Drops any activation still waiting, so that only the newest one runs.
    StopRoutines();
    StartCoroutine(ActivateCO());
}

engine::Routine PlayButton::ActivateCO() {
    co_await engine::WaitForSeconds(AcivationDelay);
    targetAlpha = 1.0f;
    LockTouch = false;
}

void CharacterSelectHomeButton::Start() {
    SelectMenuButton::Start();
    // Show may have run before Start. It has then locked the button and started the activation
    // itself, and locking again here could undo an unlock that has already happened.
    if (!started) LockTouch = true;
    if (auto menu = StartMenuTest::Instance(); menu && menu->playButton)
        menu->playButton->OnPlayButtonRelease.Add(this, &CharacterSelectHomeButton::OnPlayButtonRelease);
}

bool CharacterSelectHomeButton::triggerOnRelease(GUIButton* shellButton) {
    if (SelectFadeRuns()) return false;
    // Comes after the fade check, so a refused call leaves the corner button clickable. The cast
    // gives null for a null or different button, which is then left alone.
    if (auto* corner = dynamic_cast<CornerHomeButton*>(shellButton)) corner->clickable = false;
    OnRelease();
    return true;
}

void CharacterSelectHomeButton::OnRelease() {
    if (SelectFadeRuns()) return;
    // A waiting ActivateCO would otherwise bring the button back and unlock it after it was told
    // to fade out.
    StopRoutines();
    targetAlpha = 0.0f;
    LockTouch = true;
    PlaySelection(&SelectionAudioHub::BackButton);
    OnHomeButtonReleased.Invoke();
}

void CharacterSelectHomeButton::Show() {
    started = true;
    LockTouch = true;
    StartCoroutine(ActivateCO());
}

void CharacterSelectHomeButton::OnPlayButtonRelease() { StartCoroutine(ActivateCO()); }

engine::Routine CharacterSelectHomeButton::ActivateCO() {
    co_await engine::WaitForSeconds(ActivationDelay);
    // The fade-in starts and touches are accepted at the same moment, so the button can be tapped
    // before it is fully visible.
    targetAlpha = 1.0f;
    LockTouch = false;
}

void CornerHomeButton::OnRelease() {
    // An accepted release clears clickable through triggerOnRelease, so later taps on this corner
    // button stop here.
    if (!clickable || !target) return;
    target->triggerOnRelease(this);
}

} // namespace Brasko
