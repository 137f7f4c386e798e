// MeshRenderer: mesh lookup, world-space cache for batching, draw sources per material.
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace engine {

using render_internal::BatchVertex;
using render_internal::DrawSource;

// Finds the mesh through the object's MeshFilter, keeps a world-space copy of its vertices and
// turns each material into a draw. PrepareForRender must run first: it sets m_CachedMesh and the
// cached vertices and bounds that CollectDraws and TexelRegionsInWorld read. Small readable meshes
// are drawn from the world-space copy, the rest from the mesh itself. Copying a renderer passes
// only the base its source, so no cached mesh or vertices carry over.
MeshRenderer::MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

bool MeshRenderer::TexelRegionsInWorld(const Texture& texture, const std::vector<RectInt>& texels,
                                       std::vector<Bounds>& out) const {
    // Cleared before any test, so a false result leaves the list empty. False means that the
    // regions can't be worked out for this mesh and material.
    out.clear();
    // One material with a shader that samples its main texture where the scaled and offset
    // texture coordinates say (the built-in textured ones).
    Material* material = firstMaterial();
    const Mesh* mesh = m_CachedMesh;
    if (!material || sharedMaterials().size() != 1 || !material->shader() || !mesh || !mesh->isReadable()) return false;
    const std::string& shader = material->shader()->name();
    if (shader != "Unlit/Texture" && shader != "Unlit/Transparent" && shader != "Sprites/Default") return false;
    const auto* main = material->sheet().Find(Material::s_MainTexId);
    if (!main || main->texture.get() != &texture || texture.width() <= 0 || texture.height() <= 0) return false;
    const auto& v = mesh->vertices();
    const auto& uv = mesh->uv();
    if (v.size() != 4 || uv.size() != 4 || mesh->subMeshCount() != 1) return false;
    const Vector2 scale = material->mainTextureScale(), offset = material->mainTextureOffset();
    // Texture coordinates as sampled, which must stay inside the texture (no repeats).
    Vector2 t[4];
    for (int i = 0; i < 4; ++i) {
        t[i] = uv[static_cast<size_t>(i)] * scale + offset;
        // The small slack lets rounding in the scale and offset pass at the texture's edges.
        if (t[i].x < -1e-4f || t[i].y < -1e-4f || t[i].x > 1 + 1e-4f || t[i].y > 1 + 1e-4f) return false;
    }
    // The position as an affine function of the texture coordinates, from three corners; the
    // fourth must agree (a parallelogram laid straight over the texture).
    const Vector2 du = t[1] - t[0], dv = t[2] - t[0];
    const float det = du.x * dv.y - du.y * dv.x;
    // A determinant near zero means that the three corners lie on a line in the texture, and the
    // divisions below would blow up.
    if (std::fabs(det) < 1e-8f) return false;
    const Vector3 p0 = v[0], e1 = v[1] - v[0], e2 = v[2] - v[0];
    // Solves q - t[0] = a * du + b * dv by Cramer's rule, then takes the same steps along the
    // mesh's edges. With corners at (0,0), (1,0) and (0,1), q = (0.25, 0.5) gives a = 0.25 and b =
    // 0.5.
    auto at = [&](Vector2 q) {
        const Vector2 d = q - t[0];
        const float a = (d.x * dv.y - d.y * dv.x) / det, b = (du.x * d.y - du.y * d.x) / det;
        return p0 + e1 * a + e2 * b;
    };
    const Vector3 fourth = at(t[3]);
    // Grows with the edge lengths, so a large quad isn't refused for ordinary float rounding.
    const float tolerance = 1e-4f * (1.0f + glm::length(e1) + glm::length(e2));
    if (glm::length(fourth - v[3]) > tolerance) return false;
    const Matrix4x4& toWorld = cachedMatrix();
    const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
    for (const RectInt& r : texels) {
        // A texel's change reaches the samples up to a texel away (bilinear filtering).
        const float u0 = static_cast<float>(r.x - 1) / w, u1 = static_cast<float>(r.x + r.width + 1) / w;
        const float v0 = static_cast<float>(r.y - 1) / h, v1 = static_cast<float>(r.y + r.height + 1) / h;
        Bounds box;
        // The two low bits of i pick the corner. All four are transformed because a rotated quad's
        // box can't be found from two opposite ones.
        for (int i = 0; i < 4; ++i) {
            const Vector3 local = at({i & 1 ? u1 : u0, i & 2 ? v1 : v0});
            const Vector3 world = Vector3(toWorld * Vector4(local, 1.0f));
            if (i == 0) box = Bounds(world, Vector3(0));
            else box.Encapsulate(world);
        }
        out.push_back(box);
    }
    return true;
}

Mesh* MeshRenderer::CurrentMesh() {
    // The filter is held weakly and looked up again only once it is gone or destroyed, which saves
    // a component search on most calls.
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
    // The cast is needed because CurrentMesh may refresh m_Filter. This asks for the mesh as it is
    // now, not the one cached by PrepareForRender.
    Mesh* mesh = const_cast<MeshRenderer*>(this)->CurrentMesh();
    return mesh ? mesh->bounds() : Bounds();
}

bool MeshRenderer::PrepareForRender() {
    Mesh* mesh = CurrentMesh();
    if (!mesh) {
        m_CachedMesh = nullptr;
        return false;
    }
    // The pointer catches a swapped mesh, the version one edited in place.
    bool meshChanged = mesh != m_CachedMesh || mesh->version() != m_CachedMeshVersion;
    // Called on its own line rather than inside the condition, where a changed mesh would
    // short-circuit it and leave the matrix stale.
    bool moved = RefreshMatrix();
    if (!meshChanged && !moved) return true;
    m_CachedMesh = mesh;
    m_CachedMeshVersion = mesh->version();
    if (meshChanged) NoteDrawChanged();
    const Matrix4x4& m = cachedMatrix();
    m_WorldBounds = mesh->bounds().Transformed(m);
    // Starts as the transformed box and is then grown to take in the transformed vertices where
    // they are visited.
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
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale. Scaling
    // x by 2 multiplies a normal's x by 0.5, and normalising then restores its length.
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
        // Materials beyond the last sub-mesh draw that one again: 3 materials on 2 sub-meshes draw
        // 0, 1, 1. Sub-meshes beyond the last material aren't drawn.
        int sub = std::min(static_cast<int>(i), subCount - 1);
        DrawSource s;
        s.material = mat;
        const bool objectSpace = mat->shader() && mat->shader()->desc().objectSpaceVertices;
        // A shader that wants object-space vertices can't use the world-space copy, so it takes
        // the mesh itself however small it is.
        if (m_Batchable && !objectSpace) {
            const auto& idx = mesh->GetIndices(sub);
            if (idx.empty()) continue;
            // Points into m_WorldVertices without copying, so the draw must be used before
            // PrepareForRender next resizes or clears that list.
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
