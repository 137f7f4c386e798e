// MeshAnimationLayer: the layer record and its JSON form.
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationLayer.h"

namespace VumoMesh {

using namespace MeshAnimationInternal;

// Stores one layer's meshes as links, made from references or JSON and resolved on each read; a
// mesh's position in the list is its frame index.
std::vector<engine::Ref<engine::Mesh>> MeshAnimationLayer::Meshes() const { return ResolveAll(m_Meshes); }
void MeshAnimationLayer::SetMeshes(const std::vector<engine::Ref<engine::Mesh>>& meshes) { m_Meshes = LinksOf(meshes); }
engine::Ref<engine::Mesh> MeshAnimationLayer::GetMesh(int frameIndex) const { return LinkAt(m_Meshes, frameIndex); }

MeshAnimationLayer MeshAnimationLayer::FromJson(const nlohmann::json& json) {
    MeshAnimationLayer l;
    l.m_Meshes = LinksFromJson<engine::Mesh>(json, "m_Meshes");
    return l;
}

} // namespace VumoMesh
