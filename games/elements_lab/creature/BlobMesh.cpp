// The creature mesh's fan topology, its rim along the Bezier loop and the two meshes in turn.
#include "games/elements_lab/creature/BlobMesh.h"

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zintra {

namespace {

// Keeps the body's vertices in arrays and copies them into one of two meshes per frame. Vertex 0
// is the centre and the rim follows it. UpdateVertices moves the rim, then NextFrameMesh uploads
// the arrays; triangles are only written by the constructor and UpdateBoneCount, so a new bone
// count has to go through the latter.
int FanVertexCount(int bones, int subDivisions) { return std::max(0, bones) * std::max(0, subDivisions) + 1; }

} // namespace

// For v = 4 the list is (0,1,2), (0,2,3), (0,3,1), (0,0,0). The zero fill already supplies the
// centre as each triangle's first corner.
std::vector<int> BlobMesh::FanTriangles(int v) {
    std::vector<int> t(size_t(std::max(0, v)) * 3, 0);
    for (int i = 0; i + 2 < v; ++i) {
        t[size_t(i) * 3 + 1] = i + 1;
        t[size_t(i) * 3 + 2] = i + 2;
    }
    if (v >= 2) {
        t[size_t(v - 2) * 3 + 1] = v - 1;
        t[size_t(v - 2) * 3 + 2] = 1;
    }
    return t;
}

BlobMesh::BlobMesh(int maxBones, int subDivisions) : bc(std::max(0, maxBones)) {
    VertexCount = FanVertexCount(maxBones, subDivisions);
    FitArrays(VertexCount);
    const std::vector<int> triangles = FanTriangles(VertexCount);
    for (auto* m : {&meshA, &meshB}) {
        *m = engine::MakeRef<engine::Mesh>();
        (*m)->MarkDynamic();
        (*m)->SetVertices(Vertices);
        (*m)->SetUVs(uvs);
        (*m)->SetNormals(normals);
        (*m)->SetTriangles(triangles, 0);
    }
}

// The arrays never shrink: after a smaller bone count the surplus vertices are still uploaded, but
// no triangle names them. The first sizing, from empty, is not logged.
void BlobMesh::FitArrays(int count) {
    const size_t was = Vertices.size();
    if (size_t(count) <= was) return;
    if (was > 0)
        engine::Debug::LogWarning("[BlobMesh] " + std::to_string(count) + " vertices do not fit the " +
                                  std::to_string(was) + " it was made for; grown");
    Vertices.resize(size_t(count), engine::Vector3(0.0f));
    uvs.resize(size_t(count), engine::Vector2(0.0f));
    normals.resize(size_t(count), engine::Vector3(0.0f));
    Vertices[0] = engine::Vector3(0.0f);
    uvs[0] = engine::Vector2(0.5f, 0.5f);
    normals[0] = engine::Vector3(0.0f, 0.0f, -1.0f);
}

void BlobMesh::UpdateBoneCount(int bones, int subDivisions) {
    VertexCount = FanVertexCount(bones, subDivisions);
    FitArrays(VertexCount);
    const std::vector<int> triangles = FanTriangles(VertexCount);
    // Both meshes need the new list, as either may be drawn next.
    for (const auto& m : {meshA, meshB}) {
        // The vertices first, so the new list never names one the mesh does not have yet.
        m->SetVertices(Vertices);
        m->SetUVs(uvs);
        m->SetNormals(normals);
        m->SetTriangles(triangles, 0);
    }
    bc = BezierCurves(std::max(0, bones));
}

// The point (3, 4) gives the direction (0.6, 0.8) and the texture coordinate (0.8, 0.9). A point
// at the centre has no direction and gets a zero normal and the texture's middle.
void BlobMesh::SetRimVertex(int k, const engine::Vector2& q) {
    const float len = glm::length(q);
    const engine::Vector2 u = len > 0.00001f ? q / len : engine::Vector2(0.0f);
    Vertices[size_t(k)] = {q.x, q.y, 0.0f};
    normals[size_t(k)] = {u.x, u.y, 0.0f};
    uvs[size_t(k)] = engine::Vector2(0.5f) + 0.5f * u;
}

// With 4 points and 2 subdivisions there are 9 vertices, so the parameter runs from 0 to 3.5 in
// steps of 0.5; 4 would be the start again. The guard also keeps the divisor above zero.
void BlobMesh::UpdateVertices(const std::vector<engine::Vector2>& path) {
    bc.SwapPath(path);
    if (VertexCount < 2 || path.empty()) return;
    const float n = static_cast<float>(path.size());
    for (int k = 1; k < VertexCount; ++k) {
        const float at = static_cast<float>(k - 1) * n / static_cast<float>(VertexCount - 1);
        engine::Vector2 q(0.0f);
        bc.Evaluate(at, q);
        SetRimVertex(k, q);
    }
}

// May grow the arrays but leaves VertexCount and the triangles alone, so points beyond VertexCount
// - 1 are stored without being drawn.
void BlobMesh::UpdateVerticesSimple(const std::vector<engine::Vector2>& path) {
    FitArrays(static_cast<int>(path.size()) + 1);
    for (size_t i = 0; i < path.size(); ++i) SetRimVertex(static_cast<int>(i) + 1, path[i]);
}

engine::Ref<engine::Mesh> BlobMesh::NextFrameMesh() {
    const bool wasActive = aActive;
    aActive = !aActive;
    const engine::Ref<engine::Mesh>& mesh = wasActive ? meshB : meshA;
    mesh->SetVertices(Vertices);
    mesh->SetUVs(uvs);
    mesh->SetNormals(normals);
    // The rim has moved, so bounds from this mesh's last turn would no longer fit it.
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace Zintra
