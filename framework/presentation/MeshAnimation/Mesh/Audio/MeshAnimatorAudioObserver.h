// MeshAnimatorAudioObserver: the observer that would play the clips of an animation's frames.
// The app plays no frame clips, so it hears the notifications and does nothing.
#pragma once

#include "framework/presentation/MeshAnimation/Mesh/IMeshAnimatorObserver.h"

#include "engine/core/Component.h"

namespace VumoMesh::Audio {

class MeshAnimatorAudioObserver : public engine::Component, public IMeshAnimatorObserver {
public:
    void OnMeshAnimatorJump(const engine::Ref<MeshAnimator>&) override {}
    void OnMeshAnimatorPlay(const engine::Ref<MeshAnimator>&) override {}
    void OnMeshAnimatorStop(const engine::Ref<MeshAnimator>&) override {}
};

} // namespace VumoMesh::Audio
