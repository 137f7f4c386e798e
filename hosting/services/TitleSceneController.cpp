// TitleSceneController: the music, the start button and moving on.
#include "hosting/services/TitleSceneController.h"

#include "hosting/project/ProjectNavigator.h"

#include "framework/core/Utils/Motion/BounceScaleBehaviour.h"
#include "framework/core/Utils/Motion/PulseScaleBehaviour.h"
#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/TypeOf.h"

namespace PipkinApp::Scenes {

using engine::Ref;

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterTitleSceneController() {
    engine::TypeRegistry::Register<TitleSceneController>();
    engine::TypeRegistry::Register<TitleSceneTouchAreaObserver>();
}

// A copy takes the base part, the music and the content info. MusicPlayer, m_VersionDisplay and
// m_StartButton begin empty, so the copy finds or makes its own and does not share the original's
// player.
TitleSceneController::TitleSceneController(const TitleSceneController& other)
    : SimpleFlowSceneController(other), m_Music(other.m_Music), m_ContentInfo(other.m_ContentInfo) {}

void TitleSceneController::Start() {
    PreloadNextScene();
    m_VersionDisplay = GetComponent<VumoVersionUtil::VersionDisplayUtil>();
    if (!m_VersionDisplay) m_VersionDisplay = gameObject()->AddComponent<VumoVersionUtil::VersionDisplayUtil>();
}

void TitleSceneController::OnSceneWillTransitionIn(const Ref<VumoNavigation::SceneController>& sceneController,
                                                   const Ref<VumoNavigation::SceneTransition>& transition) {
    SimpleFlowSceneController::OnSceneWillTransitionIn(sceneController, transition);
    // StartMusicNextFrame waits one frame before it calls StartMusic, so none of the audio work
    // runs inside the transition callback.
    StartCoroutine(StartMusicNextFrame());
}

engine::Routine TitleSceneController::StartMusicNextFrame() {
    co_await engine::NextFrame();
    StartMusic();
}

// Without a clip it returns before the fade and leaves the volume alone. The first call that gets
// a player keeps it in MusicPlayer, and later calls replay that one, from the beginning after a
// StopMusic.
void TitleSceneController::StartMusic() {
    if (!m_Music) return;
    auto manager = VumoAudio::AudioManager::Instance();
    if (!MusicPlayer && manager) {
        auto holder = engine::GameObject::Create("TitleMusic");
        holder->transform()->SetParent(transform(), false);
        MusicPlayer = manager->Play(m_Music, holder->transform());
        if (MusicPlayer) {
            // MusicPlayer is held and played again after a stop, so the player must not go back to
            // a pool where another sound could take it.
            MusicPlayer->DontPool = true;
            MusicPlayer->Source()->SetLoop(true);
        }
    }
    if (MusicPlayer) MusicPlayer->Play();
    // Reached even when no player could be made, so the volume does not stay at the 0 that
    // StopMusic leaves.
    FadeMasterVolumeIn(1.0f);
}

// Leaves the manager's volume at 0, which StartMusic's fade or a SetVolume has to raise again.
// Without a manager or a player nothing changes.
void TitleSceneController::StopMusic() {
    auto manager = VumoAudio::AudioManager::Instance();
    if (!manager || !MusicPlayer) return;
    MusicPlayer->Stop();
    manager->SetVolume(0.0f);
    MusicPlayer->Source()->SetTime(0.0f);
}

void TitleSceneController::StopMusicAndNavigateToNextScene() {
    // The fade outlasts this call, and the controller may be gone when it ends. The weak reference
    // lets the callback notice that and do nothing.
    engine::WeakRef<TitleSceneController> weak(SelfRef<TitleSceneController>());
    auto moveOn = [weak](Ref<VumoAudio::AudioPlayer>) {
        auto self = weak.Lock();
        if (!self) return;
        if (self->MusicPlayer) self->MusicPlayer->Stop();
        // The fade ended at 0, so without this the next scene would be silent. It comes after the
        // stop, or the music would be heard again at full volume.
        if (auto manager = VumoAudio::AudioManager::Instance()) manager->SetVolume(1.0f);
        auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance();
        if (navigator && self->m_ContentInfo && navigator->CanNavigateToContent(self->m_ContentInfo, false))
            navigator->NavigateToContent(self->m_ContentInfo, false);
        else self->NavigateToNextScene();
    };
    // moveOn follows the half-second fade. With no audio manager there is nothing to fade, and it
    // runs at once so that the button still leaves the scene.
    if (auto manager = VumoAudio::AudioManager::Instance()) manager->FadeVolume(-1.0f, 0.0f, 0.5f, moveOn);
    else moveOn(nullptr);
}

void TitleSceneController::OnTouchStartButton(const Ref<VumoTouch::TouchArea>& touchArea, const VumoTouch::TouchPtr&) {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    // Returning before the touch areas are switched off keeps the button usable for another try
    // once the navigator is ready.
    if (!navigator || !navigator->IsReady()) return;
    // Must come before the fade, or a second touch during that half second would start a second
    // navigation.
    DisableAllTouchAreas();
    if (touchArea) BounceStartButton(touchArea->gameObject());
    StopMusicAndNavigateToNextScene();
}

void TitleSceneController::DisableAllTouchAreas() {
    for (auto& area : GetComponentsInChildren<VumoTouch::TouchArea>(false)) area->SetEnabled(false);
}

// Switches on the areas it finds whatever their state was before DisableAllTouchAreas; no earlier
// state is remembered.
void TitleSceneController::EnableAllTouchAreas() {
    for (auto& area : GetComponentsInChildren<VumoTouch::TouchArea>(false)) area->SetEnabled(true);
}

void TitleSceneController::BounceStartButton(const Ref<engine::GameObject>& button) {
    if (!button) return;
    // Both behaviours scale the button, so the pulse is switched off before the bounce starts.
    if (auto pulse = button->GetComponent<VumoUtils::PulseScaleBehaviour>()) pulse->SetEnabled(false);
    if (auto bounce = button->GetComponent<VumoUtils::BounceScaleBehaviour>()) {
        bounce->SetEnabled(true);
        bounce->Trigger();
    }
}

// Keeps the first match. When none is found nothing is kept, and the next call searches again.
Ref<TitleSceneTouchAreaObserver> TitleSceneController::StartButton() {
    if (m_StartButton) return m_StartButton;
    for (auto& button : GetComponentsInChildren<TitleSceneTouchAreaObserver>(true))
        if (button->ButtonType() == TitleSceneTouchAreaObserver::ButtonTypes::Start) return m_StartButton = button;
    return {};
}

Ref<TitleSceneController> TitleSceneTouchAreaObserver::GetTitleSceneController() {
    if (!m_TitleSceneController) m_TitleSceneController = GetComponentInParent<TitleSceneController>(true);
    return m_TitleSceneController;
}

void TitleSceneTouchAreaObserver::Awake() {
    // Without a title controller above it, or with another button type, the observer sets no
    // delegate and its touches do nothing here.
    if (GetTitleSceneController() && m_ButtonType == ButtonTypes::Start)
        TouchUpDelegate = Delegate(this, &TitleSceneTouchAreaObserver::OnTouchStartButton);
}

void TitleSceneTouchAreaObserver::OnTouchStartButton(Ref<VumoTouch::TouchArea> touchArea, VumoTouch::TouchPtr touch) {
    auto controller = GetTitleSceneController();
    if (!controller) return;
    // The sound comes before the controller's own checks, so it is heard even when the navigator
    // is not ready and the touch leads nowhere.
    if (m_Audio)
        if (auto manager = VumoAudio::AudioManager::Instance()) manager->Play(m_Audio);
    controller->OnTouchStartButton(touchArea, touch);
}

} // namespace PipkinApp::Scenes
