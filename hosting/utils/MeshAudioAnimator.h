// MeshAudioAnimator: plays sound effects in step with the frame-by-frame mesh animation on its
// own object. Each time the animation starts it draws one of its audio animations (a shuffled
// order, every one once before any repeats) and then, at every frame the animator shows while
// playing, plays the sounds that audio animation places on that frame. Optionally the sounds stop
// with the animation.
#pragma once

#include "hosting/Export.h"

#include "framework/core/Utils/Math/RandomArrayIndex.h"
#include "framework/presentation/Audio/AudioAnimation.h"
#include "framework/presentation/Audio/AudioPlayer.h"
#include "framework/presentation/MeshAnimation/Mesh/IMeshAnimatorObserver.h"

#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace PipkinBundle::Utils {

class HOSTING_API MeshAudioAnimator : public engine::Component, public VumoMesh::IMeshAnimatorObserver {
public:
    std::vector<engine::Ref<VumoAudio::AudioAnimation>> m_AudioAnimations;
    bool m_StopAudioWithAnimation = false;

    MeshAudioAnimator() = default;
    MeshAudioAnimator(const MeshAudioAnimator& other)
        : engine::Component(other), m_AudioAnimations(other.m_AudioAnimations),
          m_StopAudioWithAnimation(other.m_StopAudioWithAnimation) {}

    std::vector<engine::Ref<VumoAudio::AudioAnimation>>& AudioAnimations() { return m_AudioAnimations; }
    bool StopAudioWithAnimation() const { return m_StopAudioWithAnimation; }
    // The audio animation of the current play.
    const engine::Ref<VumoAudio::AudioAnimation>& Animation() const { return m_Animation; }
    void SetAnimation(engine::Ref<VumoAudio::AudioAnimation> animation) { m_Animation = std::move(animation); }

    void OnMeshAnimatorJump(const engine::Ref<VumoMesh::MeshAnimator>& animator) override;
    void OnMeshAnimatorPlay(const engine::Ref<VumoMesh::MeshAnimator>& animator) override;
    void OnMeshAnimatorStop(const engine::Ref<VumoMesh::MeshAnimator>& animator) override;

    // None for an empty list. The shuffle is made on first use over the list as it is then, so
    // entries added later are never drawn.
    engine::Ref<VumoAudio::AudioAnimation> GetNextAudioAnimation();
    void PlayElement(const VumoAudio::AudioAnimationElement& element);

private:
    engine::Ref<VumoAudio::AudioAnimation> m_Animation;
    std::vector<engine::Ref<VumoAudio::AudioPlayer>> m_AudioPlayers;
    std::optional<VumoUtils::RandomArrayIndex> m_RandomIndex;
};

} // namespace PipkinBundle::Utils
