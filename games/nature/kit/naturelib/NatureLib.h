/* The terrain library's C interface: the height field of the one current map, the vertex data of
 * every segment's ground, border skirts, water and water skirts, the raise and dig edit, height,
 * normal, slope and ray queries, and a flat index of collision circles queried by position,
 * radius and kind bits. The game reaches it only through its binding (games/nature/kit/NatureLib.h).
 *
 * Coordinates: the map is the square 0 <= x <= size, 0 <= z <= size, y up; every 2D query takes
 * the map's x and z in that order. Vertex data is in world coordinates. Callbacks are plain
 * function pointers called on the calling thread, inside the call that causes them.
 *
 * The library checks what it is given: an unknown segment id, side or edge value writes nothing,
 * a handle of a removed entry or of a destroyed map is refused, a configuration it cannot build
 * fails _CreateMap. Array arguments must hold the counts the binding's MapInfo gives. */
#ifndef PIPKIN_NATURELIB_NATURELIB_H
#define PIPKIN_NATURELIB_NATURELIB_H

#include <stdint.h>

#if defined(__GNUC__)
#define NATURELIB_API __attribute__((visibility("default")))
#else
#define NATURELIB_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* An opaque, pointer-sized handle of a collision entry; 0 is none. */
typedef uint64_t NatureLibHandle;

typedef struct NatureLibVector3 {
    float x, y, z;
} NatureLibVector3;

typedef struct NatureLibVector2 {
    float x, y;
} NatureLibVector2;

/* The map's configuration: 18 fields of 4 bytes, no padding. */
typedef struct NatureLibMapConfig {
    int32_t segments;    /* segments along each side */
    int32_t subSegments; /* grid cells along each side of one segment */
    int32_t waterLayers; /* stacked layers of each segment's water mesh */
    float size;          /* side of the square map */
    float maxY;
    float minY;
    float edgeMinY;         /* where the border skirts end below the ground */
    float edgeTextureScale; /* texture scale along the border skirts */
    float waterLevel;
    float mountainLevel;
    float waterDepth; /* depth of the water layers below the water level */
    float randScale;
    float randOctaves;
    float randPersistence;
    float randResolution;
    float randStartFactor;
    float randMaxFactor;
    float maxDiff; /* largest height difference between neighbouring ground points */
} NatureLibMapConfig;

/* The kind bits of an entry being placed. */
typedef struct NatureLibCollisionConfig {
    int32_t mask;
} NatureLibCollisionConfig;

#ifdef __cplusplus
static_assert(sizeof(NatureLibMapConfig) == 72, "MapConfig crosses the boundary as 72 bytes");
static_assert(sizeof(NatureLibCollisionConfig) == 4, "CollisionConfig is one int");
static_assert(sizeof(NatureLibHandle) == 8, "a handle is pointer-sized");
#endif

typedef void (*EngineDebugLogCallback)(const char* message);
typedef void (*EngineDebugDrawCallback)(float x, float y, float z, float nx, float ny, float nz, float duration,
                                        int32_t color);
typedef void (*EngineUpdateCallback)(int32_t length, float gridMinY, float gridMaxY);
typedef void (*EngineVoidCallback)(void);

NATURELIB_API void SetEngineDebugLogCallback(EngineDebugLogCallback log, EngineDebugLogCallback warning,
                                             EngineDebugLogCallback error, EngineDebugDrawCallback drawLine,
                                             EngineDebugDrawCallback drawRay);
NATURELIB_API void SetCallbacks(EngineUpdateCallback update);

/* The seed of the next _CreateMap's terrain (the game draws it from its one generator, so that a
 * seeded run repeats and every visit gets a new island). */
NATURELIB_API void _SetRandomSeed(uint32_t seed);

/* Map life. _CreateMap fails while a map exists and for a configuration it cannot build. */
NATURELIB_API int32_t _CreateMap(NatureLibMapConfig* config);
NATURELIB_API int32_t _DestroyCurrentMap(void);

/* The ids of the segments the last edit changed, at most maxCount. */
NATURELIB_API void _GetSegmentRegister(int32_t* ids, int32_t maxCount);
/* The handles the last _TestAllCollisions(Masked) found, at most maxCount. */
NATURELIB_API void _GetCollisionRegister(NatureLibHandle* handles, int32_t maxCount);

NATURELIB_API void _GetGroundStatistics(float x, float z, float radius, int32_t* water, int32_t* mid,
                                        int32_t* mountain);

NATURELIB_API int32_t _TestCollision(float x, float z, float r);
NATURELIB_API int32_t _TestCollisionMasked(float x, float z, float r, int32_t mask);
NATURELIB_API int32_t _TestAllCollisions(float x, float z, float r);
NATURELIB_API int32_t _TestAllCollisionsMasked(float x, float z, float r, int32_t mask);
NATURELIB_API int32_t _RaycastMasked(float sx, float sz, float ex, float ez, float r, int32_t mask);
NATURELIB_API int32_t _RaycastMaskedIgnore(float sx, float sz, float ex, float ez, float r, int32_t mask,
                                           NatureLibHandle ignore);
NATURELIB_API int32_t _RaycastAllMasked(float sx, float sz, float ex, float ez, float r, int32_t mask);
/* Adds an entry; the result is the id of the segment holding (x, z), -1 when refused. */
NATURELIB_API int32_t _PlaceCollision(float x, float z, float r, NatureLibHandle* handle,
                                      NatureLibCollisionConfig* config);
/* Both answer 1 when the handle named a live entry, 0 otherwise. */
NATURELIB_API int32_t _MoveCollision(float x, float z, float r, NatureLibHandle handle);
NATURELIB_API int32_t _RemoveCollision(NatureLibHandle handle);

/* Mesh fills; the arrays hold the binding's MapInfo counts. Sides: 0 the z = 0 border, 1 the
 * x = 0 border, 2 the z = size border, 3 the x = size border. */
NATURELIB_API void _InitSegmentGroundMesh(int32_t segmentId, NatureLibVector3* vertices, NatureLibVector2* uv,
                                          NatureLibVector3* normals, int32_t* indices, int32_t textureSegments,
                                          float* minY, float* maxY);
NATURELIB_API void _UpdateSegmentGroundMesh(int32_t segmentId, NatureLibVector3* vertices, NatureLibVector3* normals,
                                            float* minY, float* maxY);
NATURELIB_API void _InitSegmentEdgeMesh(int32_t segmentId, NatureLibVector3* vertices, NatureLibVector2* uv,
                                        NatureLibVector3* normals, int32_t* indices, int32_t side);
NATURELIB_API void _UpdateSegmentEdgeMesh(int32_t segmentId, NatureLibVector3* vertices, NatureLibVector2* uv,
                                          int32_t side);
NATURELIB_API void _InitSegmentWaterMesh(int32_t segmentId, NatureLibVector3* vertices, NatureLibVector3* normals,
                                         int32_t* indices, int32_t edge_x, int32_t edge_z);
NATURELIB_API void _InitSegmentWaterEdgeMesh(int32_t segmentId, NatureLibVector3* vertices, NatureLibVector2* uv,
                                             NatureLibVector3* normals, int32_t* indices, int32_t side);
NATURELIB_API void _UpdateSegmentWaterEdgeMesh(int32_t segmentId, NatureLibVector3* vertices, int32_t side);

/* Raises (strength > 0) or lowers the ground within radius radiance of (x, z), then calls the
 * update callback with the changed segments before returning. */
NATURELIB_API void _ToolRaise(float x, float z, float radiance, float strength, float smoothStrength, float resistance);

NATURELIB_API float _GetDepth(float x, float z);
NATURELIB_API void _GetNormal(float x, float z, NatureLibVector3* normal);
NATURELIB_API float _GetDepthAndNormal(float x, float z, NatureLibVector3* normal);
NATURELIB_API void _GetDepthAndNormal2(float x, float z, float length, float height, float rx, float ry, float* outY,
                                       NatureLibVector3* outNormal);
NATURELIB_API void _GetDepthAndAngle(float x, float z, float length, float height, float rx, float ry, float* outY,
                                     float* outAngle);
NATURELIB_API void _GetDepthAndAngleForward(float x, float z, float distance, float ry, float* outY, float* outAngle);
NATURELIB_API NatureLibVector3 _GetPointByRay(float x, float y, float z, float nx, float ny, float nz, float precision,
                                              int32_t maxIterations);

/* Reorders the triangles of the index array in place for a vertex cache of lruCacheSize entries. */
NATURELIB_API void _Forsyth(int32_t* indices, int32_t indicesCount, int32_t verticesCount, int32_t lruCacheSize);

#ifdef __cplusplus
}
#endif

#endif
