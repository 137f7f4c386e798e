// What the world root and its segments ask of the terrain library: the map's life, the segments'
// mesh fills, the changed-segments register, heights and the collision index. The game's binding
// answers it (NatureLibTerrain); a test may hand the world root a terrain of its own.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/VegetationWorld.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <memory>
#include <vector>

namespace Feldra::Runtime::Nature {

// The map the world root asks for: the library's own configuration record.
using MapSettings = NatureLib::MapConfig;

class GAMES_NATURE_API Terrain {
public:
    using UpdateHandler = std::function<void(int length, float gridMinY, float gridMaxY)>;

    virtual ~Terrain() = default;

    // False when the library cannot make the map (in particular while one exists).
    virtual bool CreateMap(const MapSettings& settings) = 0;
    virtual bool DestroyCurrentMap() = 0;
    // The one subscriber of the segments-updated event (empty: none); called inside the edit.
    virtual void SetUpdateHandler(UpdateHandler handler) = 0;
    // Writes the ids of the segments the last update changed (at most the register's length) and
    // returns how many of them are valid.
    virtual int GetSegmentRegister(std::vector<int>& segmentRegister) = 0;

    // Mesh fills of one segment; the arrays named are kept by the caller for the refreshes.
    virtual engine::Ref<engine::Mesh> InitSegmentGroundMesh(int segmentId, std::vector<engine::Vector3>& vertices,
                                                            std::vector<engine::Vector3>& normals, int textureSegments,
                                                            float& minY, float& maxY) = 0;
    virtual void UpdateSegmentGroundMesh(int segmentId, engine::Mesh& mesh, std::vector<engine::Vector3>& vertices,
                                         std::vector<engine::Vector3>& normals, float& minY, float& maxY) = 0;
    virtual engine::Ref<engine::Mesh> InitSegmentEdgeMesh(int segmentId, std::vector<engine::Vector3>& vertices,
                                                          std::vector<engine::Vector2>& uv, int side) = 0;
    virtual void UpdateSegmentEdgeMesh(int segmentId, engine::Mesh& mesh, std::vector<engine::Vector3>& vertices,
                                       std::vector<engine::Vector2>& uv, int side) = 0;
    virtual engine::Ref<engine::Mesh> InitSegmentWaterMesh(int segmentId, int edgeX, int edgeZ) = 0;
    virtual engine::Ref<engine::Mesh> InitSegmentWaterEdgeMesh(int segmentId, std::vector<engine::Vector3>& vertices,
                                                               int side) = 0;
    virtual void UpdateSegmentWaterEdgeMesh(int segmentId, engine::Mesh& mesh, std::vector<engine::Vector3>& vertices,
                                            int side) = 0;

    // Heights and the collision index.
    virtual float GetDepth(float x, float z) = 0;
    virtual float GetDepthAndNormal(float x, float z, engine::Vector3& normal) = 0;
    virtual bool TestCollisionMasked(engine::Vector2 p, float radius, int mask) = 0;
    virtual std::vector<CollisionKey> AllCollisionsMasked(engine::Vector2 p, float radius, int mask) = 0;
    virtual CollisionKey PlaceCollision(engine::Vector2 p, float radius, int mask, int& segmentId) = 0;
    virtual void RemoveCollision(CollisionKey key) = 0;
    // Counts the ground cells under a circle as water, flat land and mountain (the habitat
    // spheres' shares); a terrain without cells counts none.
    virtual void GetGroundStatistics(engine::Vector2 position, float radius, int& water, int& mid, int& mountain) {
        water = mid = mountain = 0;
    }
};

// The game's terrain library through its binding.
GAMES_NATURE_API std::shared_ptr<Terrain> MakeNatureLibTerrain();

} // namespace Feldra::Runtime::Nature
