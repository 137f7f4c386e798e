// CircularBlockerMeshGenerator: the meshes of the highlight tiles' circular reveal, in front of a
// tile's camera: a disc that blocks inside a circle and a ring that blocks outside it. The circle
// is centred on a viewport point and its radius runs from 0 (t = 0) to the distance from that point
// to the farthest screen corner (t = 1); the ring always reaches one unit beyond that corner.
// Vertices are in the camera's local space and are rewritten in place on every update.
#pragma once

#include "menu/Export.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace PipkinBundle::Menu {

class MENU_API CircularBlockerMeshGenerator {
public:
    enum class MeshGeneration { Inner = 0, Outer = 1, Both = 2 };
    static constexpr float DefaultDepth = 1.0f;

    engine::Ref<engine::Mesh> InnerMesh, OuterMesh;
    engine::Vector2 Focus{0.5f, 0.5f};
    float DistanceFromCamera = DefaultDepth;
    engine::Ref<engine::Camera> Camera;
    std::vector<int> InnerIndices;
    std::vector<engine::Vector3> InnerVertices;
    MeshGeneration MeshesToGenerate = MeshGeneration::Both;
    std::vector<int> OuterIndices;
    std::vector<engine::Vector3> OuterVertices;
    int PointCount = 90;

    CircularBlockerMeshGenerator(MeshGeneration meshes, const engine::Vector3& viewportFocus,
                                 engine::Ref<engine::Camera> camera, float t, int pointCount);
    static CircularBlockerMeshGenerator CreateInner(const engine::Vector2& focus, engine::Ref<engine::Camera> camera,
                                                    float t, int pointCount);
    static CircularBlockerMeshGenerator CreateOuter(const engine::Vector2& focus, engine::Ref<engine::Camera> camera,
                                                    float t, int pointCount);
    static CircularBlockerMeshGenerator CreateBoth(const engine::Vector2& focus, engine::Ref<engine::Camera> camera,
                                                   float t, int pointCount);

    bool IsGeneratingInnerMesh() const { return MeshesToGenerate != MeshGeneration::Outer; }
    bool IsGeneratingOuterMesh() const { return MeshesToGenerate != MeshGeneration::Inner; }
    void UpdateMeshes(float t);
    // The radius that covers the whole screen from the focus.
    float FullRadius() const;

private:
    void InitializeMeshes(float t);
    void UpdateMeshVertices(float t);
};

} // namespace PipkinBundle::Menu
