// MeshAudioAsset: sounds bound to frame numbers of an animation, kept with it as data (the app
// plays none of them). The stored list always holds exactly the index's bindings: each frame at
// most once, none with an empty clip list.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Engine/MeshAudioAssetBinding.h"

#include "engine/core/ScriptableObject.h"

#include <optional>
#include <vector>

namespace VumoEngine {

class FRAMEWORK_PRESENTATION_API MeshAudioAsset : public engine::ScriptableObject {
public:
    // True when the clip was added, false when the frame already held it.
    bool AddAudioClip(int32_t frame, const engine::Ref<engine::AudioClip>& clip);
    // True when the clip was bound to the frame and is now removed.
    bool RemoveAudioClip(int32_t frame, const engine::Ref<engine::AudioClip>& clip);
    // Every frame with a binding, ascending.
    std::vector<int32_t> GetFrames();
    // A copy of the frame's clips, or none when the frame has no binding.
    std::optional<std::vector<engine::Ref<engine::AudioClip>>> GetAudioClips(int32_t frame);
    void Clear();

    // The stored list (none after Clear).
    const std::optional<std::vector<MeshAudioAssetBinding>>& BindingList() const { return m_BindingList; }
    void SetBindingList(std::vector<MeshAudioAssetBinding> list);

private:
    void BuildIndex();
    void RebuildList();
    MeshAudioAssetBinding* FindBinding(int32_t frame);

    // The run-time index, in the order frames were first entered.
    std::optional<std::vector<MeshAudioAssetBinding>> m_BindingDictionary;
    std::optional<std::vector<MeshAudioAssetBinding>> m_BindingList;
};

} // namespace VumoEngine
