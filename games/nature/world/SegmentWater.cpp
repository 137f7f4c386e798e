// A segment's water: the layered surface from the terrain library on the water's own renderer,
// and the skirts on the map's border drawn toward the cameras that face them.
#include "games/nature/world/SegmentWater.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/Terrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Feldra::Runtime::Nature {

namespace {

int WaterSkirtSide(bool alongX, int edge) {
    if (alongX) return edge < 0 ? 1 : 3;
    return edge < 0 ? 0 : 2;
}

} // namespace

void SegmentWater::Init(int id, float, int edgeX, int edgeZ, NatureController* root) {
    nc = root;
    segmentId = id;
    if (!nc) return;
    Terrain& t = nc->terrain();
    auto go = gameObject();
    auto filter = go->GetComponent<engine::MeshFilter>();
    if (!filter) filter = go->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(t.InitSegmentWaterMesh(segmentId, edgeX, edgeZ));
    auto renderer = go->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = go->AddComponent<engine::MeshRenderer>();
    if (!renderer->sharedMaterial()) renderer->SetSharedMaterial(nc->Materials.WaterMaterial);
    if (!EdgeMaterial) EdgeMaterial = nc->Materials.WaterEdgeMaterial;
    auto makeEdge = [&](bool alongX, int edge) {
        auto e = std::make_shared<WaterEdge>();
        e->Side = WaterSkirtSide(alongX, edge);
        e->Normal =
            alongX ? engine::Vector3{static_cast<float>(edge), 0, 0} : engine::Vector3{0, 0, static_cast<float>(edge)};
        e->segemntId = segmentId;
        e->EdgeMesh = t.InitSegmentWaterEdgeMesh(segmentId, e->vertices, e->Side);
        return e;
    };
    if (edgeX != 0) xEdge = makeEdge(true, edgeX);
    if (edgeZ != 0) zEdge = makeEdge(false, edgeZ);
}

void SegmentWater::UpdateMesh() {
    if (!nc) return;
    for (auto* edge : {xEdge.get(), zEdge.get()})
        if (edge && edge->EdgeMesh)
            nc->terrain().UpdateSegmentWaterEdgeMesh(segmentId, *edge->EdgeMesh, edge->vertices, edge->Side);
}

void SegmentWater::Update() {
    if (!nc) return;
    // A skirt is drawn when the culling camera looks against its outward normal (from above
    // without a culling camera).
    CullableCamera* cull = nc->CullingCamera;
    const bool culls = cull && cull->gameObject();
    const int layer = gameObject()->layer();
    for (auto* edge : {xEdge.get(), zEdge.get()}) {
        if (!edge || !edge->EdgeMesh) continue;
        if (culls ? cull->CullTestPlane(edge->Normal) : edge->Normal.y > 0)
            engine::Graphics::DrawMesh(edge->EdgeMesh, engine::Matrix4x4{1.0f}, EdgeMaterial, layer);
    }
}

} // namespace Feldra::Runtime::Nature
