// SkinnedMeshRenderer: draws a mesh whose vertices follow bones (Mesh::boneWeights, up to four
// each) and blend shapes. Bone i is the Transform bones()[i], placed by the mesh's bind pose i;
// the skinned vertices are in the renderer's own space, so its matrix places them in the world.
//
// Drawing skins on the GPU through the shader's skinned variant (Shader.h) while the mesh has
// at most Shader::kMaxGpuBones bones and no blend shape is weighted; otherwise, or when the
// shader has no skinned variant, the processor skins into a mesh of the renderer's own
// (BakeMesh's path). Nothing is redrawn while the bones, weights and object stay still.
//
// Bounds: with updateWhenOffscreen the world bounds enclose the skinned pose (each bone's share
// of the mesh moved with the bone), else localBounds placed by the root bone (by the renderer's
// object when there is none). localBounds start as the mesh's bounds in the root bone's space.
//
// A mesh whose bind poses and the bones disagree in number, a missing (null or destroyed) bone
// or a vertex naming a bone past the list is not drawn, with one error naming the fault.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace engine {

class Mesh;
class Transform;

class ENGINE_RENDER_API SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

    const Ref<Mesh>& sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(const Ref<Mesh>& mesh);
    std::vector<Ref<Transform>> bones() const;
    void SetBones(const std::vector<Ref<Transform>>& bones);
    Ref<Transform> rootBone() const { return m_RootBone.Lock(); }
    void SetRootBone(const Ref<Transform>& root);

    // In the root bone's space (see above).
    Bounds localBounds() const override;
    void SetLocalBounds(const Bounds& bounds);
    bool updateWhenOffscreen() const { return m_UpdateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool update);

    // A shape's weight, 0 to its frame weight (100) for the whole of its deltas.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // The mesh as the bones and shapes pose it now, in the renderer's space: positions, normals,
    // UV sets, colours and sub-meshes (a plain mesh, no skin). Logs the fault and leaves `mesh`
    // empty when the skin cannot be posed.
    void BakeMesh(Mesh& mesh) const;

    // Why the renderer does not draw (empty when it does).
    std::string skinError() const;
    // Internal: true when the last draw skinned on the GPU, false when on the processor.
    bool skinnedOnGpu() const { return m_SkinnedOnGpu; }

    void OnAfterInstantiate(const CloneMap& map) override;

protected:
    bool PrepareForRender() override;
    void CollectDraws(const Camera& camera, render_internal::DrawList& out) override;
    const Bounds& paintedBounds() const override { return m_PoseBounds; }

private:
    // Each bone's matrix from the mesh's space at bind time into the renderer's space now; false
    // (with `error`) when the skin cannot be posed.
    bool SkinMatrices(std::vector<Matrix4x4>& out, std::string& error) const;
    // The base vertices with the weighted shapes added.
    void BlendedVertices(std::vector<Vector3>& positions, std::vector<Vector3>& normals) const;
    bool AnyShapeWeighted() const;
    // Bind-space boxes of the vertices each bone moves, made again when the mesh or weights change.
    void RefreshBoneBoxes();
    void ReportError(const std::string& error);
    // What is drawn may have changed: the next frame looks again (and reports a fault anew).
    void Changed();

    Ref<Mesh> m_Mesh;
    std::vector<WeakRef<Transform>> m_Bones;
    WeakRef<Transform> m_RootBone;
    Bounds m_LocalBounds;
    bool m_LocalBoundsSet = false;
    bool m_UpdateWhenOffscreen = false;
    std::vector<float> m_ShapeWeights;

    // The pose last prepared, and what depends on it.
    std::vector<Matrix4x4> m_Skin;
    std::string m_Error;
    uint64_t m_MeshVersion = 0;
    uint64_t m_PoseVersion = 0;
    bool m_WeightsChanged = true;
    std::vector<Bounds> m_BoneBoxes;
    std::vector<bool> m_BoneHasVertices;
    uint64_t m_BoxesFor = ~uint64_t(0);
    Bounds m_PoseBounds;
    Ref<Mesh> m_CpuMesh;
    uint64_t m_CpuMeshPose = 0;
    bool m_SkinnedOnGpu = false;
    // The highest bone index the mesh's vertices name, for the mesh at that version.
    mutable int m_HighestBone = -1;
    mutable uint64_t m_HighestBoneFor = 0;
    mutable const Mesh* m_HighestBoneMesh = nullptr;
};

} // namespace engine
