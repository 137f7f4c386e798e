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

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Brasko {

namespace {

void PlayGameSound(std::string_view name) {
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    if (!hub || !player) return;
    if (auto effect = hub->Effect(name)) player->PlayEffect(effect);
}

engine::Quaternion TurnToward(engine::Quaternion a, engine::Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (glm::dot(a, b) < 0.0f) b = -b;
    engine::Quaternion q = a * (1.0f - t) + b * t;
    const float length = glm::length(q);
    return length > 0.0f ? q / length : b;
}

} // namespace

// [SECTION] Transition and controllers ----------------------------------------------------------------

engine::Ref<KeepPreviousSceneTransition> KeepPreviousSceneTransition::Create() {
    return engine::GameObject::Create("KeepPreviousSceneTransition")->AddComponent<KeepPreviousSceneTransition>();
}

void KeepPreviousSceneTransition::OnSceneWillTransitionIn(
    const engine::Ref<VumoNavigation::SceneController>& sceneController,
    const engine::Ref<VumoNavigation::SceneTransition>&) {
    if (Direction() == Directions::In && sceneController) sceneController->Content()->SetActive(true);
}

void GameController::Start() { engine::Debug::Log("Game init"); }

// [SECTION] Tool loading -------------------------------------------------------------------------------

void CharacterViewController::Start() {
    if (auto foods = FoodController::Instance()) foods->RestoreToolFoodToTable(SpawnPoint, SpawnLine);
}

void KitchenToolLoader::Start() {
    LinkFood();
    LoadTool(DefaultScene);
}

void KitchenToolLoader::LinkFood() {
    if (auto hub = ParticleHub::Instance(); hub && !m_EffectsLinked) {
        m_EffectsLinked = true;
        OnToolWillBeDestroyed.Add(hub.get(), &ParticleHub::OnToolWillBeDestroyed);
    }
    auto foods = FoodController::Instance();
    if (m_FoodLinked || !foods) return;
    m_FoodLinked = true;
    OnToolWillBeDestroyed.Add(foods.get(), &FoodController::OnToolWillBeDestroyed);
    OnToolDestroyed.Add(foods.get(), &FoodController::OnToolDestroyed);
    OnToolLoaded.Add(foods.get(), &FoodController::OnToolLoaded);
}

void KitchenToolLoader::OnDestroy() {
    if (auto foods = FoodController::Instance(); foods && m_FoodLinked) {
        OnToolWillBeDestroyed.Remove(foods.get(), &FoodController::OnToolWillBeDestroyed);
        OnToolDestroyed.Remove(foods.get(), &FoodController::OnToolDestroyed);
        OnToolLoaded.Remove(foods.get(), &FoodController::OnToolLoaded);
    }
    m_FoodLinked = false;
    if (auto hub = ParticleHub::Instance(); hub && m_EffectsLinked)
        OnToolWillBeDestroyed.Remove(hub.get(), &ParticleHub::OnToolWillBeDestroyed);
    m_EffectsLinked = false;
}

void KitchenToolLoader::LoadTool(const std::string& scene) {
    if (m_Loading) {
        // Asked again during a swap (the back key is not held back while the screen is black):
        // the last request follows once the swap under way has ended.
        m_Pending = scene;
        return;
    }
    StartCoroutine(LoadCO(scene));
}

engine::Routine KitchenToolLoader::LoadCO(std::string scene) {
    m_Loading = true;
    OnToolWillBeDestroyed.Invoke();
    // The shown tool's food objects go before its scene does (and before the next tool's food
    // comes in): raised once the next tool's scene is running, this would take the food it has
    // just put back.
    if (!m_Current.empty()) OnToolDestroyed.Invoke();
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    for (int frame = 0; !navigator || navigator->IsBusy() || ScopedScene(scene).IsEmpty(); ++frame) {
        if (frame > ToolRootWaitFrames) break;
        co_await engine::NextFrame();
        navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    }
    bool asked = false;
    if (navigator && !navigator->IsBusy() && !ScopedScene(scene).IsEmpty()) {
        // The first tool comes in over "Game", which stays shown; a later one replaces the tool before it.
        const bool overKitchen = m_Current.empty();
        navigator->NavigateToScene(
            ScopedScene(scene), nullptr,
            overKitchen ? engine::Ref<VumoNavigation::SceneTransition>(KeepPreviousSceneTransition::Create()) : nullptr,
            nullptr, !overKitchen, true);
        asked = true;
    }
    for (int frame = 0; asked && navigator && navigator->IsBusy(); ++frame) co_await engine::NextFrame();
    // The tool's root comes up with its scene; a scene without one gets a bounded wait.
    int waited = 0;
    while (asked && !ToolRootController::Instance() && waited < ToolRootWaitFrames) {
        ++waited;
        co_await engine::NextFrame();
    }
    m_Loading = false;
    if (asked) m_Current = scene;
    if (!asked || !ToolRootController::Instance()) {
        engine::Debug::LogError("The tool scene " + scene + " did not bring up its tool root");
        if (scene != CharacterViewScene) {
            m_Pending.clear();
            LoadTool(CharacterViewScene);
            co_return;
        }
    }
    if (!m_Pending.empty()) {
        std::string next;
        std::swap(next, m_Pending);
        if (next != m_Current) {
            LoadTool(next);
            co_return;
        }
    }
    OnToolLoaded.Invoke();
}

// [SECTION] The interface -------------------------------------------------------------------------------

void GUIController::Start() {
    if (!fadeScript) fadeScript = GetComponent<FadeQuad>();
    if (auto loader = KitchenToolLoader::Instance()) {
        loader->OnToolLoaded.Add(this, &GUIController::FadeToClear);
        m_Loader = loader;
    }
    if (fadeScript) {
        fadeScript->FadedToWhite.Add(this, &GUIController::LoadCharacterSelect);
        fadeScript->FadedToBlack.Add(this, &GUIController::OnFadedToBlack);
        fadeScript->FadedToClear.Add(this, &GUIController::OnFadedToClear);
    }
}

void GUIController::OnDestroy() {
    if (auto loader = m_Loader.Lock()) loader->OnToolLoaded.Remove(this, &GUIController::FadeToClear);
    if (fadeScript) {
        fadeScript->FadedToWhite.Remove(this, &GUIController::LoadCharacterSelect);
        fadeScript->FadedToBlack.Remove(this, &GUIController::OnFadedToBlack);
        fadeScript->FadedToClear.Remove(this, &GUIController::OnFadedToClear);
    }
}

void GUIController::OnFadedToClear() {
    if (auto touch = DedozaZazad::Instance()) touch->Reactivate();
}

engine::Routine GUIController::StopTouchAtEndOfFrameCO() {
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
    StartCoroutine(ReturnToCharacterSelect([this] { KitchenBackOn(); }, ReturnWaitFrames));
}

void GUIController::KitchenBackOn() {
    for (const auto& part : kitchenParts)
        if (part) part->SetActive(true);
    if (auto music = MusicPlayer::Instance(); music && music->currentSource)
        music->currentSource->SetVolume(music->orgVolume);
    FadeToClear();
}

// [SECTION] The back button -----------------------------------------------------------------------------

void BackButton::Start() {
    GUIButton::Start();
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
    if (auto gui = GUIController::Instance()) gui->FadedToBlackDelegate.Remove(this, &BackButton::LoadToolScene);
    if (auto keys = m_Keys.Lock()) keys->OnHardwareButtonClick.Remove(this, &BackButton::OnHardwareButton);
}

void BackButton::OnHardwareButton(HardwareButtons::HardwareButton button) {
    if (button != HardwareButtons::HardwareButton::Back) return;
    engine::Debug::Log("OnHardwareButtonClicked");
    OnRelease();
}

void BackButton::OnRelease() {
    auto gui = GUIController::Instance();
    if (!gui || gui->IsFadeing()) return;
    auto root = ToolRootController::Instance();
    PlayGameSound(!root || root->toolType == ToolType::CharacterView ? "BackButton" : "ToolBackButton");
    if (CharacterViewController::Instance()) {
        flipit = false;
        CharacterChoice::GoDirectlyToChracterScene = true;
        gui->FadeToWhite();
        if (auto music = MusicPlayer::Instance()) music->FadeOut();
        if (gui->trayButton) gui->trayButton->LoseTouch();
        return;
    }
    gui->FadedToBlackDelegate.Add(this, &BackButton::LoadToolScene);
    gui->FadeToBlack(0.4f, false);
    if (gui->trayButton) gui->trayButton->LoseTouch();
    if (auto music = MusicPlayer::Instance()) music->SwitchTrack();
}

void BackButton::LoadToolScene() {
    if (auto gui = GUIController::Instance()) gui->FadedToBlackDelegate.Remove(this, &BackButton::LoadToolScene);
    if (auto loader = KitchenToolLoader::Instance()) loader->LoadTool(ToolScene);
}

void BackButton::Update() {
    auto t = transform();
    const float dt = engine::Time::deltaTime();
    const bool faceAway = CharacterViewController::Instance() && flipit;
    t->SetLocalRotation(TurnToward(t->localRotation(), faceAway ? fliped : orgRot, 10.0f * dt));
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
    hidePos = orgPos + engine::Vector3(2.0f - rightInset, 0.0f, 0.0f);
    if (auto loader = KitchenToolLoader::Instance()) {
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
    if (!trans) return;
    hidden = TrayHooks::shelfHidesTrayButton && TrayHooks::shelfHidesTrayButton();
    float rubber = 0.0f;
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
    orgY = trans->localPosition().y;
}

void CloseTrayButton::Update() { Step(engine::Time::deltaTime()); }

void CloseTrayButton::Step(float dt) {
    if (!trans) return;
    engine::Vector3 p = trans->localPosition();
    p.y += ((Hidden ? orgY - 6.0f : orgY) - p.y) * std::clamp(10.0f * dt, 0.0f, 1.0f);
    trans->SetLocalPosition(p);
}

void CloseTrayButton::OnRelease() {
    PlayGameSound("TrayCloseButton");
    TrayHooks::Close();
}

} // namespace Brasko
