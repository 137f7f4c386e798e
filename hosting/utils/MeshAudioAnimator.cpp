// MeshAudioAnimator: the draw of an audio animation per play and the sounds of each frame.
#include "hosting/utils/MeshAudioAnimator.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"

#include "engine/core/TypeOf.h"

namespace PipkinBundle::Utils {

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterMeshAudioAnimator() { engine::TypeRegistry::Register<MeshAudioAnimator>(); }

// Picks a new audio animation for each play and then handles the first frame like any other jump.
// The draw must come first, or the opening frame would sound from the previous play's choice.
void MeshAudioAnimator::OnMeshAnimatorPlay(const engine::Ref<VumoMesh::MeshAnimator>& animator) {
    m_Animation = GetNextAudioAnimation();
    OnMeshAnimatorJump(animator);
}

void MeshAudioAnimator::OnMeshAnimatorJump(const engine::Ref<VumoMesh::MeshAnimator>& animator) {
    // Jumps of an animator that is not playing stay silent.
    if (!animator || !animator->IsPlaying() || !m_Animation) return;
    for (const auto& element : m_Animation->ElementsAt(animator->CurrentIndex())) PlayElement(element);
}

void MeshAudioAnimator::OnMeshAnimatorStop(const engine::Ref<VumoMesh::MeshAnimator>&) {
    if (!m_StopAudioWithAnimation) return;
    // PlayElement starts sounds with this transform, so the players are looked for among its
    // active children.
    for (const auto& player : GetComponentsInChildren<VumoAudio::AudioPlayer>(false))
        if (auto source = player->Source()) source->Stop();
}

engine::Ref<VumoAudio::AudioAnimation> MeshAudioAnimator::GetNextAudioAnimation() {
    if (m_AudioAnimations.empty()) return {};
    // The shuffle's range is fixed here: with three entries it yields 0 to 2 from then on.
    if (!m_RandomIndex) m_RandomIndex.emplace(static_cast<int>(m_AudioAnimations.size()));
    if (m_RandomIndex->Count() == 0) return {};
    int index = m_RandomIndex->Advance();
    // Catches an index left over from a longer list: after shrinking from three entries to two, a
    // drawn 2 gives no animation.
    if (index < 0 || index >= static_cast<int>(m_AudioAnimations.size())) return {};
    return m_AudioAnimations[static_cast<size_t>(index)];
}

void MeshAudioAnimator::PlayElement(const VumoAudio::AudioAnimationElement& element) {
    auto manager = VumoAudio::AudioManager::Instance();
    if (!manager) return;
    auto player = manager->Play(element.AudioClip, transform());
    // Without a manager or a player the sound is skipped and the animation goes on.
    if (!player) return;
    auto source = player->Source();
    source->SetLoop(element.IsLoop);
    source->SetPitch(element.Pitch);
    source->SetVolume(element.Volume);
}

} // namespace PipkinBundle::Utils
