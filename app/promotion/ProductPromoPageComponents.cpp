/*
 * Page behaviour for promotions: music that fades with scene transitions, solo clips that replace
 * one another, an object that follows a canvas point, a button's mesh animations, and web links
 * opened through the store facade. The clip and link components attach to their button while
 * enabled and do their work in Dispatch(); a clip is then handed to the SoloAudioPlayerComponent
 * found among its parents. Callbacks that need their component hold it by weak reference, so they
 * neither keep it alive nor touch it after it is gone.
 */
#include "app/promotion/ProductPromoPageComponents.h"

#include "app/bindings/Config/ServicesConfig.h"
#include "app/promotion/ProductPromoController.h"

#include "screens/core/IStoreFacade.h"
#include "screens/core/StoreServices.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorObserver.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"

namespace VumoProductPromo {

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterProductPromoPageComponents() {
    engine::TypeRegistry::Register<BackgroundPageAudioComponent>();
    engine::TypeRegistry::Register<SoloAudioPlayerComponent>();
    engine::TypeRegistry::Register<SoloAudioClipComponent>();
    engine::TypeRegistry::Register<ProductPromoCanvasUIFollower>();
    engine::TypeRegistry::Register<ProductPromoButtonAnimation>();
    engine::TypeRegistry::Register<ParentGateURLLinkComponent>();
}

// ---- background page audio ----

void BackgroundPageAudioComponent::OnSceneWillTransitionIn() {
    auto manager = VumoAudio::AudioManager::Instance();
    if (!manager || !m_AudioClip) return;
    // A player still held, for example one whose fade-out has not finished, is reused, so the clip
    // is not started a second time over itself.
    if (!AudioPlayer) {
        AudioPlayer = manager->Play(m_AudioClip);
        if (!AudioPlayer) return;
        if (auto source = AudioPlayer->Source()) source->SetLoop(m_Loop);
    }
    if (m_FadeIn) AudioPlayer->FadeVolume(0.0f, m_Volume, FadeInSeconds, nullptr);
    else AudioPlayer->SetVolume(m_Volume);
}

void BackgroundPageAudioComponent::OnSceneWillTransitionOut() {
    if (!AudioPlayer) return;
    engine::WeakRef<BackgroundPageAudioComponent> weak(SelfRef<BackgroundPageAudioComponent>());
    AudioPlayer->FadeVolume(-1.0f, 0.0f, FadeOutSeconds, [weak](engine::Ref<VumoAudio::AudioPlayer> player) {
        auto self = weak.Lock();
        // The fade may end after the component was destroyed or took another player; only the
        // player that this fade belongs to is stopped and forgotten.
        if (!self || self->AudioPlayer != player) return;
        player->Stop();
        self->AudioPlayer = nullptr;
    });
}

void BackgroundPageAudioComponent::OnDestroy() {
    if (AudioPlayer && AudioPlayer->IsPlaying()) AudioPlayer->Stop();
    AudioPlayer = nullptr;
}

// ---- solo audio ----

void SoloAudioPlayerComponent::PlayAudioClip(const engine::Ref<engine::AudioClip>& clip) {
    if (AudioPlayer && AudioPlayer->IsPlaying()) {
        auto source = AudioPlayer->Source();
        // Pressing the button of the clip that is already playing lets it run on instead of
        // restarting it.
        if (source && source->clip() == clip) return;
        // Captures nothing of the component: the old player arrives as the argument and is pooled
        // after its fade even if the component is gone by then.
        AudioPlayer->FadeVolume(-1.0f, 0.0f, FadeOutSeconds, [](engine::Ref<VumoAudio::AudioPlayer> player) {
            if (auto manager = VumoAudio::AudioManager::Instance()) manager->PoolAudioPlayer(player);
        });
    }
    // The old player is let go at once, not when its fade ends, so the new clip starts while the
    // old one is still fading.
    AudioPlayer = nullptr;
    if (auto manager = VumoAudio::AudioManager::Instance()) AudioPlayer = manager->Play(clip);
}

void SoloAudioClipComponent::OnEnable() {
    if (!m_Button) return;
    // OnEnable() can run many times; without this, one click would dispatch once per listener
    // added. It clears other code's listeners as well, so the button has to belong to this
    // component alone.
    m_Button->onClick().RemoveAllListeners();
    engine::WeakRef<SoloAudioClipComponent> weak(SelfRef<SoloAudioClipComponent>());
    m_Button->onClick().AddListener([weak] {
        if (auto self = weak.Lock()) self->Dispatch();
    });
}

void SoloAudioClipComponent::OnDisable() {
    if (m_Button) m_Button->onClick().RemoveAllListeners();
}

void SoloAudioClipComponent::Dispatch() {
    // Looked up at the first click that needs it, then kept.
    if (!m_SoloAudioPlayerComponent) m_SoloAudioPlayerComponent = GetComponentInParent<SoloAudioPlayerComponent>(true);
    if (m_AudioClip && m_SoloAudioPlayerComponent) m_SoloAudioPlayerComponent->PlayAudioClip(m_AudioClip);
}

// ---- canvas follower ----

void ProductPromoCanvasUIFollower::LateUpdate() {
    if (!m_CanvasUIPointRectTransform) return;
    const engine::Vector3 point = m_CanvasUIPointRectTransform->position();
    engine::Vector3 position = transform()->position();
    // Leaves the transform unwritten while nothing has moved. Only x and y follow: a point at (3,
    // 4, 9) moves an object at (1, 1, -2) to (3, 4, -2).
    if (position.x == point.x && position.y == point.y) return;
    position.x = point.x;
    position.y = point.y;
    transform()->SetPosition(position);
}

// ---- the mesh-animated button ----

engine::Ref<VumoMesh::MeshAnimatorMultiplexer> ProductPromoButtonAnimation::Multiplexer() {
    if (!m_MeshAnimatorMultiplexer)
        m_MeshAnimatorMultiplexer = GetComponentInChildren<VumoMesh::MeshAnimatorMultiplexer>(true);
    return m_MeshAnimatorMultiplexer;
}

void ProductPromoButtonAnimation::Start() {
    auto multiplexer = Multiplexer();
    if (!multiplexer) return;
    engine::WeakRef<ProductPromoButtonAnimation> weak(SelfRef<ProductPromoButtonAnimation>());
    // Each animator gets its own observer, because the stop of IN is what leads on to LOOP.
    for (const auto& animator : multiplexer->Animators()) {
        if (!animator) continue;
        auto observer = animator->gameObject()->AddComponent<VumoMesh::MeshAnimatorObserver>();
        observer->StopDelegate().Add([weak](const engine::Ref<VumoMesh::MeshAnimator>& stopped) {
            if (auto self = weak.Lock()) self->OnAnimatorStopped(stopped);
        });
    }
    auto in = multiplexer->GetAnimator(IN), out = multiplexer->GetAnimator(OUT);
    // Only when both keys play the same animation, OUT in reverse, does a frame index mean the
    // same picture in both, which PlayAnimator() relies on.
    OutIsReversedIn = in && out && in->Animation() && in->Animation() == out->Animation() &&
                      out->Direction() == VumoMesh::MeshAnimatorDirection::Reverse;
}

void ProductPromoButtonAnimation::PlayAnimator(const std::string& key) {
    auto multiplexer = Multiplexer();
    if (!multiplexer) return;
    auto animator = multiplexer->GetAnimator(key);
    // An animator already playing is left alone, so repeated requests do not restart it.
    if (!animator || animator->IsPlaying()) return;
    int frame = 0;
    auto current = multiplexer->Animator();
    if (OutIsReversedIn && current && current->IsPlaying()) {
        const std::string from = multiplexer->GetKey(current);
        // Turning round midway goes on from the current picture: OUT requested while IN is at
        // frame 12 starts at 12. Other changes, such as LOOP to OUT, start at 0.
        if ((from == IN && key == OUT) || (from == OUT && key == IN)) frame = current->CurrentIndex();
    }
    multiplexer->Play(animator, frame);
}

void ProductPromoButtonAnimation::OnAnimatorStopped(const engine::Ref<VumoMesh::MeshAnimator>& animator) {
    auto multiplexer = Multiplexer();
    // An animator that stopped without being complete starts nothing, so an IN cut short by OUT
    // does not bring up LOOP.
    if (!multiplexer || !animator || !animator->IsComplete()) return;
    if (multiplexer->GetKey(animator) == IN) PlayAnimator(LOOP);
}

// ---- a link behind the gate ----

void ParentGateURLLinkComponent::OnEnable() {
    if (!m_Button) return;
    // Keeps a single listener however often the component is enabled, so one click opens the link
    // once.
    m_Button->onClick().RemoveAllListeners();
    engine::WeakRef<ParentGateURLLinkComponent> weak(SelfRef<ParentGateURLLinkComponent>());
    m_Button->onClick().AddListener([weak] {
        if (auto self = weak.Lock()) self->Dispatch();
    });
}

void ParentGateURLLinkComponent::OnDisable() {
    if (m_Button) m_Button->onClick().RemoveAllListeners();
}

void ParentGateURLLinkComponent::Dispatch() {
    if (m_URL.empty()) return;
    // Only a web address leaves the app this way; anything else (a file, a script, another app's
    // scheme) is refused.
    if (!PipkinApp::Bindings::ServicesConfig::IsWebAddress(m_URL)) {
        engine::Debug::LogWarning("[ Product Promo ] A link that is not a web address was refused.");
        return;
    }
    // Without a registered facade the click does nothing; the address is not opened by another
    // route.
    if (!VumoStore::StoreServices::Has<VumoStore::IStoreFacade>()) return;
    if (auto facade = VumoStore::StoreServices::Get<VumoStore::IStoreFacade>())
        facade->OpenAndGoToURL(m_Context, ProductPromoAnalytics::Event_ProductPromoResults, m_URL, nullptr);
}

} // namespace VumoProductPromo
