// MeshAnimatorObserver: turns an animator's notifications into callbacks, for code that has no
// component of its own on the animator's object. Each property may hold several callbacks,
// called in the order they were added, while the observer is enabled.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Mesh/IMeshAnimatorObserver.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace VumoMesh {

class FRAMEWORK_PRESENTATION_API MeshAnimatorObserver : public engine::Component, public IMeshAnimatorObserver {
public:
    using Delegate = engine::Event<const engine::Ref<MeshAnimator>&>;

    MeshAnimatorObserver() = default;
    MeshAnimatorObserver(const MeshAnimatorObserver& other) : engine::Component(other) {}

    Delegate& JumpDelegate() { return m_Jump; }
    Delegate& PlayDelegate() { return m_Play; }
    Delegate& StopDelegate() { return m_Stop; }

    void OnMeshAnimatorJump(const engine::Ref<MeshAnimator>& animator) override;
    void OnMeshAnimatorPlay(const engine::Ref<MeshAnimator>& animator) override;
    void OnMeshAnimatorStop(const engine::Ref<MeshAnimator>& animator) override;

private:
    Delegate m_Jump, m_Play, m_Stop;
};

} // namespace VumoMesh
