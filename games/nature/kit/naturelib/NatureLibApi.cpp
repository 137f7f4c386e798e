// The terrain library's C entry points (NatureLib.h): the one current map, its collision index,
// the installed callbacks and the registers of the last edit and the last query. Every argument
// is checked here before it reaches the map: no map, an unknown segment id, side or edge value,
// a null pointer or a value that is not finite makes a call write nothing and answer 0 (or -1
// for a placing); stale handles are refused by the index.
#include "games/nature/kit/naturelib/NatureLib.h"

#include "games/nature/kit/naturelib/internal/CollisionIndex.h"
#include "games/nature/kit/naturelib/internal/Terrain.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using naturelib::CollisionIndex;
using naturelib::Terrain;

// The map and its collision index are made together in _CreateMap and dropped together in
// _DestroyCurrentMap, so a test of either pointer stands for both: _PlaceCollision tests map and
// then uses collisions.
struct LibState {
    EngineDebugLogCallback log = nullptr;
    EngineDebugLogCallback warning = nullptr;
    EngineDebugLogCallback error = nullptr;
    EngineDebugDrawCallback drawLine = nullptr;
    EngineDebugDrawCallback drawRay = nullptr;
    EngineUpdateCallback update = nullptr;
    // Used by _CreateMap until _SetRandomSeed replaces it.
    uint32_t seed = 0x5EED1234u;
    std::unique_ptr<Terrain> map;
    std::unique_ptr<CollisionIndex> collisions;
    // Filled by Raise; its size is the length handed to the update callback, and the ids stay
    // readable until the next edit or until the map is destroyed.
    std::vector<int32_t> segmentRegister;
    // Only TestAll fills this. The yes-or-no queries and the sweeps leave it alone, so the handles
    // of the last full query outlive them.
    std::vector<NatureLibHandle> collisionRegister;
    bool updating = false; // inside the update callback
};

// A function-local static is built on first use, so an entry point may be called during another
// static's initialisation. Its fields have no lock.
LibState& Lib() {
    static LibState state;
    return state;
}

// Without an installed warning callback the message is dropped, and the caller learns of the
// refusal only from the return value, if there is one.
void Warn(const char* message) {
    if (Lib().warning) Lib().warning(message);
}

bool Finite(float a) { return std::isfinite(a); }
// Peels off one argument per call until the single-float overload ends the recursion. The callers
// need it beside their range tests because a NaN radius would pass a test such as r < 0.
template <class... F>
bool Finite(float a, F... rest) {
    return std::isfinite(a) && Finite(rest...);
}

// Null stands for both no map and an id out of range: with a segmentCount() of 16, ids 0 to 15
// pass and 16 does not. Every mesh fill starts here.
Terrain* MapFor(int32_t segmentId) {
    Terrain* map = Lib().map.get();
    if (!map || segmentId < 0 || segmentId >= map->segmentCount()) return nullptr;
    return map;
}

// The entries matching a circle query: radius and position finite, radius not negative.
bool QueryArgs(float x, float z, float r) { return Lib().collisions && Finite(x, z, r) && r >= 0; }

// The register is emptied before the arguments are checked, so a refused query leaves no handles
// of an earlier one behind its answer of 0.
int32_t TestAll(float x, float z, float r, int32_t mask) {
    Lib().collisionRegister.clear();
    if (!QueryArgs(x, z, r)) return 0;
    Lib().collisions->Query(x, z, r, mask, false, Lib().collisionRegister);
    return static_cast<int32_t>(Lib().collisionRegister.size());
}

// Collects into its own vector, not the shared register, so a caller can test single circles while
// still working through the handles of its last TestAll.
int32_t TestAny(float x, float z, float r, int32_t mask) {
    if (!QueryArgs(x, z, r)) return 0;
    static std::vector<NatureLibHandle> found;
    Lib().collisions->Query(x, z, r, mask, true, found);
    return found.empty() ? 0 : 1;
}

// An ignore of 0 names no entry, since 0 is never a live handle. Callers passing first as true
// reduce the result to 0 or 1; _RaycastAllMasked returns it as it is.
int32_t Sweep(float sx, float sz, float ex, float ez, float r, int32_t mask, NatureLibHandle ignore, bool first) {
    if (!Lib().collisions || !Finite(sx, sz, ex, ez, r) || r < 0) return 0;
    return Lib().collisions->Sweep(sx, sz, ex, ez, r, mask, ignore, first);
}

} // namespace

extern "C" {

void SetEngineDebugLogCallback(EngineDebugLogCallback log, EngineDebugLogCallback warning, EngineDebugLogCallback error,
                               EngineDebugDrawCallback drawLine, EngineDebugDrawCallback drawRay) {
    LibState& s = Lib();
    s.log = log, s.warning = warning, s.error = error, s.drawLine = drawLine, s.drawRay = drawRay;
}

// Null removes the callback; edits then still change the ground and fill the segment register, but
// nobody is told.
void SetCallbacks(EngineUpdateCallback update) { Lib().update = update; }

void _SetRandomSeed(uint32_t seed) { Lib().seed = seed; }

int32_t _CreateMap(NatureLibMapConfig* config) {
    LibState& s = Lib();
    // An existing map is refused without a warning, unlike a bad configuration; the caller has to
    // destroy the old map first.
    if (!config || s.map) return 0;
    if (!Terrain::Accepts(*config)) {
        Warn("NatureLib: the map configuration was refused");
        return 0;
    }
    s.map = std::make_unique<Terrain>(*config, s.seed);
    // One bucket for each started 4 units of map side, held between 1 and 256: a size of 102 gives
    // 25.5, rounded up to 26, and sizes above 1024 stay at 256.
    const int buckets = std::clamp(static_cast<int>(std::ceil(config->size / 4.0f)), 1, 256);
    s.collisions = std::make_unique<CollisionIndex>(config->size, buckets);
    s.segmentRegister.clear();
    s.collisionRegister.clear();
    return 1;
}

// Callbacks and seed survive, so a new map can follow at once. The registers are emptied because
// their ids and handles belong to the map that is gone.
int32_t _DestroyCurrentMap(void) {
    LibState& s = Lib();
    if (!s.map) return 0;
    s.map.reset();
    s.collisions.reset();
    s.segmentRegister.clear();
    s.collisionRegister.clear();
    return 1;
}

void _GetSegmentRegister(int32_t* ids, int32_t maxCount) {
    // This test must precede the cast to size_t below: a negative maxCount would become a huge
    // number, the minimum would pick the register's size, and the copy could run past the caller's
    // array.
    if (!ids || maxCount <= 0) return;
    const auto& r = Lib().segmentRegister;
    std::copy_n(r.begin(), std::min<size_t>(r.size(), static_cast<size_t>(maxCount)), ids);
}

// The rest of the array is left untouched: with 3 handles and a maxCount of 8, slots 3 to 7 keep
// their old content. The count from the query, capped at maxCount, says how many are valid.
void _GetCollisionRegister(NatureLibHandle* handles, int32_t maxCount) {
    if (!handles || maxCount <= 0) return;
    const auto& r = Lib().collisionRegister;
    std::copy_n(r.begin(), std::min<size_t>(r.size(), static_cast<size_t>(maxCount)), handles);
}

// Counts go through locals so that the outputs are written even for a refused call, as zeros. Each
// output pointer may be null on its own.
void _GetGroundStatistics(float x, float z, float radius, int32_t* water, int32_t* mid, int32_t* mountain) {
    int w = 0, m = 0, h = 0;
    if (Lib().map && Finite(x, z, radius)) Lib().map->GroundStatistics(x, z, radius, w, m, h);
    if (water) *water = w;
    if (mid) *mid = m;
    if (mountain) *mountain = h;
}

// A mask of -1 has all 32 bits set, so no kind bit is left out.
int32_t _TestCollision(float x, float z, float r) { return TestAny(x, z, r, -1); }
int32_t _TestCollisionMasked(float x, float z, float r, int32_t mask) { return TestAny(x, z, r, mask); }
int32_t _TestAllCollisions(float x, float z, float r) { return TestAll(x, z, r, -1); }
int32_t _TestAllCollisionsMasked(float x, float z, float r, int32_t mask) { return TestAll(x, z, r, mask); }

int32_t _RaycastMasked(float sx, float sz, float ex, float ez, float r, int32_t mask) {
    return Sweep(sx, sz, ex, ez, r, mask, 0, true) > 0 ? 1 : 0;
}

int32_t _RaycastMaskedIgnore(float sx, float sz, float ex, float ez, float r, int32_t mask, NatureLibHandle ignore) {
    return Sweep(sx, sz, ex, ez, r, mask, ignore, true) > 0 ? 1 : 0;
}

int32_t _RaycastAllMasked(float sx, float sz, float ex, float ez, float r, int32_t mask) {
    return Sweep(sx, sz, ex, ez, r, mask, 0, false);
}

int32_t _PlaceCollision(float x, float z, float r, NatureLibHandle* handle, NatureLibCollisionConfig* config) {
    // Cleared before any check, so a refused placing cannot leave an old handle in the caller's
    // variable.
    if (handle) *handle = 0;
    LibState& s = Lib();
    // Refusal is -1 because 0 is a valid segment id.
    if (!handle || !config || !s.map || !Finite(x, z, r) || r < 0) return -1;
    *handle = s.collisions->Place(x, z, r, config->mask);
    return s.map->SegmentAt(x, z);
}

// Replaces position and radius together. The kind bits are not passed, so changing them takes a
// removal and a new placing.
int32_t _MoveCollision(float x, float z, float r, NatureLibHandle handle) {
    if (!Lib().collisions || !Finite(x, z, r) || r < 0) return 0;
    return Lib().collisions->Move(handle, x, z, r) ? 1 : 0;
}

int32_t _RemoveCollision(NatureLibHandle handle) {
    if (!Lib().collisions) return 0;
    return Lib().collisions->Remove(handle) ? 1 : 0;
}

void _InitSegmentGroundMesh(int32_t segmentId, NatureLibVector3* vertices, NatureLibVector2* uv,
                            NatureLibVector3* normals, int32_t* indices, int32_t textureSegments, float* minY,
                            float* maxY) {
    Terrain* map = MapFor(segmentId);
    // A refused fill leaves minY and maxY unwritten, so the caller must give them values
    // beforehand.
    if (!map || !vertices || !uv || !normals || !indices || !minY || !maxY) return;
    map->InitGround(segmentId, vertices, uv, normals, indices, textureSegments, *minY, *maxY);
}

void _UpdateSegmentGroundMesh(int32_t segmentId, NatureLibVector3* vertices, NatureLibVector3* normals, float* minY,
                              float* maxY) {
    Terrain* map = MapFor(segmentId);
    if (!map || !vertices || !normals || !minY || !maxY) return;
    map->UpdateGround(segmentId, vertices, normals, *minY, *maxY);
}

void _InitSegmentEdgeMesh(int32_t segmentId, NatureLibVector3* vertices, NatureLibVector2* uv,
                          NatureLibVector3* normals, int32_t* indices, int32_t side) {
    Terrain* map = MapFor(segmentId);
    // The map test has to come first, as OnBorder is called through that pointer. The false passed
    // to InitEdge below selects the ground skirt; the water skirt passes true.
    if (!map || !map->OnBorder(segmentId, side) || !vertices || !uv || !normals || !indices) return;
    map->InitEdge(segmentId, side, false, vertices, uv, normals, indices);
}

void _UpdateSegmentEdgeMesh(int32_t segmentId, NatureLibVector3* vertices, NatureLibVector2* uv, int32_t side) {
    Terrain* map = MapFor(segmentId);
    if (!map || !map->OnBorder(segmentId, side) || !vertices || !uv) return;
    map->UpdateEdge(segmentId, side, false, vertices, uv);
}

void _InitSegmentWaterMesh(int32_t segmentId, NatureLibVector3* vertices, NatureLibVector3* normals, int32_t* indices,
                           int32_t edge_x, int32_t edge_z) {
    Terrain* map = MapFor(segmentId);
    if (!map || edge_x < -1 || edge_x > 1 || edge_z < -1 || edge_z > 1) return;
    if (!vertices || !normals || !indices) return;
    map->InitWater(segmentId, vertices, normals, indices);
}

void _InitSegmentWaterEdgeMesh(int32_t segmentId, NatureLibVector3* vertices, NatureLibVector2* uv,
                               NatureLibVector3* normals, int32_t* indices, int32_t side) {
    Terrain* map = MapFor(segmentId);
    if (!map || !map->OnBorder(segmentId, side) || !vertices || !uv || !normals || !indices) return;
    map->InitEdge(segmentId, side, true, vertices, uv, normals, indices);
}

void _UpdateSegmentWaterEdgeMesh(int32_t segmentId, NatureLibVector3* vertices, int32_t side) {
    Terrain* map = MapFor(segmentId);
    if (!map || !map->OnBorder(segmentId, side) || !vertices) return;
    // This entry point takes no uv array, so UpdateEdge must accept a null one when its water flag
    // is true.
    map->UpdateEdge(segmentId, side, true, vertices, nullptr);
}

void _ToolRaise(float x, float z, float radiance, float strength, float smoothStrength, float resistance) {
    LibState& s = Lib();
    if (!s.map || !Finite(x, z, radiance, strength, smoothStrength, resistance)) return;
    // A nested edit would rewrite the segment register while the handler is still reading it, so
    // it is turned away before Raise runs.
    if (s.updating) {
        Warn("NatureLib: an edit inside the update callback was refused");
        return;
    }
    s.map->Raise(x, z, radiance, strength, smoothStrength, resistance, s.segmentRegister);
    if (!s.update) return;
    // Read before the handler runs; nothing after the callback touches the map.
    const float lo = s.map->gridMinY(), hi = s.map->gridMaxY();
    s.updating = true;
    s.update(static_cast<int32_t>(s.segmentRegister.size()), lo, hi);
    s.updating = false;
}

// The 0 for a refused call is also a possible height, so callers cannot tell the two apart.
float _GetDepth(float x, float z) {
    if (!Lib().map || !Finite(x, z)) return 0;
    return Lib().map->Depth(x, z);
}

void _GetNormal(float x, float z, NatureLibVector3* normal) {
    if (!normal) return;
    // Straight up, as over flat ground, so the caller still gets a unit vector.
    if (!Lib().map || !Finite(x, z)) {
        *normal = {0, 1, 0};
        return;
    }
    const naturelib::Vec3f n = Lib().map->Normal(x, z);
    *normal = {n.x, n.y, n.z};
}

float _GetDepthAndNormal(float x, float z, NatureLibVector3* normal) {
    _GetNormal(x, z, normal);
    return _GetDepth(x, z);
}

void _GetDepthAndNormal2(float x, float z, float length, float height, float rx, float ry, float* outY,
                         NatureLibVector3* outNormal) {
    if (outY) *outY = _GetDepth(x, z);
    _GetNormal(x, z, outNormal);
}

// `height` (the body above the ground) and `rx` (its pitch now) do not change the answer: the
// pitch is the ground's over `length` along heading `ry`.
void _GetDepthAndAngle(float x, float z, float length, float height, float rx, float ry, float* outY, float* outAngle) {
    if (outY) *outY = _GetDepth(x, z);
    if (!outAngle) return;
    *outAngle = Lib().map && Finite(x, z, length, ry) ? Lib().map->Pitch(x, z, length, ry) : 0;
}

void _GetDepthAndAngleForward(float x, float z, float distance, float ry, float* outY, float* outAngle) {
    if (outY) *outY = _GetDepth(x, z);
    if (!outAngle) return;
    *outAngle = 0;
    // Written as a negated test so that zero and negative distances both leave the angle at 0; the
    // height above is already set.
    if (!Lib().map || !Finite(x, z, distance, ry) || !(distance > 0)) return;
    // The pitch from (x, z) to the point `distance` ahead: twice the span, centred halfway.
    const float a = ry * 3.14159265358979f / 180.0f;
    // Heading 0 points along +z and 90 along +x: from (10, 20) with distance 4, ry 90 gives the
    // centre (12, 20) and ry 0 gives (10, 22).
    const float cx = x + std::sin(a) * distance * 0.5f, cz = z + std::cos(a) * distance * 0.5f;
    *outAngle = Lib().map->Pitch(cx, cz, distance, ry);
}

NatureLibVector3 _GetPointByRay(float x, float y, float z, float nx, float ny, float nz, float precision,
                                int32_t maxIterations) {
    if (!Lib().map || !Finite(x, y, z, nx, ny, nz)) return {0, 0, 0};
    const naturelib::Vec3f p = Lib().map->PointByRay({x, y, z}, {nx, ny, nz}, precision, maxIterations);
    return {p.x, p.y, p.z};
}

void _Forsyth(int32_t* indices, int32_t indicesCount, int32_t verticesCount, int32_t lruCacheSize) {
    // Only whole triangles are accepted: 7 indices are refused, 6 are two triangles.
    if (!indices || indicesCount <= 0 || indicesCount % 3 != 0 || verticesCount <= 0 || lruCacheSize <= 0) return;
    std::vector<unsigned int> source(static_cast<size_t>(indicesCount));
    for (int32_t k = 0; k < indicesCount; ++k) {
        // meshoptimizer requires each index to be below the vertex count. Nothing has been written
        // yet, so one bad index leaves the caller's array as it was.
        if (indices[k] < 0 || indices[k] >= verticesCount) return;
        source[static_cast<size_t>(k)] = static_cast<unsigned int>(indices[k]);
    }
    std::vector<unsigned int> ordered(source.size());
    // Only the order of triangles changes, not the vertex numbering, so the mesh's vertex arrays
    // still match the result.
    meshopt_optimizeVertexCache(ordered.data(), source.data(), source.size(), static_cast<size_t>(verticesCount));
    for (int32_t k = 0; k < indicesCount; ++k) indices[k] = static_cast<int32_t>(ordered[static_cast<size_t>(k)]);
}

} // extern "C"
