// LocalizedMeshAnimationSource: a synchronous load for the current locale on every read.
#include "framework/presentation/MeshAnimation/Mesh/LocalizedMeshAnimationSource.h"

namespace VumoMesh {

engine::Ref<MeshAnimation> LocalizedMeshAnimationSource::Animation() const {
    if (!m_LocalizedMeshAnimationReference) return {};
    auto request = m_LocalizedMeshAnimationReference->Load();
    return request ? request->asset() : engine::Ref<MeshAnimation>();
}

} // namespace VumoMesh
