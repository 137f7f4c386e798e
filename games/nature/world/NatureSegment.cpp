// One terrain segment: its build from the terrain library, the refresh after height edits with
// the debounced collider, and the per-frame drawing of undergrowth, trees, skirts and ground.
//
// [SECTION] build and refresh   [SECTION] trees and undergrowth   [SECTION] drawing
#include "games/nature/world/NatureSegment.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/base/Statics.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SegmentWater.h"
#include "games/nature/world/SubFoilageInstance.h"
#include "games/nature/world/Terrain.h"
#include "games/nature/world/TreeController.h"
#include "games/nature/world/TreeObjectInstance.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <array>

namespace Feldra::Runtime::Nature {

namespace {

// Shared by the segments; 0 stands for "not looked up yet". Init fills it, and DrawTree fills it
// again after a reset.
int g_FadeId = 0;

const bool kSegmentReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Assets,
                                   "nature segments: the shared fade property", [] { g_FadeId = 0; });

// The one property block of the segments' faded tree draws (its values are copied per draw).
engine::MaterialPropertyBlock& TreeMPB() {
    // Allocated once on first use and never deleted, so no static destructor touches the block at
    // exit.
    static auto* block = new engine::MaterialPropertyBlock();
    return *block;
}

// Used for the ground, skirts and combined meshes, whose vertices are already in world
// coordinates; single trees and pieces bring their own transform.
const engine::Matrix4x4 kSegmentIdentity{1.0f};

// Squared distance from a point to the box, 0 when the point is inside. For a box from 0 to 10 on
// each axis and the point (13, 5, 14), the closest point is (10, 5, 10) and the result 9 + 16 =
// 25.
float BoundsSqrDistance(const engine::Bounds& b, engine::Vector3 p) {
    const engine::Vector3 closest = glm::clamp(p, b.min(), b.max());
    const engine::Vector3 d = closest - p;
    return glm::dot(d, d);
}

// Outward normal of a skirt. The numbers match Init's: 0 is the border at z = 0, 1 at x = 0, 2 the
// far z border and 3 the far x border.
engine::Vector3 SkirtSideNormal(int side) {
    switch (side) {
    case 0: return {0, 0, -1};
    case 1: return {-1, 0, 0};
    case 2: return {0, 0, 1};
    default: return {1, 0, 0};
    }
}

// A filter that is not set counts as not passed, so the full meshes are used.
bool SegmentFilterPassed(const engine::Ref<GamesKit::Zuduze::DeviceLockFilter>& f) { return f && f->Passed(); }

engine::Ref<engine::Camera> CullingCameraOf(const CullableCamera* cull) {
    if (!cull) return nullptr;
    auto go = cull->gameObject();
    if (!go) return nullptr;
    return go->GetComponent<engine::Camera>();
}

// The cull ray meets the bounds, nearer than maxDistance when it is positive.
bool CullRayHits(const CullableCamera* cull, const engine::Bounds& b, float maxDistance) {
    if (!cull || !cull->CullRayEnable) return false;
    float d = 0;
    if (!b.IntersectRay(cull->CullRay, &d)) return false;
    // The overview passes 0 for an unlimited ray; the zoom view passes the camera's CullRayLength.
    return maxDistance <= 0 || d < maxDistance;
}

// Covers a share of the remaining gap per frame: at rate 8 and a 0.05 s frame the share is 0.4, so
// 1 falls towards 0 as 0.6, 0.36 and so on. The clamp stops a long frame from overshooting. As the
// steps keep shrinking, callers snap to the end value themselves.
float FadeToward(float value, float target, float rate) {
    return value + (target - value) * std::clamp(rate * engine::Time::deltaTime(), 0.0f, 1.0f);
}

} // namespace

NatureSegment::EdgeMesh::EdgeMesh(int side) : Side(side), CullNormal(SkirtSideNormal(side)) {}

NatureSegment::NatureSegment() = default;
NatureSegment::~NatureSegment() = default;

int NatureSegment::FadePropertyId() { return g_FadeId; }

void NatureSegment::UnloadNatureSegment() { g_FadeId = 0; }

engine::Ref<engine::MeshCollider> NatureSegment::collider() const { return meshCollider; }

// [SECTION] build and refresh

void NatureSegment::Init(int id, int x, int y, int segments, NatureController* root) {
    // Needs a root whose map exists, since the terrain is read at once. Start, Update and
    // UpdateGroundMesh do nothing while nc is null, so Init has to run before them.
    nc = root;
    auto go = gameObject();
    layer = go->layer();
    g_FadeId = engine::Shader::PropertyToID("_Fade");
    meshCollider = go->GetComponent<engine::MeshCollider>();
    if (!meshCollider) meshCollider = go->AddComponent<engine::MeshCollider>();
    segmentId = id;

    Terrain& t = nc->terrain();
    groundMesh = t.InitSegmentGroundMesh(segmentId, vertices, normals, TextureSegments, MinY, MaxY);
    if (groundMesh) groundBounds = groundMesh->bounds();
    meshCollider->SetSharedMesh(groundMesh);

    // Inner segments keep 0 and get no skirts; border segments point outwards. In a 10 x 10 grid,
    // column 0 of row 9 gets sides 1 and 2 with a push of -1 in x and 1 in z. Start hands these
    // values to the water.
    push_x = push_z = 0;
    edges.clear();
    auto addEdge = [&](int side) {
        auto edge = std::make_shared<EdgeMesh>(side);
        edge->DisplayMesh = t.InitSegmentEdgeMesh(segmentId, edge->Vertices, edge->Uv, side);
        if (edge->DisplayMesh) edge->CullBounds = edge->DisplayMesh->bounds();
        // The entry is stored even when the library returned no mesh; update and drawing skip such
        // an edge.
        edges.push_back(std::move(edge));
    };
    if (x == 0) {
        addEdge(1);
        push_x = -1;
    } else if (x == segments - 1) {
        addEdge(3);
        push_x = 1;
    }
    if (y == 0) {
        addEdge(0);
        push_z = -1;
    } else if (y == segments - 1) {
        addEdge(2);
        push_z = 1;
    }
    trees.clear();
    subFoilages.clear();
    subFoilageRenderList.clear();
    // Staggers the collider rebuilds so that neighbours edited together do not rebuild in one
    // physics step. With a 0.02 s step, segment 23 waits 3 steps, or 0.06 s, longer than segment
    // 20.
    delay = engine::Time::fixedDeltaTime() * static_cast<float>(segmentId % 10);
    m_ColliderRebuilds = 0;
    // Depends on groundBounds, so it follows the ground mesh.
    ChooseGroundMaterial();
}

void NatureSegment::Start() {
    if (!nc) return;
    engine::Ref<engine::GameObject> go =
        WaterPrefab ? engine::Object::Instantiate(WaterPrefab) : engine::GameObject::Create("Water");
    go->transform()->SetParent(transform(), false);
    auto water = go->GetComponent<SegmentWater>();
    if (!water) water = go->AddComponent<SegmentWater>();
    // The segment's side length, 100 / 10 = 10 with the default settings; the max avoids a
    // division by zero.
    water->Init(segmentId, nc->Size / static_cast<float>(std::max(nc->Segments, 1)), push_x, push_z, nc);
    waterObject = water.get();
    CheckWater();
}

// Picks one of four materials from the ground's height range. With the defaults, a lowest point up
// to 0.5 counts as beach and a highest point from 6 as mountain, so ground from 0.3 to 6.2 gets
// GroundSnowSand.
void NatureSegment::ChooseGroundMaterial() {
    if (!nc) return;
    const bool low = groundBounds.min().y <= nc->WaterLevel + nc->BeachOffset;
    const bool high = nc->MountainLevel <= groundBounds.max().y;
    const SegmentMaterials& m = nc->Materials;
    ActiveGroundMaterial = low ? (high ? m.GroundSnowSand : m.GroundSand) : (high ? m.GroundSnow : m.GroundMaterial);
}

bool NatureSegment::WaterActive() const {
    auto go = waterObject ? waterObject->gameObject() : nullptr;
    return go && go->activeSelf();
}

// Switches the water object only when its state has to change. A MinY exactly at WaterLimit leaves
// it as it is.
void NatureSegment::CheckWater() {
    auto go = waterObject ? waterObject->gameObject() : nullptr;
    if (!go) return;
    if (MinY < WaterLimit && !go->activeSelf()) go->SetActive(true);
    else if (MinY > WaterLimit && go->activeSelf()) go->SetActive(false);
}

// Rewrites the existing meshes in place after a height edit. Bounds are read back before the
// material is chosen, and the water is switched before it is updated, so water that has just
// appeared gets its new shape in the same call.
void NatureSegment::UpdateGroundMesh() {
    if (!nc || !groundMesh) return;
    Terrain& t = nc->terrain();
    t.UpdateSegmentGroundMesh(segmentId, *groundMesh, vertices, normals, MinY, MaxY);
    groundBounds = groundMesh->bounds();
    updateColliderDirty = true;
    // Each further edit restarts the wait, so a running series of edits costs one collider rebuild
    // at its end.
    updateColliderTimer = 0;
    ChooseGroundMaterial();
    CheckWater();
    if (WaterActive()) waterObject->UpdateMesh();
    for (auto& edge : edges) {
        if (!edge->DisplayMesh) continue;
        t.UpdateSegmentEdgeMesh(segmentId, *edge->DisplayMesh, edge->Vertices, edge->Uv, edge->Side);
        edge->CullBounds = edge->DisplayMesh->bounds();
    }
    UpdateObjectsDepth();
}

// Puts trees and undergrowth on the new ground; x and z stay. The combined undergrowth is rebuilt
// after its pieces have moved, and listeners are told last, when the segment is up to date.
void NatureSegment::UpdateObjectsDepth() {
    UnfrezzTrees();
    Terrain& t = nc->terrain();
    for (auto* tree : trees) {
        tree->Positions.y = t.GetDepth(tree->Positions.x, tree->Positions.z);
        tree->UpdateTransform();
    }
    // A piece may die of the new ground and leave the list while it is walked.
    const auto pieces = subFoilages;
    for (auto* piece : pieces) piece->UpdateDepth();
    FefrezzSubFoilage();
    SegementUpdate.Invoke();
}

// Rebuilds the collider once edits have paused for more than 0.2 s plus the segment's delay: for
// segment 13 with a 0.02 s step, more than 0.26 s.
void NatureSegment::FixedUpdate() {
    if (!updateColliderDirty) return;
    updateColliderTimer += engine::Time::fixedDeltaTime();
    if (updateColliderTimer <= delay + 0.2f) return;
    if (meshCollider) {
        // The mesh was edited in place, so the collider already holds this very object; passing
        // null first makes the second assignment a real change.
        meshCollider->SetSharedMesh(nullptr);
        meshCollider->SetSharedMesh(groundMesh);
    }
    ++m_ColliderRebuilds;
    updateColliderTimer = 0;
    updateColliderDirty = false;
}

// [SECTION] trees and undergrowth

void NatureSegment::AddTree(TreeObjectInstance* tree) {
    tree->Segment = this;
    trees.push_back(tree);
    treeCombiner.AddTree(tree);
    UnfrezzTrees();
}

void NatureSegment::RemoveTree(TreeObjectInstance* tree) {
    // A tree that another segment has already taken over keeps its new owner.
    if (tree->Segment == this) tree->Segment = nullptr;
    std::erase(trees, tree);
    treeCombiner.RemoveTree(tree);
    if (nc) nc->InvalidateTreeVersion();
    UnfrezzTrees();
}

// Sends the overview back to drawing trees singly and restarts the countdown to the next combine,
// so a burst of changes leads to one combine after it.
void NatureSegment::UnfrezzTrees() {
    frozenTrees = false;
    frezzTreesTimer = FrezzTreeDelayTime;
}

bool NatureSegment::UseLOD() const {
    if (!nc) return false;
    return nc->ViewMode == NatureViewMode::ZoomView ? SegmentFilterPassed(UseLODZoomview)
                                                    : SegmentFilterPassed(UseLODOverview);
}

// The detail level is fixed when the mesh is combined; a later change of view or filter shows only
// after combining again.
void NatureSegment::FrezzTrees() {
    treeCombiner.Combine(UseLOD());
    frozenTrees = true;
    frezzTreesTimer = 0;
}

// The exact comparison works because the drawing code snaps nearly solid trees to 1.
bool NatureSegment::TreesStillFadeing() const {
    return std::any_of(trees.begin(), trees.end(), [](const TreeObjectInstance* t) { return t->Fade != 1.0f; });
}

void NatureSegment::AddSubFoilage(SubFoilageInstance* obj) {
    obj->Segment = this;
    subFoilages.push_back(obj);
}

void NatureSegment::RemoveSubFoilage(SubFoilageInstance* obj) {
    if (obj->Segment == this) obj->Segment = nullptr;
    std::erase(subFoilages, obj);
    // Also drops the piece from this frame's queue, which Update would otherwise still read.
    std::erase(subFoilageRenderList, obj);
}

void NatureSegment::FrezzSubFoilage(SubFoilageInstance* obj) {
    subFoilageCombiner.AddObject(obj);
    FefrezzSubFoilage();
}

void NatureSegment::UnfrezzSubFoilage(SubFoilageInstance* obj) {
    subFoilageCombiner.RemoveObject(obj);
    FefrezzSubFoilage();
}

void NatureSegment::FefrezzSubFoilage() {
    // Without a root the undergrowth is combined as for the overview.
    subFoilageCombiner.Combine(UseLOD(), !nc || nc->ViewMode == NatureViewMode::OverView);
}

// Queues a piece for the next Update, which draws the queue and empties it; a piece that is to
// stay visible has to be queued again each frame.
void NatureSegment::RenderSubFoilage(SubFoilageInstance* obj) {
    if (!nc || !obj || !obj->MasterObject) return;
    if (nc->ViewMode == NatureViewMode::OverView && !obj->MasterObject->VisibleInOverView) return;
    if (!InFrustum(obj->CullingBounds)) return;
    subFoilageRenderList.push_back(obj);
}

// Works in two passes, because removing a tree changes the list: first each tree of a copy is
// updated, then those that returned false are removed. The zoom view asks for an immediate
// combine, as it has no countdown; the overview leaves that to its own.
void NatureSegment::RemoveGoneTrees(bool refreezeWhenRemoved) {
    std::vector<TreeObjectInstance*> gone;
    const auto current = trees;
    for (auto* tree : current)
        if (!tree->Update()) gone.push_back(tree);
    auto* tc = TreeController::Instance();
    for (auto* tree : gone) {
        if (tc) tc->RemoveTree(tree);
        else RemoveTree(tree);
    }
    if (refreezeWhenRemoved && !gone.empty()) FrezzTrees();
}

// [SECTION] drawing

bool NatureSegment::InFrustum(const engine::Bounds& b) const {
    // The culling camera keeps its planes for the frame; without one everything is seen.
    CullableCamera* cull = nc ? nc->CullingCamera : nullptr;
    if (!cull || !cull->gameObject()) return true;
    return cull->CullTestBounds(b);
}

void NatureSegment::DrawTree(TreeObjectInstance* tree, bool lod, bool faded) {
    if (!tree->MasterObject) return;
    // A model without an overview mesh falls back to its close-up mesh.
    const auto& mesh =
        lod && tree->MasterObject->SharedLODMesh ? tree->MasterObject->SharedLODMesh : tree->MasterObject->SharedMesh;
    if (!mesh) return;
    const auto& m = nc->Materials;
    if (!faded) {
        engine::Graphics::DrawMesh(mesh, tree->MeshCombineInstance.transform, m.TreeMaterial, layer);
        return;
    }
    // The id is looked up again after the exit reset put it back, should a draw come before the
    // scene goes.
    if (g_FadeId == 0) g_FadeId = engine::Shader::PropertyToID("_Fade");
    auto& block = TreeMPB();
    // The block is shared between trees, so values from the previous draw are cleared first.
    block.Clear();
    block.SetFloat(g_FadeId, tree->Fade);
    engine::Graphics::DrawMesh(mesh, tree->MeshCombineInstance.transform, m.FadeTreeMaterial, layer,
                               CullingCameraOf(nc->CullingCamera), 0, &block);
}

// Ignores fade and detail level, so a tree faded out of sight still casts its shadow. The
// segment's own material goes before the world's.
void NatureSegment::DrawShadow(TreeObjectInstance* tree, bool) {
    if (!tree->MasterObject || !tree->MasterObject->SharedShadowMesh) return;
    engine::Graphics::DrawMesh(tree->MasterObject->SharedShadowMesh, tree->MeshCombineInstance.transform,
                               ShadowMaterial ? ShadowMaterial : nc->Materials.ShadowMaterial, layer);
}

void NatureSegment::Update() {
    if (!nc || !groundMesh) return;
    const auto& m = nc->Materials;
    const bool overview = nc->ViewMode == NatureViewMode::OverView;
    // 1. Undergrowth.
    if (subFoilageCombiner.mesh && (overview || InFrustum(subFoilageCombiner.Bounds)))
        engine::Graphics::DrawMesh(subFoilageCombiner.mesh, kSegmentIdentity, m.SubFoilageMaterial, layer);
    if (!subFoilageRenderList.empty()) {
        const bool lod = UseLOD();
        for (auto* obj : subFoilageRenderList) {
            auto mesh = obj->MasterObject ? obj->MasterObject->GetMesh(lod) : nullptr;
            if (mesh) engine::Graphics::DrawMesh(mesh, obj->MeshCombineInstance.transform, m.SubFoilageMaterial, layer);
        }
        subFoilageRenderList = {};
    }
    if (overview) DrawOverView();
    else DrawZoomView();
}

// Has three ways to draw the trees: their combined shadow alone when they are out of view, the
// combined meshes when the camera is far enough and no tree is fading, and otherwise tree by tree,
// since a combined mesh cannot fade a single tree.
void NatureSegment::DrawZoomView() {
    const auto& m = nc->Materials;
    const auto& shadow = ShadowMaterial ? ShadowMaterial : m.ShadowMaterial;
    CullableCamera* cull = nc->CullingCamera;
    // Comes before the bounds are tested, as a removal rebuilds the combined mesh.
    RemoveGoneTrees(true);
    const bool lod = SegmentFilterPassed(UseLODZoomview);
    const engine::Vector3 camPos = cull && cull->gameObject() ? cull->transform()->position() : engine::Vector3{0};
    if (!trees.empty() && !InFrustum(treeCombiner.Bounds)) {
        // Trees outside the view can still throw shadows into it.
        if (treeCombiner.shadowMesh)
            engine::Graphics::DrawMesh(treeCombiner.shadowMesh, kSegmentIdentity, shadow, layer);
    } else if (BoundsSqrDistance(treeCombiner.Bounds, camPos) > 10 && !TreesStillFadeing()) {
        // The limit of 10 is a squared distance, about 3.16 units from the camera to the trees'
        // bounds.
        if (treeCombiner.mesh) engine::Graphics::DrawMesh(treeCombiner.mesh, kSegmentIdentity, m.TreeMaterial, layer);
        if (treeCombiner.shadowMesh)
            engine::Graphics::DrawMesh(treeCombiner.shadowMesh, kSegmentIdentity, shadow, layer);
    } else {
        for (auto* tree : trees) {
            if (!InFrustum(tree->CullingBounds)) {
                // Nobody sees the jump, and it lets the segment return to its combined mesh.
                tree->Fade = 1;
            } else {
                const float d = BoundsSqrDistance(tree->CullingBounds, camPos);
                const bool hit = cull && CullRayHits(cull, tree->CullingBounds, cull->CullRayLength);
                if (d >= 10 && tree->Fade >= 0.99f && !hit) {
                    tree->Fade = 1;
                    DrawTree(tree, lod, false);
                } else {
                    // The distance is squared, so trees nearer than 1.5 units (2.25 / 5 = 0.45)
                    // vanish. At 4, two units away, the target is 0.8, and from 5 on it is 1
                    // unless the cull ray hits.
                    const float t = std::min(d / 5, 1.0f);
                    const float target = (hit || t < 0.45f) ? 0.0f : t;
                    tree->Fade = FadeToward(tree->Fade, target, target < tree->Fade ? 8.0f : 10.0f);
                    // An invisible tree is not drawn at all, and above 0.98 the solid material
                    // takes over.
                    if (tree->Fade <= 0.001f) tree->Fade = 0;
                    else DrawTree(tree, lod, tree->Fade <= 0.98f);
                }
            }
            DrawShadow(tree, lod);
        }
    }
    if (!InFrustum(groundBounds)) return;
    engine::Graphics::DrawMesh(groundMesh, kSegmentIdentity, ActiveGroundMaterial, layer);
}

void NatureSegment::DrawOverView() {
    const auto& m = nc->Materials;
    const auto& shadow = ShadowMaterial ? ShadowMaterial : m.ShadowMaterial;
    CullableCamera* cull = nc->CullingCamera;
    // Combines the trees once no change has come for FrezzTreeDelayTime; until then they are drawn
    // singly.
    if (!frozenTrees) {
        frezzTreesTimer -= engine::Time::deltaTime();
        if (frezzTreesTimer <= 0) FrezzTrees();
    }
    // Without the hook, -10 lies below the -2 limit, so the fading branch stays closed.
    const float zoomTimer = nc->hooks.OverviewZoomTimer ? nc->hooks.OverviewZoomTimer() : -10.0f;
    const bool zooming = nc->hooks.OverviewZooming && nc->hooks.OverviewZooming();
    const bool lod = SegmentFilterPassed(UseLODOverview);
    // Trees still fading keep this branch going after the ray has left, so that they can finish
    // returning to solid.
    if (zoomTimer > -2 && !trees.empty() && (CullRayHits(cull, treeCombiner.Bounds, 0) || TreesStillFadeing())) {
        RemoveGoneTrees(false);
        for (auto* tree : trees) {
            const bool hit = CullRayHits(cull, tree->CullingBounds, 0);
            if (hit && zooming) {
                tree->Fade = FadeToward(tree->Fade, 0, 8);
                // The snaps here and below end a fade that would otherwise only creep towards its
                // target; TreesStillFadeing needs the exact 1.
                if (tree->Fade < 0.001f) tree->Fade = 0;
            } else {
                tree->Fade = FadeToward(tree->Fade, 1, 8);
                if (tree->Fade > 0.999f) tree->Fade = 1;
            }
            DrawTree(tree, lod, true);
            DrawShadow(tree, lod);
        }
    } else if (frozenTrees && treeCombiner.mesh) {
        if (InFrustum(treeCombiner.Bounds))
            engine::Graphics::DrawMesh(treeCombiner.mesh, kSegmentIdentity, m.TreeMaterial, layer);
        // The shadow is drawn even when the trees themselves are out of view.
        if (treeCombiner.shadowMesh)
            engine::Graphics::DrawMesh(treeCombiner.shadowMesh, kSegmentIdentity, shadow, layer);
    } else if (!frozenTrees && !trees.empty()) {
        // Reached while the combined mesh is out of date: the trees are drawn solid, one by one,
        // so additions and moves show at once.
        RemoveGoneTrees(false);
        for (auto* tree : trees) {
            DrawTree(tree, lod, false);
            DrawShadow(tree, lod);
        }
    }
    // Skirts facing the camera (seen from above without a culling camera).
    const bool culls = cull && cull->gameObject();
    for (auto& edge : edges) {
        if (!edge->DisplayMesh) continue;
        const bool facing = culls ? cull->CullTestPlane(edge->CullNormal) : edge->CullNormal.y > 0;
        if (facing && InFrustum(edge->CullBounds))
            engine::Graphics::DrawMesh(edge->DisplayMesh, kSegmentIdentity, m.EdgeMaterial, layer);
    }
    // Unlike the zoom view, the overview draws the ground without a frustum test.
    engine::Graphics::DrawMesh(groundMesh, kSegmentIdentity, ActiveGroundMaterial, layer);
}

} // namespace Feldra::Runtime::Nature
