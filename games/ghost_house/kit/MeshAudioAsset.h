// MeshAudioAsset: the sounds bound to an animation's frames. Each binding holds the clips of one
// frame number, which is the animator's frame counter, not the wrapped frame index: a pass of a
// repeated play, or an endless backward play whose counter runs above the frame count, sounds
// from the bindings of its own counter values. The index of bindings and its editing are the
// framework's (VumoEngine::MeshAudioAsset: a later stored binding for a frame replaces an earlier
// one, the stored list follows every edit); the game adds the list of all clips and the copy.
#pragma once

#include "games/ghost_house/Export.h"

#include "framework/presentation/MeshAnimation/Engine/MeshAudioAsset.h"

#include <optional>
#include <vector>

namespace Wispen {

class GAMES_GHOST_HOUSE_API MeshAudioAsset : public VumoEngine::MeshAudioAsset {
public:
    using VumoEngine::MeshAudioAsset::GetAudioClips;
    // Every clip of every stored binding, in list order; none when there is no list.
    std::optional<std::vector<engine::Ref<engine::AudioClip>>> GetAudioClips() const;
    // Empties `newAudio`, then adds to it every clip of every bound frame of this asset.
    void CopyAsset(MeshAudioAsset& newAudio);
};

} // namespace Wispen
