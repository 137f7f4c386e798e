/*
 * Builds a triangle fan for the disc and a band of quads for the ring, both around one focus
 * point. Construction sizes the vertex arrays and fixes the triangle lists once; later updates
 * only move vertices, so the indices stay valid as long as PointCount and the array sizes don't
 * change. Construction and UpdateMeshes share UpdateMeshVertices, which turns t into a radius
 * through FullRadius. Without a camera it returns early and leaves the vertices as they were.
 */
#include "menu/view/CircularBlockerMeshGenerator.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace PipkinBundle::Menu {

using engine::Vector3;

// The z of viewportFocus is the distance from the camera. Fewer than 3 points can't enclose an
// area, so pointCount is raised to 3.
CircularBlockerMeshGenerator::CircularBlockerMeshGenerator(MeshGeneration meshes, const Vector3& viewportFocus,
                                                           engine::Ref<engine::Camera> camera, float t, int pointCount)
    : Focus(viewportFocus.x, viewportFocus.y), DistanceFromCamera(viewportFocus.z), Camera(std::move(camera)),
      MeshesToGenerate(meshes), PointCount(std::max(3, pointCount)) {
    InitializeMeshes(t);
}

CircularBlockerMeshGenerator CircularBlockerMeshGenerator::CreateInner(const engine::Vector2& f,
                                                                       engine::Ref<engine::Camera> c, float t, int n) {
    return {MeshGeneration::Inner, {f.x, f.y, DefaultDepth}, std::move(c), t, n};
}
CircularBlockerMeshGenerator CircularBlockerMeshGenerator::CreateOuter(const engine::Vector2& f,
                                                                       engine::Ref<engine::Camera> c, float t, int n) {
    return {MeshGeneration::Outer, {f.x, f.y, DefaultDepth}, std::move(c), t, n};
}
CircularBlockerMeshGenerator CircularBlockerMeshGenerator::CreateBoth(const engine::Vector2& f,
                                                                      engine::Ref<engine::Camera> c, float t, int n) {
    return {MeshGeneration::Both, {f.x, f.y, DefaultDepth}, std::move(c), t, n};
}

void CircularBlockerMeshGenerator::InitializeMeshes(float t) {
    const int p = PointCount;
    if (IsGeneratingInnerMesh()) {
        InnerMesh = engine::MakeRef<engine::Mesh>();
        InnerMesh->SetName("InnerMesh (CircularBlockerMeshGenerator)");
        InnerMesh->MarkDynamic();
        InnerVertices.assign(p + 1, Vector3(0));
        InnerIndices.clear();
        // Vertex 0 is the centre and the rim starts at 1. With p = 4 the triangles are (0,1,2),
        // (0,2,3), (0,3,4) and (0,4,1); the modulo closes the fan.
        for (int i = 0; i < p; ++i) InnerIndices.insert(InnerIndices.end(), {0, i + 1, ((i + 1) % p) + 1});
    }
    if (IsGeneratingOuterMesh()) {
        OuterMesh = engine::MakeRef<engine::Mesh>();
        OuterMesh->SetName("OuterMesh (CircularBlockerMeshGenerator)");
        OuterMesh->MarkDynamic();
        OuterVertices.assign(2 * p, Vector3(0));
        OuterIndices.clear();
        for (int j = 0; j < p; ++j) {
            const int k = (j + 1) % p;
            // Indices 0 to p-1 are the inner rim, p to 2p-1 the outer. With p = 4 and j = 3, k
            // wraps to 0 and the quad is (3,0,7) and (7,0,4).
            OuterIndices.insert(OuterIndices.end(), {j, k, j + p, j + p, k, k + p});
        }
    }
    // Vertices go in before the triangles that index them.
    UpdateMeshVertices(t);
    if (InnerMesh) InnerMesh->SetTriangles(InnerIndices);
    if (OuterMesh) OuterMesh->SetTriangles(OuterIndices);
}

float CircularBlockerMeshGenerator::FullRadius() const {
    if (!Camera) return 0;
    const float d = DistanceFromCamera;
    const Vector3 f = Camera->ViewportToWorldPoint({Focus.x, Focus.y, d});
    const Vector3 bl = Camera->ViewportToWorldPoint({0, 0, d});
    const Vector3 tr = Camera->ViewportToWorldPoint({1, 1, d});
    // Takes the farther side on each axis. In a view 8 wide and 6 high, a centred focus gives 4
    // and 3, so radius 5; a corner focus gives 8 and 6, so 10.
    const float dx = std::max(std::abs(tr.x - f.x), std::abs(f.x - bl.x));
    const float dy = std::max(std::abs(tr.y - f.y), std::abs(f.y - bl.y));
    return std::sqrt(dx * dx + dy * dy);
}

void CircularBlockerMeshGenerator::UpdateMeshVertices(float t) {
    if (!Camera) return;
    const Vector3 f = Camera->ViewportToWorldPoint({Focus.x, Focus.y, DistanceFromCamera});
    const Vector3 local = Camera->transform()->InverseTransformPoint(f);
    const float a = local.x, b = local.y;
    const float big = FullRadius();
    // Clamping keeps the circle within its range: with big = 5, t = 0.25 gives 1.25 and t = 1.5
    // still gives 5.
    const float r = std::clamp(t, 0.0f, 1.0f) * big;
    const int p = PointCount;
    for (int i = 0; i < p; ++i) {
        const float angle = 2.0f * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(p);
        const float c = std::cos(angle), s = std::sin(angle);
        if (IsGeneratingInnerMesh()) InnerVertices[i + 1] = {a + r * c, b + r * s, 0};
        if (IsGeneratingOuterMesh()) {
            OuterVertices[i] = {a + r * c, b + r * s, 0};
            // The outer rim ignores t, so even at t = 1 the ring keeps a width of 1 and never
            // collapses.
            OuterVertices[p + i] = {a + (big + 1) * c, b + (big + 1) * s, 0};
        }
    }
    if (IsGeneratingInnerMesh()) {
        InnerVertices[0] = {a, b, 0};
        InnerMesh->SetVertices(InnerVertices);
    }
    if (IsGeneratingOuterMesh()) OuterMesh->SetVertices(OuterVertices);
}

void CircularBlockerMeshGenerator::UpdateMeshes(float t) {
    UpdateMeshVertices(t);
    // The vertices have moved, so the old bounds no longer fit. A mesh that wasn't requested is
    // null and skipped.
    if (InnerMesh) InnerMesh->RecalculateBounds();
    if (OuterMesh) OuterMesh->RecalculateBounds();
}

} // namespace PipkinBundle::Menu
