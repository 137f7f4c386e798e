// IntroSceneController: the brand intro. It plays the brand mesh animation, starts the brand
// sound when the animation shows the configured frame (at most once per scene), and moves on to
// the next scene when the animation stops or the screen is touched (retrying each frame until the
// scene navigator is ready). An intro without an animator only moves on by touch.
#pragma once

#include "hosting/Export.h"

#include "hosting/services/SimpleFlowSceneController.h"

#include "framework/presentation/Audio/AudioPlayer.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"
#include "framework/presentation/Touch/TouchObservers.h"

#include "engine/audio/AudioClip.h"

namespace PipkinApp::Scenes {

class HOSTING_API IntroSceneController : public SimpleFlowSceneController, public VumoTouch::ISingleTouchObserver {
public:
    engine::Ref<engine::AudioClip> m_BrandAudio;
    engine::Ref<VumoMesh::MeshAnimator> m_IntroAnimator;
    engine::Ref<VumoAudio::AudioPlayer> BrandAudioPlayer;

    IntroSceneController() = default;
    IntroSceneController(const IntroSceneController& other);

    int BrandAudioFrame() const { return m_BrandAudioFrame; }
    // Clamped to the animator's frames (0 without an animator).
    void SetBrandAudioFrame(int frame);
    // The first mesh animator among the children unless one was set.
    engine::Ref<VumoMesh::MeshAnimator> IntroAnimator();
    bool ReceiveTouches() const { return m_ReceiveTouches; }
    void SetReceiveTouches(bool v);
    bool PassTouchesThrough() const { return m_PassTouchesThrough; }
    void SetPassTouchesThrough(bool v);
    int TouchPriority() const { return m_TouchPriority; }
    void SetTouchPriority(int v);

    void PlayBrandAudio();

    bool OnTouchBegan(const VumoTouch::TouchPtr& touch) override;
    void OnTouchMoved(const VumoTouch::TouchPtr&) override {}
    void OnTouchEnded(const VumoTouch::TouchPtr&) override {}
    void OnTouchCancelled(const VumoTouch::TouchPtr&) override {}

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnWillBeDestroyed() override;
    void OnDestroy() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void InitIntroAnimator();
    void SyncWithTouchDispatcher();
    engine::Routine NavigateToNextSceneAsync();

    int m_BrandAudioFrame = 0;
    bool m_ReceiveTouches = true;
    bool m_PassTouchesThrough = false;
    int m_TouchPriority = 0;
    bool m_Registered = false;
};

} // namespace PipkinApp::Scenes
