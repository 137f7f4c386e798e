// Mesh::CombineMeshes: static pieces drawn as one (a segment's trees, a coat of tufts). Every
// vertex of each instance's mesh is copied (moved by its transform; normals by the inverse
// transpose), with the chosen sub-mesh's triangles; a mirroring transform reverses their
// winding so they keep facing out. Attributes one piece lacks are filled with the mesh's
// defaults; past 65535 vertices the indices become 32-bit (a mesh already on 32-bit keeps them).
#include "engine/render/Mesh.h"

#include "engine/core/Debug.h"

#include <string>

namespace engine {

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes, bool useMatrices) {
    // The pieces are read before anything is replaced: this mesh may be one of them.
    struct Piece {
        const Mesh* mesh;
        std::vector<uint32_t> indices;
        Matrix4x4 matrix;
    };
    std::vector<Piece> pieces;
    bool normals = false, uv = false, colors = false;
    size_t vertexTotal = 0;
    for (size_t i = 0; i < combine.size(); ++i) {
        const CombineInstance& c = combine[i];
        if (!c.mesh) {
            Debug::LogError("Combine mesh instance " + std::to_string(i) + " is null.");
            continue;
        }
        if (c.subMeshIndex < 0 || c.subMeshIndex >= c.mesh->subMeshCount()) {
            Debug::LogError("Combine mesh instance " + std::to_string(i) + ": sub-mesh index out of range.");
            continue;
        }
        if (!c.mesh->isReadable()) {
            Debug::LogError("Combine mesh instance " + std::to_string(i) + " is not readable.");
            continue;
        }
        pieces.push_back({c.mesh.get(), c.mesh->GetIndices(c.subMeshIndex), useMatrices ? c.transform : Matrix4x4(1)});
        normals = normals || !c.mesh->normals().empty();
        uv = uv || !c.mesh->uv().empty();
        colors = colors || !c.mesh->colors32().empty();
        vertexTotal += static_cast<size_t>(c.mesh->vertexCount());
    }
    if (vertexTotal > 0xFFFFFFFFu) {
        Debug::LogError("CombineMeshes: too many vertices.");
        return;
    }

    std::vector<Vector3> outVertices, outNormals;
    std::vector<Vector2> outUV;
    std::vector<Color32> outColors;
    outVertices.reserve(vertexTotal);
    if (normals) outNormals.reserve(vertexTotal);
    if (uv) outUV.reserve(vertexTotal);
    if (colors) outColors.reserve(vertexTotal);
    std::vector<std::vector<uint32_t>> subMeshes(mergeSubMeshes ? 1 : pieces.size());
    for (size_t p = 0; p < pieces.size(); ++p) {
        Piece& piece = pieces[p];
        const Mesh& m = *piece.mesh;
        const uint32_t base = static_cast<uint32_t>(outVertices.size());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(piece.matrix)));
        for (const Vector3& v : m.vertices()) outVertices.push_back(Vector3(piece.matrix * Vector4(v, 1.0f)));
        const size_t n = m.vertices().size();
        if (normals) {
            if (m.normals().empty()) {
                outNormals.insert(outNormals.end(), n, Vector3(0, 0, -1));
            } else {
                for (const Vector3& nv : m.normals()) {
                    const Vector3 t = normalMatrix * nv;
                    const float len = glm::length(t);
                    outNormals.push_back(len > 0 ? t / len : nv);
                }
            }
        }
        if (uv) {
            if (m.uv().empty()) outUV.insert(outUV.end(), n, Vector2(0));
            else outUV.insert(outUV.end(), m.uv().begin(), m.uv().end());
        }
        if (colors) {
            if (m.colors32().empty()) outColors.insert(outColors.end(), n, Color32(255, 255, 255, 255));
            else outColors.insert(outColors.end(), m.colors32().begin(), m.colors32().end());
        }
        const bool mirrored = glm::determinant(glm::mat3(piece.matrix)) < 0;
        std::vector<uint32_t>& out = subMeshes[mergeSubMeshes ? 0 : p];
        const size_t at = out.size();
        for (uint32_t i : piece.indices) out.push_back(i + base);
        if (mirrored)
            for (size_t t = at; t + 2 < out.size(); t += 3) std::swap(out[t + 1], out[t + 2]);
    }

    Clear();
    if (outVertices.size() > 0xFFFF) SetIndexFormat(IndexFormat::UInt32);
    SetVertices(std::move(outVertices));
    SetNormals(std::move(outNormals));
    SetUVs(std::move(outUV));
    SetColors32(std::move(outColors));
    SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (size_t i = 0; i < subMeshes.size(); ++i) SetIndices(std::move(subMeshes[i]), static_cast<int>(i), false);
    RecalculateBounds();
}

} // namespace engine
