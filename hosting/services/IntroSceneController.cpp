// IntroSceneController: the animation's observer, the brand sound and the touch registration.
#include "hosting/services/IntroSceneController.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorObserver.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/TypeOf.h"

#include <algorithm>

namespace PipkinApp::Scenes {

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterIntroSceneController() { engine::TypeRegistry::Register<IntroSceneController>(); }

// The sound player and the registered flag are not copied, so a copy plays its own brand sound and
// registers itself for touches.
IntroSceneController::IntroSceneController(const IntroSceneController& other)
    : SimpleFlowSceneController(other), m_BrandAudio(other.m_BrandAudio), m_IntroAnimator(other.m_IntroAnimator),
      m_BrandAudioFrame(other.m_BrandAudioFrame), m_ReceiveTouches(other.m_ReceiveTouches),
      m_PassTouchesThrough(other.m_PassTouchesThrough), m_TouchPriority(other.m_TouchPriority) {}

// The copy constructor carried over the original's animator; the map gets the chance to replace it
// with the clone's own.
void IntroSceneController::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_IntroAnimator); }

engine::Ref<VumoMesh::MeshAnimator> IntroSceneController::IntroAnimator() {
    // The result is kept once found; while there is none, each call searches again.
    if (!m_IntroAnimator) m_IntroAnimator = GetComponentInChildren<VumoMesh::MeshAnimator>(true);
    return m_IntroAnimator;
}

void IntroSceneController::SetBrandAudioFrame(int frame) {
    auto animator = IntroAnimator();
    // With a last index of 30, 45 becomes 30 and -1 becomes 0. The inner max keeps the upper bound
    // from falling below 0, which std::clamp requires.
    m_BrandAudioFrame = animator ? std::clamp(frame, 0, std::max(0, animator->LastIndex())) : 0;
}

void IntroSceneController::SetReceiveTouches(bool v) {
    if (v == m_ReceiveTouches) return;
    m_ReceiveTouches = v;
    SyncWithTouchDispatcher();
}

void IntroSceneController::SetPassTouchesThrough(bool v) {
    if (v == m_PassTouchesThrough) return;
    m_PassTouchesThrough = v;
    SyncWithTouchDispatcher();
}

void IntroSceneController::SetTouchPriority(int v) {
    if (v == m_TouchPriority) return;
    m_TouchPriority = v;
    SyncWithTouchDispatcher();
}

// Priority and pass-through are handed over when the observer is added, so a change to either
// takes effect by removing it and adding it again. Without a dispatcher nothing changes, the flag
// included.
void IntroSceneController::SyncWithTouchDispatcher() {
    auto dispatcher = VumoTouch::TouchDispatcher::Instance();
    if (!dispatcher) return;
    if (m_Registered) dispatcher->Remove(this);
    m_Registered = false;
    if (m_ReceiveTouches && isActiveAndEnabled()) {
        dispatcher->Add(this, m_TouchPriority, !m_PassTouchesThrough);
        m_Registered = true;
    }
}

void IntroSceneController::OnEnable() {
    if (m_ReceiveTouches) SyncWithTouchDispatcher();
}

void IntroSceneController::OnDisable() {
    // The flag makes repeated calls harmless: both destroy callbacks and a successful touch come
    // through here, and only the first call removes the observer.
    if (!m_Registered) return;
    if (auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance()) dispatcher->Remove(this);
    m_Registered = false;
}

void IntroSceneController::OnWillBeDestroyed() {
    OnDisable();
    SimpleFlowSceneController::OnWillBeDestroyed();
}

void IntroSceneController::OnDestroy() { OnDisable(); }

void IntroSceneController::Start() {
    PreloadNextScene();
    InitIntroAnimator();
}

void IntroSceneController::InitIntroAnimator() {
    auto animator = IntroAnimator();
    if (!animator) return;
    auto observer = animator->gameObject()->AddComponent<VumoMesh::MeshAnimatorObserver>();
    // The handlers live on the animator's observer, so they hold the controller weakly and do
    // nothing once it is gone.
    engine::WeakRef<IntroSceneController> self(SelfRef<IntroSceneController>());
    observer->PlayDelegate().Add([self](const engine::Ref<VumoMesh::MeshAnimator>& a) {
        auto s = self.Lock();
        // Covers an animation that already stands on the brand frame when it starts, as with the
        // default frame 0; the jump handler below covers frames reached later.
        if (s && s->m_BrandAudio && a->CurrentIndex() == s->m_BrandAudioFrame) s->PlayBrandAudio();
    });
    observer->JumpDelegate().Add([self](const engine::Ref<VumoMesh::MeshAnimator>& a) {
        auto s = self.Lock();
        if (s && a->CurrentIndex() == s->m_BrandAudioFrame) s->PlayBrandAudio();
    });
    observer->StopDelegate().Add([self](const engine::Ref<VumoMesh::MeshAnimator>&) {
        if (auto s = self.Lock()) s->StartCoroutine(s->NavigateToNextSceneAsync());
    });
    // Comes after the handlers are added, so that they hear this start.
    animator->Play();
}

void IntroSceneController::PlayBrandAudio() {
    // The stored player is the once-only mark. While the clip or the audio manager is missing it
    // stays empty, and a later call can still play the sound.
    if (BrandAudioPlayer || !m_BrandAudio) return;
    auto manager = VumoAudio::AudioManager::Instance();
    if (!manager) return;
    auto holder = engine::GameObject::Create("BrandAudio");
    holder->transform()->SetParent(transform(), false);
    BrandAudioPlayer = manager->Play(m_BrandAudio, holder->transform());
}

// Asks again on the next frame for as long as the navigation is refused.
engine::Routine IntroSceneController::NavigateToNextSceneAsync() {
    while (!NavigateToNextScene()) co_await engine::NextFrame();
}

bool IntroSceneController::OnTouchBegan(const VumoTouch::TouchPtr&) {
    // After a successful navigation the observer is removed, so further touches do not ask again.
    // After a refusal it stays registered, and the next touch tries anew.
    if (NavigateToNextScene()) OnDisable();
    return false;
}

} // namespace PipkinApp::Scenes
