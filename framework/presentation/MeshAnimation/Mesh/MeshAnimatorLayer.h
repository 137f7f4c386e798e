// MeshAnimatorLayer: a layer object drawn by a mesh renderer; its mesh filter takes the frame's
// mesh. Layers made at run time get the material they are given (none by default); authored
// layer objects carry their own.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Mesh/AbstractMeshAnimatorLayer.h"

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace VumoMesh {

class FRAMEWORK_PRESENTATION_API MeshAnimatorLayer : public AbstractMeshAnimatorLayer {
public:
    MeshAnimatorLayer() = default;
    MeshAnimatorLayer(const MeshAnimatorLayer& other) : AbstractMeshAnimatorLayer(other) {}

    // A new child of parent named after the index, keeping an identity local pose, with a mesh
    // filter, a mesh renderer (no shadows, no probes) given `material`, and the layer.
    static engine::Ref<MeshAnimatorLayer> CreateLayer(const engine::Ref<engine::Transform>& parent, int layerIndex,
                                                      const engine::Ref<engine::Material>& material);

    // The renderer exists and a camera drew it last frame.
    bool IsVisible() const override;
    // The renderer's world box, or the empty box.
    engine::Bounds Bounds() const override;
    void ApplyMesh(const engine::Ref<engine::Mesh>& mesh) override;

    engine::Ref<engine::MeshRenderer> Renderer() const;
    engine::Ref<engine::MeshFilter> Filter() const;

private:
    mutable engine::Ref<engine::MeshFilter> m_Filter;
    mutable engine::Ref<engine::MeshRenderer> m_Renderer;
};

} // namespace VumoMesh
