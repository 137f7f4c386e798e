// The world root: turns its settings into the terrain library's map, builds the square grid of
// segments over it, grows the first vegetation and enters its view. Afterwards it answers for the
// map's size and levels, safe positions inside the map, the segment of a point and the versions
// that tell when ground or trees changed; it switches between the overview and the zoom view and
// refreshes the segments the library reports as changed.
//
// The map is the square 0 <= x, z <= Size, y up, of Segments x Segments segments; ids run row by
// row: id = column + Segments * row, the column along x and the row along z.
//
// What lies above the world floor (the camera controller) is reached through Hooks the scene
// fills; an empty hook is skipped. The terrain library is reached through a Terrain, the game's
// binding unless a test hands in its own.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/world/VegetationWorld.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace GamesKit::Zuduze {
class DeviceLockFilter;
}

namespace Feldra::Runtime::Nature {

class CullableCamera;
class NatureSegment;
class Terrain;
class TreeController;

// The game's view modes (base/NatureEnums.h).
using Feldra::NatureViewMode;

// The materials the segments draw with; the texture controller fills them, and what it leaves
// empty gets the world's own ground and water materials.
struct GAMES_NATURE_API SegmentMaterials {
    engine::Ref<engine::Material> GroundMaterial, GroundSnow, GroundSand, GroundSnowSand;
    engine::Ref<engine::Material> EdgeMaterial, WaterMaterial, WaterEdgeMaterial;
    engine::Ref<engine::Material> TreeMaterial, FadeTreeMaterial, ShadowMaterial, SubFoilageMaterial;
};

class GAMES_NATURE_API NatureController : public engine::Component {
public:
    struct Hooks {
        // CameraController.SetMainCamera with the camera of the view.
        std::function<void(NatureViewMode)> SetMainCamera;
        // The culling component of the view's camera (the camera controller's overview or zoom
        // view camera); null while that camera does not exist.
        std::function<CullableCamera*(NatureViewMode)> CullingCameraOf;
        // The overview camera's ZoomTimer and Zooming; without them no zoom is under way.
        std::function<float()> OverviewZoomTimer;
        std::function<bool()> OverviewZooming;
        // The map could not be made, even after destroying a leftover one and trying again: no
        // segment was built and the visit cannot go on (the scene leaves for the shell).
        std::function<void()> MapFailed;
        // The world is complete (the end of Start): the first vegetation grown, the view entered.
        std::function<void()> WorldBuilt;
        // The view switch's parts a floor higher: the animal registry shows every animal's
        // overview or close-up version, the food registry hides its food in the overview and shows
        // it in the zoom view.
        std::function<void()> ShowOverViewAnimals;
        std::function<void()> ShowZoomViewAnimals;
        std::function<void()> DeactivateFood;
        std::function<void()> ActivateFood;
    };

    NatureController();
    ~NatureController() override;

    // The enabled world root, or null.
    static NatureController* Instance();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // Settings (defaults as authored for the island; the scene may change them before Start).
    float Size = 100;
    int Segments = 10;
    int SubSegments = 2;
    float MaxY = 9999;
    float MinY = -9999;
    float MaxDiff = 4;
    float EdgeMinY = -10;
    float WaterLevel = 0;
    float MountainLevel = 6;
    float RandomScale = 0.01f;
    float RandomOctaves = 1;
    float RandomPersistence = 1;
    float RandomResolution = 1.5f;
    float RandomStartFactor = 2;
    float RandomMaxFactor = 5;
    // The template of one segment: a scene object carrying a NatureSegment (and its water
    // template); null builds plain segments.
    engine::Ref<engine::GameObject> NatureSegmentPrefab;
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> HighResWater;
    int HighWaterLayers = 4;
    int LowWaterLayers = 2;
    int WaterLayers = 0;
    float WaterDepth = 1.2f;
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> HighResZoomViewQualitySettings;
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> AntialiasingFilter;
    float BeachOffset = 0.5f;
    NatureViewMode ViewMode = NatureViewMode::OverView;
    CullableCamera* CullingCamera = nullptr;
    engine::Plane MapPlane{};
    engine::Plane WaterPlane{};
    float MapMinY = 0, MapMaxY = 0, MapMidY = 0;
    int GroundVersion = 0;
    int TreeVersion = 0;
    SegmentMaterials Materials;
    Hooks hooks;

    // The terrain library to build over; the game's binding when none is set before Start.
    void SetTerrain(std::shared_ptr<Terrain> terrain);
    Terrain& terrain() const { return *m_Terrain; }
    // Whether Start made a map (false before Start and after a failed build).
    bool HasMap() const { return m_HasMap; }

    // Positions, in map coordinates (a vector2 holds x and z). A padding over half the map
    // clamps to the centre.
    bool IsSafePos(engine::Vector2 pos, float padding) const;
    bool IsSafePos3D(engine::Vector3 pos, float padding) const;
    engine::Vector3 PosSafe(engine::Vector3 pos, float padding) const;
    engine::Vector2 PosSafe2D(engine::Vector2 pos, float padding) const;
    engine::Vector2 PosSafe2DWithScatter(engine::Vector2 pos, float padding) const;
    engine::Vector3 GetClosesEdge(engine::Vector3 pos) const;
    engine::Vector3 GetClosestEdgeNormal(engine::Vector3 pos) const;
    // The segment holding a point inside the map (x or z = Size lies in the last column or row).
    int GetSegementID(engine::Vector2 pos) const;
    NatureSegment* GetSegement(int id) const;
    NatureSegment* GetSegement(float x, float z) const;
    const std::vector<NatureSegment*>& segments() const { return segmentControllers; }
    engine::Vector3 GetPositionOfObjectInRadius(engine::Vector2 position, float radius, int mask) const;

    // Segment bookkeeping.
    void AddTreeToSegment(int segmentId, TreeObjectInstance* tree);
    void InvalidateTreeVersion() { ++TreeVersion; }
    void AddSubFoilageToSegment(int segmentId, SubFoilageInstance* obj);
    void ForceFrezzAllSegments();
    void ForceUpdateAllSegments();
    // The terrain library's segments-updated event.
    void OnSegmentsUpdated(int length, float gridMinY, float gridMaxY);

    // Switches the world between the overview and the zoom view; the same mode again does
    // nothing unless forced.
    void SetViewMode(NatureViewMode mode, bool force);

    // The island as trees and undergrowth see it (this root over the terrain library).
    VegetationWorld* vegetationWorld() const { return m_VegetationWorld.get(); }

    // Draws of the one random generator the game seeds (scatter from the border); engine::Random
    // when empty.
    std::function<float(float, float)> RandomRange;

private:
    bool BuildMap();
    void BuildSegments();
    float Range(float a, float b) const;

    std::shared_ptr<Terrain> m_Terrain;
    std::unique_ptr<VegetationWorld> m_VegetationWorld;
    bool m_HasMap = false;
    bool m_Subscribed = false;
    std::vector<NatureSegment*> segmentControllers;
    std::vector<int> segmentTempRegister;
    TreeController* treeController = nullptr;
    float size_2 = 50;
    float segments_size = 10;
};

} // namespace Feldra::Runtime::Nature
