// MeshAnimatorObserver: forwarding to the callbacks while enabled.
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorObserver.h"

namespace VumoMesh {

void MeshAnimatorObserver::OnMeshAnimatorJump(const engine::Ref<MeshAnimator>& animator) {
    if (enabled()) m_Jump.Invoke(animator);
}

void MeshAnimatorObserver::OnMeshAnimatorPlay(const engine::Ref<MeshAnimator>& animator) {
    if (enabled()) m_Play.Invoke(animator);
}

void MeshAnimatorObserver::OnMeshAnimatorStop(const engine::Ref<MeshAnimator>& animator) {
    if (enabled()) m_Stop.Invoke(animator);
}

} // namespace VumoMesh
