// MeshAudioAssetBinding: the audio clips bound to one frame number of an animation.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <vector>

namespace VumoEngine {

struct MeshAudioAssetBinding {
    std::vector<engine::Ref<engine::AudioClip>> m_AudioClips;
    int32_t m_Frame = 0;

    std::vector<engine::Ref<engine::AudioClip>>& AudioClips() { return m_AudioClips; }
    const std::vector<engine::Ref<engine::AudioClip>>& AudioClips() const { return m_AudioClips; }
    int32_t Frame() const { return m_Frame; }
    void SetFrame(int32_t frame) { m_Frame = frame; }
};

} // namespace VumoEngine
