// LocalizedMeshAnimationSource: supplies the animator on its object with the animation of the
// current locale, loaded anew through its localized reference on every read.
#pragma once

#include "framework/presentation/MeshAnimation/Mesh/IMeshAnimatorSource.h"
#include "framework/presentation/MeshAnimation/Mesh/LocalizedMeshAnimationReference.h"

#include "engine/core/Component.h"

namespace VumoMesh {

class LocalizedMeshAnimationSource : public engine::Component, public IMeshAnimatorSource {
public:
    LocalizedMeshAnimationSource() = default;
    LocalizedMeshAnimationSource(const LocalizedMeshAnimationSource&) = default;

    engine::Ref<MeshAnimation> Animation() const override;

    engine::Ref<LocalizedMeshAnimationReference> m_LocalizedMeshAnimationReference;
};

} // namespace VumoMesh
