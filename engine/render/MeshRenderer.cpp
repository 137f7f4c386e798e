// MeshRenderer: mesh lookup, world-space cache for batching, draw sources per material.
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

using render_internal::BatchVertex;
using render_internal::DrawSource;

MeshRenderer::MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

Mesh* MeshRenderer::CurrentMesh() {
    auto filter = m_Filter.lock();
    if (!filter || filter->IsDestroyed()) {
        GameObject* go = gameObjectPtr();
        if (!go) return nullptr;
        filter = go->GetComponent<MeshFilter>().shared();
        m_Filter = filter;
        if (!filter) return nullptr;
    }
    const Ref<Mesh>& mesh = filter->sharedMesh();
    return mesh && !mesh->IsDestroyed() ? mesh.get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    Mesh* mesh = const_cast<MeshRenderer*>(this)->CurrentMesh();
    return mesh ? mesh->bounds() : Bounds();
}

bool MeshRenderer::PrepareForRender() {
    Mesh* mesh = CurrentMesh();
    if (!mesh) {
        m_CachedMesh = nullptr;
        return false;
    }
    bool meshChanged = mesh != m_CachedMesh || mesh->version() != m_CachedMeshVersion;
    bool moved = RefreshMatrix();
    if (!meshChanged && !moved) return true;
    m_CachedMesh = mesh;
    m_CachedMeshVersion = mesh->version();
    if (meshChanged) NoteDrawChanged();
    const Matrix4x4& m = cachedMatrix();
    m_WorldBounds = mesh->bounds().Transformed(m);
    m_PaintedBounds = m_WorldBounds;
    m_Batchable = mesh->isReadable() && mesh->vertexCount() <= kMaxBatchVertices;
    const auto& pos = mesh->vertices();
    if (!m_Batchable) {
        m_WorldVertices.clear();
        // Without rotation or shear the moved box is the box of the moved vertices already (the
        // mesh's box encloses its vertices): rows of icons sliding by need not visit them.
        const bool axisAligned = m[0][1] == 0 && m[0][2] == 0 && m[1][0] == 0 && m[1][2] == 0 && m[2][0] == 0 &&
                                 m[2][1] == 0 && m[0][3] == 0 && m[1][3] == 0 && m[2][3] == 0 && m[3][3] == 1;
        if (!axisAligned)
            for (const Vector3& p : pos) m_PaintedBounds.Encapsulate(Vector3(m * Vector4(p, 1.0f)));
        return true;
    }
    const auto& nrm = mesh->normals();
    const auto& uv = mesh->uv();
    const auto& col = mesh->colors32();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    m_WorldVertices.resize(pos.size());
    Vector3 lo = m_WorldBounds.min(), hi = m_WorldBounds.max();
    for (size_t i = 0; i < pos.size(); ++i) {
        BatchVertex& v = m_WorldVertices[i];
        v.position = Vector3(m * Vector4(pos[i], 1.0f));
        v.normal = nrm.empty() ? Vector3(0, 0, -1) : glm::normalize(normalMatrix * nrm[i]);
        v.uv = uv.empty() ? Vector2(0) : uv[i];
        v.color = col.empty() ? Color32(255, 255, 255, 255) : col[i];
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    m_PaintedBounds.SetMinMax(lo, hi);
    return true;
}

void MeshRenderer::CollectDraws(const Camera&, render_internal::DrawList& out) {
    Mesh* mesh = m_CachedMesh;
    if (!mesh || mesh->subMeshCount() == 0) return;
    const auto& mats = sharedMaterials();
    const int subCount = mesh->subMeshCount();
    for (size_t i = 0; i < mats.size(); ++i) {
        Material* mat = mats[i].get();
        if (!mat || mat->IsDestroyed()) continue;
        int sub = std::min(static_cast<int>(i), subCount - 1);
        DrawSource s;
        s.material = mat;
        if (m_Batchable) {
            const auto& idx = mesh->GetIndices(sub);
            if (idx.empty()) continue;
            s.vertices = m_WorldVertices.data();
            s.vertexCount = static_cast<int>(m_WorldVertices.size());
            s.indices = idx.data();
            s.indexCount = static_cast<int>(idx.size());
            s.vertexVersion = drawVersion();
        } else {
            s.mesh = mesh;
            s.subMesh = sub;
        }
        out.push_back(s);
    }
}

} // namespace engine
