// IMeshAnimatorObserver: what a layered animator tells the components on its own object: its
// frame index changed (a jump), it started playing, it stopped.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Ref.h"

namespace VumoMesh {

class MeshAnimator;

class FRAMEWORK_PRESENTATION_API IMeshAnimatorObserver {
public:
    virtual ~IMeshAnimatorObserver() = default;
    virtual void OnMeshAnimatorJump(const engine::Ref<MeshAnimator>& animator) = 0;
    virtual void OnMeshAnimatorPlay(const engine::Ref<MeshAnimator>& animator) = 0;
    virtual void OnMeshAnimatorStop(const engine::Ref<MeshAnimator>& animator) = 0;
};

} // namespace VumoMesh
