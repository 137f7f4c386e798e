/*
 * View hooks installed in Awake turn an appearance into PlayAudio and a disappearance into a fade
 * whose completion stops the player. m_AudioPlayer ties the two together: while it is set,
 * PlayAudio reuses it instead of asking the manager for another.
 */
#include "screens/media/ViewAudioComponent.h"

#include "screens/core/View.h"
#include "screens/core/ViewListener.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/GameObject.h"

namespace VumoStore {

void ViewAudioComponent::Awake() {
    m_ViewListener = GetComponent<ViewListener>();
    if (!m_ViewListener) m_ViewListener = gameObject()->AddComponent<ViewListener>();
    m_ViewListener->ViewWillAppearImpl = [this](const engine::Ref<View>& v, bool a) { OnViewWillAppear(v, a); };
    m_ViewListener->ViewDidAppearImpl = [this](const engine::Ref<View>& v, bool a) { OnViewDidAppear(v, a); };
    m_ViewListener->ViewWillDisappearImpl = [this](const engine::Ref<View>& v, bool a) { OnViewWillDisappear(v, a); };
}

// The sound starts at the hook its start type names.
void ViewAudioComponent::OnViewWillAppear(const engine::Ref<View>&, bool) {
    if (m_AudioStartType == StartType::WillViewAppear) PlayAudio();
}

void ViewAudioComponent::OnViewDidAppear(const engine::Ref<View>&, bool) {
    if (m_AudioStartType == StartType::DidViewAppear) PlayAudio();
}

void ViewAudioComponent::PlayAudio() {
    auto manager = VumoAudio::AudioManager::Instance();
    if (!manager || !m_AudioClip) return;
    if (!m_AudioPlayer) {
        m_AudioPlayer = manager->Play(m_AudioClip);
        if (!m_AudioPlayer) return;
        // Looping is applied only when a player is created, so a later change of m_Loop does not
        // reach a reused one.
        m_AudioPlayer->Source()->SetLoop(m_Loop);
    }
    if (m_FadeIn) m_AudioPlayer->FadeVolume(0, m_Volume, FadeInSeconds, {});
    else m_AudioPlayer->SetVolume(m_Volume);
}

void ViewAudioComponent::OnViewWillDisappear(const engine::Ref<View>&, bool) {
    if (!m_AudioPlayer) return;
    // The callback holds its own reference, so it stops the player that was faded even if
    // SetAudioPlayer has replaced the member meanwhile; the comparison below then leaves the
    // replacement in place.
    auto player = m_AudioPlayer;
    m_AudioPlayer->FadeVolume(-1, 0, FadeOutSeconds,
                              VumoAudio::AudioPlayer::Delegate([this, player](engine::Ref<VumoAudio::AudioPlayer>) {
                                  player->Stop();
                                  if (m_AudioPlayer == player) m_AudioPlayer = nullptr;
                              }));
}

void ViewAudioComponent::OnDestroy() {
    if (m_AudioPlayer && m_AudioPlayer->IsPlaying()) m_AudioPlayer->Stop();
    m_AudioPlayer = nullptr;
}

void TriggerableAudioComponent::OnPlayAudioClip() {
    auto manager = VumoAudio::AudioManager::Instance();
    if (!m_AudioClip || !manager) return;
    // No reference is kept, so this component cannot stop or fade the sound once it has started.
    if (auto player = manager->Play(m_AudioClip)) player->SetVolume(m_Volume);
}

} // namespace VumoStore
