// MeshAnimationFrame: the frame record and its JSON form.
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationFrame.h"

namespace VumoMesh {

using namespace MeshAnimationInternal;

// Converts between asset references and the links a frame stores: the setters turn references into
// links, the getters resolve them on each call. GetMesh goes through one entry instead of the
// whole list.
std::vector<engine::Ref<engine::AudioClip>> MeshAnimationFrame::AudioClips() const { return ResolveAll(m_AudioClips); }
void MeshAnimationFrame::SetAudioClips(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    m_AudioClips = LinksOf(clips);
}
std::vector<engine::Ref<engine::Mesh>> MeshAnimationFrame::Meshes() const { return ResolveAll(m_Meshes); }
void MeshAnimationFrame::SetMeshes(const std::vector<engine::Ref<engine::Mesh>>& meshes) { m_Meshes = LinksOf(meshes); }
engine::Ref<engine::Mesh> MeshAnimationFrame::GetMesh(int layerIndex) const { return LinkAt(m_Meshes, layerIndex); }

MeshAnimationFrame MeshAnimationFrame::FromJson(const nlohmann::json& json) {
    MeshAnimationFrame f;
    f.m_AudioClips = LinksFromJson<engine::AudioClip>(json, "m_AudioClips");
    // The position in this list is the layer index that GetMesh takes, so the stored order
    // matters.
    f.m_Meshes = LinksFromJson<engine::Mesh>(json, "m_Meshes");
    return f;
}

} // namespace VumoMesh
