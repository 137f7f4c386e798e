// MeshRenderer: draws the mesh of the MeshFilter on the same object, sub-mesh i with material i
// (materials beyond the sub-meshes draw the last sub-mesh again; sub-meshes without a material
// are not drawn). Small readable meshes are moved to world space on the CPU and drawn in
// batches with their neighbours of the same material; others draw on their own.
#pragma once

#include "engine/render/Export.h"

#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class MeshFilter;
class Mesh;

class ENGINE_RENDER_API MeshRenderer : public Renderer {
public:
    // Meshes up to this many vertices may join batches.
    static constexpr int kMaxBatchVertices = 300;

    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);

    Bounds localBounds() const override;

protected:
    bool PrepareForRender() override;
    void CollectDraws(const Camera& camera, render_internal::DrawList& out) override;
    const Bounds& paintedBounds() const override { return m_PaintedBounds; }
    // For a quad whose texture coordinates lay the texture straight over it.
    bool TexelRegionsInWorld(const Texture& texture, const std::vector<RectInt>& texels,
                             std::vector<Bounds>& out) const override;

private:
    Mesh* CurrentMesh();

    std::weak_ptr<MeshFilter> m_Filter;
    Mesh* m_CachedMesh = nullptr;
    uint64_t m_CachedMeshVersion = 0;
    bool m_Batchable = false;
    std::vector<render_internal::BatchVertex> m_WorldVertices;
    // The world bounds with the vertices as they are (a mesh's own bounds are not recalculated
    // when only its vertices are set).
    Bounds m_PaintedBounds;
};

} // namespace engine
