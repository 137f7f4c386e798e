// MeshAnimationSource: replacing the animation makes the animator pull it.
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationSource.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"

namespace VumoMesh {

void MeshAnimationSource::SetAnimation(const engine::Ref<MeshAnimation>& animation) {
    if (m_Animation == animation) return;
    m_Animation = animation;
    if (auto animator = GetComponent<MeshAnimator>()) animator->Pull(false);
}

} // namespace VumoMesh
