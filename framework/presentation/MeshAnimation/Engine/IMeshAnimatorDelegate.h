// IMeshAnimatorDelegate: the receiver of a mesh animator's callbacks: each shown frame, play and
// stop. MeshAnimatorDelegate is a component base with empty callbacks to override.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Component.h"

namespace VumoEngine {

class MeshAnimator;

class FRAMEWORK_PRESENTATION_API IMeshAnimatorDelegate {
public:
    virtual ~IMeshAnimatorDelegate() = default;
    virtual void OnMeshAnimatorFrame(MeshAnimator& animator) = 0;
    virtual void OnMeshAnimatorPlay(MeshAnimator& animator) = 0;
    virtual void OnMeshAnimatorStop(MeshAnimator& animator) = 0;
};

class MeshAnimatorDelegate : public engine::Component, public IMeshAnimatorDelegate {
public:
    void OnMeshAnimatorFrame(MeshAnimator&) override {}
    void OnMeshAnimatorPlay(MeshAnimator&) override {}
    void OnMeshAnimatorStop(MeshAnimator&) override {}
};

} // namespace VumoEngine
