// MeshAnimationFrame: one frame of a layered mesh animation: its meshes, one per layer (none
// where a layer shows nothing), and the audio clips that belong to it.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/internal/AssetLink.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace VumoMesh {

class FRAMEWORK_PRESENTATION_API MeshAnimationFrame {
public:
    std::vector<engine::Ref<engine::AudioClip>> AudioClips() const;
    void SetAudioClips(const std::vector<engine::Ref<engine::AudioClip>>& clips);
    std::vector<engine::Ref<engine::Mesh>> Meshes() const;
    void SetMeshes(const std::vector<engine::Ref<engine::Mesh>>& meshes);
    int MeshCount() const { return static_cast<int>(m_Meshes.size()); }

    // The layer's mesh; none for a negative index or one past the meshes.
    engine::Ref<engine::Mesh> GetMesh(int layerIndex) const;

    // Reads "m_AudioClips" and "m_Meshes" (asset links).
    static MeshAnimationFrame FromJson(const nlohmann::json& json);

    bool operator==(const MeshAnimationFrame& o) const {
        return m_AudioClips == o.m_AudioClips && m_Meshes == o.m_Meshes;
    }

private:
    std::vector<MeshAnimationInternal::AssetLink<engine::AudioClip>> m_AudioClips;
    std::vector<MeshAnimationInternal::AssetLink<engine::Mesh>> m_Meshes;
};

} // namespace VumoMesh
