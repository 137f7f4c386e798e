// The world root's build over the terrain library, its position helpers, the segments' refresh
// after height edits and the switch between the overview and the zoom view.
#include "games/nature/world/NatureController.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/base/Statics.h"
#include "games/nature/world/CollisionRefObject.h"
#include "games/nature/world/NatureSegment.h"
#include "games/nature/world/SubFoilageController.h"
#include "games/nature/world/Terrain.h"
#include "games/nature/world/TreeController.h"
#include "games/nature/world/WorldMaterials.h"

#include "games/kit/scene/LogHandler.h"
#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/ShaderGlobals.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Feldra::Runtime::Nature {

namespace {

// A plain pointer that owns nothing. The root enabled last holds it, and a root clears it only
// while it still points to itself.
NatureController* g_WorldRoot = nullptr;

// Registered while the program's statics are set up, so the reset is in place before any root
// exists.
const bool kWorldRootReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "nature world: the world root",
                                   [] { g_WorldRoot = nullptr; });
// The map's size the ground shaders read lasts as long as the visit that set it.
const bool kWorldSizeReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                            "nature world: the shaders' world size",
                                                            [] { engine::ShaderGlobals::Remove("_WorldSize"); });

// An unassigned filter counts as not passed, so the lower settings are the fallback.
bool RootFilterPassed(const engine::Ref<GamesKit::Zuduze::DeviceLockFilter>& filter) {
    return filter && filter->Passed();
}

// Clamps v into [margin, size - margin]; a margin over half the map gives the centre.
float ClampIntoIsland(float v, float margin, float size) {
    // With a margin of 60 on a map of 100 the bounds would be 60 and 40, and std::clamp is
    // undefined when the lower bound exceeds the upper. The result here is 50.
    if (margin * 2 > size) return size * 0.5f;
    return std::clamp(v, margin, size - margin);
}

// The island as trees and undergrowth see it: the world root over its terrain.
class WorldRootVegetation final : public VegetationWorld {
public:
    // Keeps a reference only. The root owns this adapter and creates it in its own constructor,
    // when the root's members may not be used yet.
    explicit WorldRootVegetation(NatureController& root) : nc(root) {}
    float Size() const override { return nc.Size; }
    float WaterLevel() const override { return nc.WaterLevel; }
    float GetDepth(float x, float z) const override { return nc.terrain().GetDepth(x, z); }
    float GetDepthAndNormal(float x, float z, engine::Vector3& normal) const override {
        return nc.terrain().GetDepthAndNormal(x, z, normal);
    }
    bool TestCollisionMasked(engine::Vector2 p, float radius, int mask) const override {
        return nc.terrain().TestCollisionMasked(p, radius, mask);
    }
    std::vector<CollisionKey> AllCollisionsMasked(engine::Vector2 p, float radius, int mask) const override {
        return nc.terrain().AllCollisionsMasked(p, radius, mask);
    }
    CollisionKey PlaceCollision(engine::Vector2 p, float radius, int mask, int& segmentId) override {
        return nc.terrain().PlaceCollision(p, radius, mask, segmentId);
    }
    void RemoveCollision(CollisionKey key) override { nc.terrain().RemoveCollision(key); }
    // The point is first held to the map with no margin, so a position outside it gets the id of a
    // border segment.
    int SegmentIdAt(engine::Vector2 p) const override { return nc.GetSegementID(nc.PosSafe2D(p, 0)); }
    void AddTreeToSegment(int segmentId, TreeObjectInstance* tree) override { nc.AddTreeToSegment(segmentId, tree); }
    void AddSubFoilageToSegment(int segmentId, SubFoilageInstance* piece) override {
        nc.AddSubFoilageToSegment(segmentId, piece);
    }
    engine::Vector2 PosSafe2DWithScatter(engine::Vector2 p, float margin) const override {
        return nc.PosSafe2DWithScatter(p, margin);
    }

private:
    NatureController& nc;
};

} // namespace

NatureController::NatureController() : m_VegetationWorld(std::make_unique<WorldRootVegetation>(*this)) {}

NatureController::~NatureController() {
    // Covers a root destroyed without OnDisable; the comparison keeps it from clearing a newer
    // root's entry.
    if (g_WorldRoot == this) g_WorldRoot = nullptr;
}

NatureController* NatureController::Instance() { return g_WorldRoot; }

void NatureController::OnEnable() { g_WorldRoot = this; }

void NatureController::OnDisable() {
    // Another root may have been enabled in the meantime; its entry must stay.
    if (g_WorldRoot == this) g_WorldRoot = nullptr;
}

void NatureController::SetTerrain(std::shared_ptr<Terrain> terrain) { m_Terrain = std::move(terrain); }

// A set RandomRange replaces the engine's generator, so all scatter in this class can be made
// repeatable from one place.
float NatureController::Range(float a, float b) const {
    return RandomRange ? RandomRange(a, b) : engine::Random::Range(a, b);
}

// Copies the root's fields into the library's settings. Start must have chosen WaterLayers and
// checked that Size is above 0 before this, because the edge scale divides by it: a Size of 100
// gives 0.02.
bool NatureController::BuildMap() {
    MapSettings config{};
    config.segments = Segments;
    config.subSegments = SubSegments;
    config.waterLayers = WaterLayers;
    config.size = Size;
    config.maxY = MaxY;
    config.minY = MinY;
    config.edgeMinY = EdgeMinY;
    config.edgeTextureScale = 2 / Size;
    config.waterLevel = WaterLevel;
    config.mountainLevel = MountainLevel;
    config.waterDepth = WaterDepth;
    config.randScale = RandomScale;
    config.randOctaves = RandomOctaves;
    config.randPersistence = RandomPersistence;
    config.randResolution = RandomResolution;
    config.randStartFactor = RandomStartFactor;
    config.randMaxFactor = RandomMaxFactor;
    config.maxDiff = MaxDiff;
    if (m_Terrain->CreateMap(config)) return true;
    // A map can survive from an earlier visit: destroy it and try once more.
    m_Terrain->DestroyCurrentMap();
    return m_Terrain->CreateMap(config);
}

// Creates the grid row by row, so that a segment's id is column + Segments * row. GetSegementID
// computes the same number from a position; changing one order without the other would send trees
// and ground updates to the wrong segments.
void NatureController::BuildSegments() {
    const int count = Segments * Segments;
    segmentControllers.assign(static_cast<size_t>(count), nullptr);
    // One slot for each segment; OnSegmentsUpdated lets the terrain write the changed ids into it.
    segmentTempRegister.assign(static_cast<size_t>(count), 0);
    auto self = transform();
    int id = 0;
    for (int row = 0; row < Segments; ++row) {
        for (int column = 0; column < Segments; ++column, ++id) {
            engine::Ref<engine::GameObject> go =
                NatureSegmentPrefab ? engine::Object::Instantiate(NatureSegmentPrefab) : engine::GameObject::Create();
            go->transform()->SetParent(self, false);
            go->SetName("Segment_" + std::to_string(id));
            auto segment = go->GetComponent<NatureSegment>();
            // A prefab that already carries the component keeps its own WaterLimit.
            if (!segment) {
                segment = go->AddComponent<NatureSegment>();
                // A plain segment shows water while its lowest ground lies under the surface.
                segment->WaterLimit = WaterLevel;
            }
            segment->Init(id, column, row, Segments, this);
            // The list holds plain pointers for lookup by id and does not keep the segments alive.
            segmentControllers[static_cast<size_t>(id)] = segment.get();
        }
    }
}

// Builds the world in a fixed order: settings and materials, then the map, the segments, the
// update handler and the vegetation, and last the view. A failed map ends the build before any
// segment or handler exists.
void NatureController::Start() {
    size_2 = Size * 0.5f;
    // The lower bound of 1 avoids a division by zero; a Segments below 1 is refused further down.
    segments_size = Size / static_cast<float>(std::max(Segments, 1));
    // Has to come before BuildMap, which copies the number of layers into the map's settings.
    WaterLayers = RootFilterPassed(HighResWater) ? HighWaterLayers : LowWaterLayers;
    GamesKit::LogHandler::Init();
    FillDefaultMaterials(Materials);
    SetGroundLevels(Materials, WaterLevel, BeachOffset, MountainLevel, EdgeMinY);
    engine::ShaderGlobals::SetFloat("_WorldSize", Size);
    // A terrain handed in through SetTerrain before Start is kept; the library's own is made only
    // when there is none.
    if (!m_Terrain) m_Terrain = MakeNatureLibTerrain();

    // The tests run from left to right, so BuildMap is reached only with a terrain, at least one
    // segment and subsegment and a positive size. Written as !(Size > 0), the test also stops a
    // NaN.
    if (!m_Terrain || Segments < 1 || SubSegments < 1 || !(Size > 0) || !BuildMap()) {
        // Without a map no segment can be filled: build nothing and let the scene leave.
        engine::Debug::LogError("nature world: the terrain library made no map; the world is not built");
        m_HasMap = false;
        if (hooks.MapFailed) hooks.MapFailed();
        return;
    }
    m_HasMap = true;
    // The segments must exist before the vegetation is generated: a tree added for an id without a
    // segment is dropped without a message.
    BuildSegments();

    const engine::Vector3 position = transform()->position();
    // Lies at the root's own height for now; the first ground update moves it to the middle of the
    // map's heights.
    MapPlane = engine::Plane({0, 1, 0}, position);
    WaterPlane = engine::Plane({0, 1, 0}, {position.x, WaterLevel, position.z});

    // The handler captures this root, so OnDestroy has to take it out before the root goes away,
    // as a terrain is shared and may outlive it.
    m_Terrain->SetUpdateHandler(
        [this](int length, float gridMinY, float gridMaxY) { OnSegmentsUpdated(length, gridMinY, gridMaxY); });
    m_Subscribed = true;

    if (auto* undergrowth = SubFoilageController::Instance()) undergrowth->SetWorld(vegetationWorld());
    treeController = TreeController::Instance();
    if (treeController) {
        // The world goes in first, since generating needs the island's size, depths and
        // collisions.
        treeController->SetWorld(vegetationWorld());
        treeController->GenerateVegetation();
    }
    // Forced, because ViewMode already equals the mode passed in and the call would otherwise
    // return without setting the camera, quality and hooks.
    SetViewMode(ViewMode, true);
    if (hooks.WorldBuilt) hooks.WorldBuilt();
}

// Undoes only what Start achieved: the flags keep a root whose map failed from removing a handler
// or destroying a map it never made.
void NatureController::OnDestroy() {
    if (!m_Terrain) return;
    // The handler goes before the map, so that destroying the map cannot call back into a root
    // that is being taken down.
    if (m_Subscribed) m_Terrain->SetUpdateHandler({});
    m_Subscribed = false;
    if (m_HasMap) m_Terrain->DestroyCurrentMap();
    m_HasMap = false;
}

// Both borders count as inside: with a Size of 100 and a padding of 10, the values 10 and 90 pass
// and 90.5 does not. With a padding over half the map no position passes, though PosSafe still
// returns the centre.
bool NatureController::IsSafePos(engine::Vector2 pos, float padding) const {
    return padding <= pos.x && pos.x <= Size - padding && padding <= pos.y && pos.y <= Size - padding;
}

bool NatureController::IsSafePos3D(engine::Vector3 pos, float padding) const {
    return IsSafePos({pos.x, pos.z}, padding);
}

// Only x and z are held to the map; the height passes through unchanged.
engine::Vector3 NatureController::PosSafe(engine::Vector3 pos, float padding) const {
    return {ClampIntoIsland(pos.x, padding, Size), pos.y, ClampIntoIsland(pos.z, padding, Size)};
}

engine::Vector2 NatureController::PosSafe2D(engine::Vector2 pos, float padding) const {
    return {ClampIntoIsland(pos.x, padding, Size), ClampIntoIsland(pos.y, padding, Size)};
}

// Unlike PosSafe2D, which would line up points from outside along the margin, this draws a random
// place further in. Each axis is treated on its own, and a coordinate within the margins stays as
// it is.
engine::Vector2 NatureController::PosSafe2DWithScatter(engine::Vector2 pos, float padding) const {
    if (padding * 2 > Size) return {Size * 0.5f, Size * 0.5f};
    engine::Vector2 p = pos;
    // With a padding of 10, an x of 4 lands somewhere from 10 to 30.
    if (p.x < padding) p.x = padding + Range(0, 2 * padding);
    else if (p.x > Size - padding) p.x = (Size - padding) - Range(padding, 2 * padding);
    if (p.y < padding) p.y = padding + Range(0, 2 * padding);
    else if (p.y > Size - padding) p.y = (Size - padding) - Range(0, 2 * padding);
    // The push back from the border stays on the map, also for a padding near half its size.
    return PosSafe2D(p, 0);
}

// The axis on which the point lies further from the centre decides the edge, and a tie goes to z.
// On a map of 100, x = 90 and z = 30 are 40 and 20 away from the centre, so the point moves to x =
// 100 and keeps its z.
engine::Vector3 NatureController::GetClosesEdge(engine::Vector3 pos) const {
    const float c = Size * 0.5f;
    if (std::abs(pos.x - c) > std::abs(pos.z - c))
        return pos.x > c ? engine::Vector3{Size, pos.y, pos.z} : engine::Vector3{0, pos.y, pos.z};
    return pos.z > c ? engine::Vector3{pos.x, pos.y, Size} : engine::Vector3{pos.x, pos.y, 0};
}

// Points from the edge towards the inside of the map. The choice of axis and side must stay the
// same as in GetClosesEdge, or the normal would belong to another edge: x = 90, z = 30 gives (-1,
// 0, 0).
engine::Vector3 NatureController::GetClosestEdgeNormal(engine::Vector3 pos) const {
    const float c = Size * 0.5f;
    if (std::abs(pos.x - c) > std::abs(pos.z - c)) return {pos.x > c ? -1.0f : 1.0f, 0, 0};
    return {0, 0, pos.z > c ? -1.0f : 1.0f};
}

// With a Size of 100 and 4 segments a side, a cell is 25 wide: the point (30, 60) lies in column
// 1, row 2, which is id 1 + 4 * 2 = 9.
int NatureController::GetSegementID(engine::Vector2 pos) const {
    const int last = std::max(Segments, 1) - 1;
    const float side = Size / static_cast<float>(std::max(Segments, 1));
    // x or z = Size lies in the last column or row; points off the map are held to its border. The
    // cell is clamped while it is still a float: a point far off the map (or NaN) would not fit an
    // int.
    auto cell = [&](float v) {
        const float c = std::floor(v / side);
        // Written as a negation so that NaN, which fails every comparison, ends in cell 0 together
        // with the negative values.
        if (!(c >= 0)) return 0;
        return static_cast<int>(std::min(c, static_cast<float>(last)));
    };
    const int column = cell(pos.x);
    // The second component of the 2D position is the world's z.
    const int row = cell(pos.y);
    return column + Segments * row;
}

// Null for an id outside the grid and for every id before the segments are built; callers must
// test the result.
NatureSegment* NatureController::GetSegement(int id) const {
    if (id < 0 || id >= static_cast<int>(segmentControllers.size())) return nullptr;
    return segmentControllers[static_cast<size_t>(id)];
}

NatureSegment* NatureController::GetSegement(float x, float z) const { return GetSegement(GetSegementID({x, z})); }

// Returns the position of the first hit's owner at height 0. The zero vector is the answer for no
// map, no hit and a hit without a registered owner alike.
engine::Vector3 NatureController::GetPositionOfObjectInRadius(engine::Vector2 position, float radius, int mask) const {
    if (!m_Terrain || !m_HasMap) return {0, 0, 0};
    // The circle's centre is moved in by its radius, so the search stays on the map.
    const engine::Vector2 p = PosSafe2D(position, radius);
    const auto hits = m_Terrain->AllCollisionsMasked(p, radius, mask);
    if (hits.empty()) return {0, 0, 0};
    const auto* owner = CollisionRefObject::GetByPtr(hits.front());
    if (!owner) return {0, 0, 0};
    // The collision position is 2D; its y is the world's z.
    return {owner->CollisionPosition.x, 0, owner->CollisionPosition.y};
}

void NatureController::AddTreeToSegment(int segmentId, TreeObjectInstance* tree) {
    // Counts up even when no segment takes the tree, so a changed number means an attempt, not a
    // certain addition.
    ++TreeVersion;
    if (auto* segment = GetSegement(segmentId)) segment->AddTree(tree);
}

void NatureController::AddSubFoilageToSegment(int segmentId, SubFoilageInstance* obj) {
    if (auto* segment = GetSegement(segmentId)) segment->AddSubFoilage(obj);
}

void NatureController::ForceFrezzAllSegments() {
    for (auto* segment : segmentControllers) {
        if (!segment) continue;
        segment->FrezzTrees();
        segment->FefrezzSubFoilage();
    }
}

void NatureController::ForceUpdateAllSegments() {
    for (auto* segment : segmentControllers)
        if (segment) segment->UpdateGroundMesh();
}

// Runs as the terrain's update handler. The heights, the plane and GroundVersion are updated for
// each call, also when no segment is refreshed afterwards.
void NatureController::OnSegmentsUpdated(int length, float gridMinY, float gridMaxY) {
    MapMinY = gridMinY;
    MapMaxY = gridMaxY;
    ++GroundVersion;
    // Heights from -4 to 10 give a middle of -4 + 14 * 0.5 = 3.
    MapMidY = MapMinY + (MapMaxY - MapMinY) * 0.5f;
    const engine::Vector3 position = transform()->position();
    MapPlane = engine::Plane({0, 1, 0}, {position.x, MapMidY, position.z});
    if (!m_Terrain || segmentTempRegister.empty()) return;
    // Only the ids the register reports valid are read, and only ids of this grid refreshed.
    const int valid = m_Terrain->GetSegmentRegister(segmentTempRegister);
    // The smallest of the announced length, the valid count and the register's size wins: a length
    // of 5 with 3 valid ids reads 3. A negative count becomes 0.
    const int n = std::clamp(std::min(length, valid), 0, static_cast<int>(segmentTempRegister.size()));
    for (int i = 0; i < n; ++i)
        if (auto* segment = GetSegement(segmentTempRegister[static_cast<size_t>(i)])) segment->UpdateGroundMesh();
}

// Switching to the mode already shown does nothing unless forced. Each hook is optional and
// skipped when unset.
void NatureController::SetViewMode(NatureViewMode mode, bool force) {
    if (mode == ViewMode && !force) return;
    // Stored before the hooks run, so a hook that reads ViewMode sees the new mode.
    ViewMode = mode;
    // Without the hook the culling camera becomes null instead of staying on the previous view's
    // camera.
    CullingCamera = hooks.CullingCameraOf ? hooks.CullingCameraOf(mode) : nullptr;
    if (hooks.SetMainCamera) hooks.SetMainCamera(mode);
    if (mode == NatureViewMode::OverView) {
        if (hooks.ShowOverViewAnimals) hooks.ShowOverViewAnimals();
        if (hooks.DeactivateFood) hooks.DeactivateFood();
        engine::QualitySettings::SetQualityLevel(0, false);
    } else {
        if (hooks.ShowZoomViewAnimals) hooks.ShowZoomViewAnimals();
        if (hooks.ActivateFood) hooks.ActivateFood();
        // The zoom view uses level 2 when its filter passes and level 1 otherwise, the overview
        // level 0.
        engine::QualitySettings::SetQualityLevel(RootFilterPassed(HighResZoomViewQualitySettings) ? 2 : 1, true);
    }
    if (RootFilterPassed(AntialiasingFilter)) engine::QualitySettings::SetAntiAliasing(4);
    ForceFrezzAllSegments();
}

} // namespace Feldra::Runtime::Nature
