// One terrain segment of the world root's grid: its ground mesh and collider, the skirts on the
// map's border, its water, and the trees and undergrowth standing on it. It draws all of them
// itself each frame with immediate mesh draws, so that per frame it can choose between one
// combined mesh for its trees (frozen) and single trees that grow, fall or fade out of the
// camera's way. The terrain library fills every vertex (world coordinates, identity transform).
//
// Sides of the map's border: 0 the z = 0 border, 1 the x = 0 border, 2 the z = Size border, 3 the
// x = Size border.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/SubFoilageCombiner.h"
#include "games/nature/world/TreeCombiner.h"
#include "games/nature/world/VegetationWorld.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class MaterialPropertyBlock;
class MeshCollider;
} // namespace engine

namespace GamesKit::Zuduze {
class DeviceLockFilter;
}

namespace Feldra::Runtime::Nature {

class NatureController;
class SegmentWater;

class GAMES_NATURE_API NatureSegment : public engine::Component, public VegetationSegment {
public:
    // One border skirt.
    struct EdgeMesh {
        explicit EdgeMesh(int side);
        int Side = 0;
        std::vector<engine::Vector3> Vertices;
        std::vector<engine::Vector2> Uv;
        engine::Ref<engine::Mesh> DisplayMesh;
        // The border's outward normal.
        engine::Vector3 CullNormal{0, 0, 0};
        engine::Bounds CullBounds;
    };

    NatureSegment();
    ~NatureSegment() override;

    // Called by the world root right after creating the segment; x the column, y the row.
    void Init(int segmentId, int x, int y, int segments, NatureController* nc);
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Refreshes ground, skirts, water and the objects' heights after a height edit.
    void UpdateGroundMesh();

    void AddTree(TreeObjectInstance* tree);
    void RemoveTree(TreeObjectInstance* tree) override;
    void UnfrezzTrees();
    void ObjectUpdated() override { UnfrezzTrees(); }
    void FrezzTrees();
    bool TreesStillFadeing() const;
    void AddSubFoilage(SubFoilageInstance* obj);
    void RemoveSubFoilage(SubFoilageInstance* obj) override;
    void FrezzSubFoilage(SubFoilageInstance* obj) override;
    void UnfrezzSubFoilage(SubFoilageInstance* obj) override;
    void FefrezzSubFoilage();
    void RenderSubFoilage(SubFoilageInstance* obj) override;

    // Puts back the shared fade property id (the way out of the game).
    static void UnloadNatureSegment();
    static int FadePropertyId();

    int segmentId = 0;
    int TextureSegments = 16;
    engine::Ref<engine::Material> ShadowMaterial;
    engine::Ref<engine::Material> ActiveGroundMaterial;
    // The template of the segment's water, carrying a SegmentWater; null makes a plain one.
    engine::Ref<engine::GameObject> WaterPrefab;
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> UseLODOverview;
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> UseLODZoomview;
    float FrezzTreeDelayTime = 0.8f;
    std::vector<engine::Vector3> vertices, normals;
    std::vector<TreeObjectInstance*> trees;
    std::vector<SubFoilageInstance*> subFoilages;
    TreeCombiner treeCombiner;
    SubFoilageCombiner subFoilageCombiner;
    engine::Ref<engine::Mesh> groundMesh;
    engine::Bounds groundBounds;
    engine::Event<> SegementUpdate;
    bool frozenTrees = false;
    float frezzTreesTimer = 0;
    std::vector<std::shared_ptr<EdgeMesh>> edges;
    float MinY = 0, MaxY = 0;
    // The segment shows water while its lowest ground lies below this height.
    float WaterLimit = 0;
    SegmentWater* waterObject = nullptr;
    int push_x = 0, push_z = 0;
    float updateColliderTimer = 0;
    bool updateColliderDirty = false;
    float delay = 0;

    // The collider's mesh has been rebuilt this many times since Init (the debounce's count).
    int colliderRebuilds() const { return m_ColliderRebuilds; }
    engine::Ref<engine::MeshCollider> collider() const;
    // Whether the water object is active.
    bool WaterActive() const;
    // The ground material chosen for the heights now.
    void ChooseGroundMaterial();
    void CheckWater();

private:
    bool UseLOD() const;
    bool InFrustum(const engine::Bounds& b) const;
    void RemoveGoneTrees(bool refreezeWhenRemoved);
    void DrawTree(TreeObjectInstance* tree, bool lod, bool faded);
    void DrawShadow(TreeObjectInstance* tree, bool lod);
    void DrawZoomView();
    void DrawOverView();
    void UpdateObjectsDepth();

    NatureController* nc = nullptr;
    int layer = 0;
    std::vector<SubFoilageInstance*> subFoilageRenderList;
    engine::Ref<engine::MeshCollider> meshCollider;
    int m_ColliderRebuilds = 0;
};

} // namespace Feldra::Runtime::Nature
