// MeshAnimatorCanvasLayer: a layer object under a user-interface canvas; its MeshGraphic takes
// the frame's mesh.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Mesh/AbstractMeshAnimatorLayer.h"
#include "framework/presentation/UI/MeshGraphic.h"

namespace VumoMesh {

class FRAMEWORK_PRESENTATION_API MeshAnimatorCanvasLayer : public AbstractMeshAnimatorLayer {
public:
    MeshAnimatorCanvasLayer() = default;
    MeshAnimatorCanvasLayer(const MeshAnimatorCanvasLayer& other) : AbstractMeshAnimatorLayer(other) {}

    // A new child of parent (with a rect transform, on the parent's object layer) named after
    // the index, keeping its local pose, whose mesh graphic neither aligns nor scales the mesh by
    // a mode and takes pointer hits when raycastTarget is set.
    static engine::Ref<MeshAnimatorCanvasLayer> CreateLayer(const engine::Ref<engine::Transform>& parent,
                                                            int layerIndex, bool raycastTarget);

    // The layer's object is itself active.
    bool IsVisible() const override;
    // The bounds of the graphic's mesh in the mesh's own space, or the empty box.
    engine::Bounds Bounds() const override;
    void ApplyMesh(const engine::Ref<engine::Mesh>& mesh) override;

    engine::Ref<VumoUI::MeshGraphic> Renderer() const;

private:
    mutable engine::Ref<VumoUI::MeshGraphic> m_Renderer;
};

} // namespace VumoMesh
