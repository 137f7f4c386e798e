// The game's one door to the terrain library (kit/naturelib/NatureLib.h): the records that cross
// the boundary, the description of the current map (MapInfo) with the array counts of its
// segments' meshes, the segments-updated event, the shared collision register, and the mesh fill
// operations that size the arrays, let the library fill them in place and hand them to engine
// meshes. The library calls back synchronously on the calling thread (the update callback inside
// ToolRaise). Mesh fills refuse to run without a current map or with kept arrays of the wrong size.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "games/nature/kit/naturelib/NatureLib.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class Mesh;
}

namespace Feldra {

class GAMES_NATURE_API NatureLib {
public:
    using Handle = NatureLibHandle;
    using MapConfig = NatureLibMapConfig;
    using CollisionConfig = NatureLibCollisionConfig;

    // The current map as the binding describes it, built from the configuration after a
    // successful CreateMap. The counts are the sizes of the arrays the library fills.
    struct MapInfo {
        float Size = 0;
        int Segments = 0;
        int SubSegments = 0;
        float SegmentsSize = 0; // segments per world unit; nothing reads it
        int SegmentVertexCount = 0;
        int SegmentIndicesCount = 0;
        int SegmentWaterVertexCount = 0;
        int SegmentWaterIndicesCount = 0;
        int SegmentEdgeVertexCount = 0;
        int SegmentEdgeIndicesCount = 0;

        static MapInfo FromConfig(const MapConfig& config);
    };

    static constexpr const char* pluginName = "NatureLib";
    static constexpr int CollisionRegisterSize = 1024;

    static std::optional<MapInfo> CurrentMapInfo;
    // (length, gridMinY, gridMaxY): length segments have new heights; the ids are read with
    // GetSegmentRegister inside the handler.
    static engine::Event<int, float, float> OnSegmentsUpdated;
    // Filled by GetCollisionRegister(); valid until the next fill.
    static std::array<Handle, CollisionRegisterSize> CollisionRegister;

    // Map life.
    static bool CreateMap(MapConfig& config);
    static bool DestroyCurrentMap();
    // Clears the map description and every OnSegmentsUpdated subscriber; the installed callbacks
    // and the register stay.
    static void UnloadNatureLib();

    // Writes at most register.size() ids and returns how many are valid (never more than the
    // last update's length): a handler reads only those.
    static int GetSegmentRegister(std::vector<int>& segmentRegister);
    static void GetCollisionRegister();
    static void GetCollisionRegister(std::vector<Handle>& collisionRegister);

    static void GetGroundStatistics(engine::Vector2 position, float radius, int& water, int& mid, int& mountain);
    static bool TestCollision(engine::Vector2 v, float r);
    static bool TestCollision(float x, float y, float r);
    static bool TestCollisionMasked(engine::Vector2 v, float r, int mask);
    static int TestAllCollisions(engine::Vector2 v, float r);
    static int TestAllCollisionsMasked(engine::Vector2 v, float r, int mask);
    static bool RaycastMaskedIgnore(engine::Vector2 start, engine::Vector2 end, float r, int mask, Handle ignore);
    // The id of the segment holding v; -1 (and handle 0) when there is no map.
    static int PlaceCollision(engine::Vector2 v, float r, Handle& handle, CollisionConfig& config);
    static int MoveCollision(engine::Vector2 v, float r, Handle handle);
    static void RemoveCollision(Handle handle);

    static float GetDepth(engine::Vector2 pos);
    static float GetDepth(float x, float y);
    static engine::Vector3 GetNormal(float x, float z);
    static float GetDepthAndNormal(float x, float z, engine::Vector3& normal);
    static void GetDepthAndAngle(float x, float z, float length, float height, float rx, float ry, float& outY,
                                 float& outAngle);
    static void GetDepthAndAngleForward(float x, float z, float distance, float ry, float& outY, float& outAngle);
    static void ToolRaise(engine::Vector2 position, float radiance, float strength, float smoothStrength,
                          float resistance);
    static engine::Vector3 GetPointByRay(const engine::Ray& ray, float precision, int maxIterations);

    static int GetSegmentVertexCount();

    // Mesh fills. An Init returns none without a current map or for an id or side the map does
    // not have; an Update returns false then, or when the kept arrays do not have the map's
    // counts, and leaves the mesh as it was.
    static engine::Ref<engine::Mesh> InitSegmentGroundMesh(int segmentId, std::vector<engine::Vector3>& vertices,
                                                           std::vector<engine::Vector3>& normals, int textureSegments,
                                                           float& minY, float& maxY);
    static bool UpdateSegmentGroundMesh(int segmentId, engine::Mesh& mesh, std::vector<engine::Vector3>& vertices,
                                        std::vector<engine::Vector3>& normals, float& minY, float& maxY);
    static engine::Ref<engine::Mesh> InitSegmentEdgeMesh(int segmentId, std::vector<engine::Vector3>& vertices,
                                                         std::vector<engine::Vector2>& uv, int side);
    static bool UpdateSegmentEdgeMesh(int segmentId, engine::Mesh& mesh, std::vector<engine::Vector3>& vertices,
                                      std::vector<engine::Vector2>& uv, int side);
    static engine::Ref<engine::Mesh> InitSegmentWaterMesh(int segmentId, int edge_x, int edge_z);
    static engine::Ref<engine::Mesh> InitSegmentWaterEdgeMesh(int segmentId, std::vector<engine::Vector3>& vertices,
                                                              int side);
    static bool UpdateSegmentWaterEdgeMesh(int segmentId, engine::Mesh& mesh, std::vector<engine::Vector3>& vertices,
                                           int side);
    // Reorders sub-mesh 0's triangles for a vertex cache of lruCacheSize entries.
    static void Forsyth(engine::Mesh& mesh, int lruCacheSize);

    static engine::Color GetDebugColor(int i);

    // The binding's handler of the library's update callback: forwards to OnSegmentsUpdated.
    static void OnSegmentsUpdatedCallback(int length, float gridMinY, float gridMaxY);

private:
    static int s_LastUpdateLength;
};

} // namespace Feldra
