// MeshAnimationSource: supplies the animator on its object with one animation by direct
// reference; replacing it makes the animator pull the new animation.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Mesh/IMeshAnimatorSource.h"

#include "engine/core/Component.h"

namespace VumoMesh {

class FRAMEWORK_PRESENTATION_API MeshAnimationSource : public engine::Component, public IMeshAnimatorSource {
public:
    MeshAnimationSource() = default;
    explicit MeshAnimationSource(engine::Ref<MeshAnimation> animation) : m_Animation(std::move(animation)) {}
    MeshAnimationSource(const MeshAnimationSource&) = default;

    engine::Ref<MeshAnimation> Animation() const override { return m_Animation; }
    void SetAnimation(const engine::Ref<MeshAnimation>& animation);

private:
    engine::Ref<MeshAnimation> m_Animation;
};

} // namespace VumoMesh
