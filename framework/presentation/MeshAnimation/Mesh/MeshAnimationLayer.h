// MeshAnimationLayer: one layer of a layered mesh animation seen from the other side: its mesh
// in every frame. Players read the frames; the layers tell them how many layer objects to make.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/internal/AssetLink.h"

#include "engine/render/Mesh.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace VumoMesh {

class FRAMEWORK_PRESENTATION_API MeshAnimationLayer {
public:
    std::vector<engine::Ref<engine::Mesh>> Meshes() const;
    void SetMeshes(const std::vector<engine::Ref<engine::Mesh>>& meshes);
    int MeshCount() const { return static_cast<int>(m_Meshes.size()); }

    // The frame's mesh; none for a negative index or one past the meshes.
    engine::Ref<engine::Mesh> GetMesh(int frameIndex) const;

    // Reads "m_Meshes" (asset links).
    static MeshAnimationLayer FromJson(const nlohmann::json& json);

    bool operator==(const MeshAnimationLayer& o) const { return m_Meshes == o.m_Meshes; }

private:
    std::vector<MeshAnimationInternal::AssetLink<engine::Mesh>> m_Meshes;
};

} // namespace VumoMesh
