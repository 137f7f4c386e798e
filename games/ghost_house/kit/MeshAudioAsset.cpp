// MeshAudioAsset: all the clips, and the copy into another asset.
#include "games/ghost_house/kit/MeshAudioAsset.h"

namespace Wispen {

std::optional<std::vector<engine::Ref<engine::AudioClip>>> MeshAudioAsset::GetAudioClips() const {
    const auto& list = BindingList();
    if (!list) return std::nullopt;
    std::vector<engine::Ref<engine::AudioClip>> all;
    for (const auto& binding : *list) all.insert(all.end(), binding.m_AudioClips.begin(), binding.m_AudioClips.end());
    return all;
}

void MeshAudioAsset::CopyAsset(MeshAudioAsset& newAudio) {
    newAudio.Clear();
    if (&newAudio == this) return; // emptied: nothing is left to copy
    for (int32_t frame : GetFrames())
        for (const auto& clip : GetAudioClips(frame).value_or(std::vector<engine::Ref<engine::AudioClip>>()))
            newAudio.AddAudioClip(frame, clip);
}

} // namespace Wispen
