// The terrain library's binding (NatureLib.h): callbacks installed on first use, the map
// description, the mesh fills over arrays the caller keeps, and the resets of a visit and of the
// process.
#include "games/nature/kit/NatureLib.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Mesh.h"
#include "games/nature/base/Statics.h"

#include <string>

namespace Feldra {

// Forwards calls to the terrain library, splitting vectors into floats and turning int results
// into bools, and builds engine meshes from arrays the library fills. CreateMap stores the MapInfo
// that sizes the segment mesh buffers; while there is none, the segment mesh calls return an empty
// mesh or false. Segment updates travel the other way, through EngineUpdate into
// OnSegmentsUpdatedCallback, which records the length that later limits GetSegmentRegister and
// then tells the subscribers.
static_assert(sizeof(engine::Vector3) == sizeof(NatureLibVector3), "vertex arrays are passed in place");
// Equal sizes give both sides the same stride, so element i of the engine's vector is element i of
// the library's array. A padded engine type stops the build here instead of shifting each element
// after the first.
static_assert(sizeof(engine::Vector2) == sizeof(NatureLibVector2), "uv arrays are passed in place");

// Empty until CreateMap succeeds. The segment mesh calls go through HasSegment before they
// dereference it.
std::optional<NatureLib::MapInfo> NatureLib::CurrentMapInfo;
engine::Event<int, float, float> NatureLib::OnSegmentsUpdated;
// One buffer shared by callers of the GetCollisionRegister without arguments. Handles needed
// beyond the next such call must be copied out.
std::array<NatureLib::Handle, NatureLib::CollisionRegisterSize> NatureLib::CollisionRegister{};
// The length from the latest segment update; 0 before the first one and after UnloadNatureLib,
// which makes GetSegmentRegister return 0.
int NatureLib::s_LastUpdateLength = 0;

namespace {

void EngineDebugLog(const char*) {}
// A null message becomes an empty one, so the engine's log is not handed a null pointer.
void EngineDebugLogWarning(const char* message) { engine::Debug::LogWarning(message ? message : ""); }
void EngineDebugLogError(const char* message) { engine::Debug::LogError(message ? message : ""); }
// The engine has no debug lines outside development views; the library's lines go nowhere.
void EngineDebugDrawLine(float, float, float, float, float, float, float, int32_t) {}
void EngineDebugDrawRay(float, float, float, float, float, float, float, int32_t) {}
void EngineUpdate(int32_t length, float gridMinY, float gridMaxY) {
    NatureLib::OnSegmentsUpdatedCallback(length, gridMinY, gridMaxY);
}

// The local static runs the lambda on the first call only. CreateMap, DestroyCurrentMap and
// ToolRaise come through here; the queries do not. UnloadNatureLib does not undo it, so the
// callbacks stay installed across resets.
void InstallCallbacksOnce() {
    static const bool installed = [] {
        SetEngineDebugLogCallback(EngineDebugLog, EngineDebugLogWarning, EngineDebugLogError, EngineDebugDrawLine,
                                  EngineDebugDrawRay);
        SetCallbacks(EngineUpdate);
        return true;
    }();
    (void)installed;
}

// The pointer is valid only until the vector reallocates, so the vector must have its final size
// before this is called.
NatureLibVector3* Abi(std::vector<engine::Vector3>& v) { return reinterpret_cast<NatureLibVector3*>(v.data()); }
NatureLibVector2* Abi(std::vector<engine::Vector2>& v) { return reinterpret_cast<NatureLibVector2*>(v.data()); }

// Whether the current map has this segment.
bool HasSegment(int segmentId) {
    if (!NatureLib::CurrentMapInfo) return false;
    const int s = NatureLib::CurrentMapInfo->Segments;
    // Ids number an s by s grid from 0: with 4 segments a side, 0 to 15 pass while -1 and 16 are
    // refused.
    return segmentId >= 0 && segmentId < s * s;
}

// Whether the current map has this segment on its border `side` (0 to 3).
bool HasSegment(int segmentId, int side) {
    // The id test must come first: it also proves that CurrentMapInfo is set before Segments is
    // read from it.
    return HasSegment(segmentId) && NatureLibSegmentOnBorder(NatureLib::CurrentMapInfo->Segments, segmentId, side);
}

// Vertices come by reference because callers may keep them for later updates; uv and normals come
// by value so that a caller done with its array can move it in.
engine::Ref<engine::Mesh> MakeMesh(std::string name, bool dynamic, const std::vector<engine::Vector3>& vertices,
                                   std::vector<engine::Vector2> uv, std::vector<engine::Vector3> normals,
                                   const std::vector<int>& indices) {
    auto mesh = engine::MakeRef<engine::Mesh>();
    if (!name.empty()) mesh->SetName(std::move(name));
    if (dynamic) mesh->MarkDynamic();
    mesh->SetVertices(vertices);
    // The water surface passes no uv, and the mesh is then left without any.
    if (!uv.empty()) mesh->SetUVs(std::move(uv));
    mesh->SetNormals(std::move(normals));
    // Triangles go in after the vertices that their indices refer to.
    mesh->SetTriangles(indices);
    return mesh;
}

// The game's exit forgets the map description and the subscribers; the library's map itself is the
// world root's, which destroys it when its scene unloads (the exit runs while that scene still
// stands). A process reset (the tests' fixture) takes the map too.
const bool kNatureLibReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "kit: terrain library", [] { NatureLib::UnloadNatureLib(); });
// This calls the library directly and leaves CurrentMapInfo alone; clearing that is the part of
// UnloadNatureLib.
const bool kNatureLibMapReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "kit: the terrain library's map", [] { _DestroyCurrentMap(); });

} // namespace

// These counts must equal what the library writes, because the mesh calls pass it bare pointers
// without lengths. With s = 4 and w = 2, the ground has 80 vertices and 192 indices, the water 50
// and 192, and an edge 10 and 24.
NatureLib::MapInfo NatureLib::MapInfo::FromConfig(const MapConfig& c) {
    const int s = c.subSegments, w = c.waterLayers;
    MapInfo info;
    info.Size = c.size;
    info.Segments = c.segments;
    info.SubSegments = s;
    // This is segments per unit of length, not the length of a segment: 8 segments over a size of
    // 200 give 0.04.
    info.SegmentsSize = static_cast<float>(c.segments) / c.size;
    info.SegmentVertexCount = 5 * s * s;
    // Twelve indices are four triangles for each of the s * s cells.
    info.SegmentIndicesCount = 12 * s * s;
    info.SegmentWaterVertexCount = (s + 1) * (s + 1) * w;
    info.SegmentWaterIndicesCount = 6 * s * s * w;
    info.SegmentEdgeVertexCount = 2 * (s + 1);
    info.SegmentEdgeIndicesCount = 6 * s;
    return info;
}

// The callbacks go in before the map is made, so that whatever the library reports meanwhile can
// arrive. On failure CurrentMapInfo keeps its earlier value.
bool NatureLib::CreateMap(MapConfig& config) {
    InstallCallbacksOnce();
    // The seed is drawn from the engine's generator, so a fixed engine seed also fixes the one
    // given to the library.
    _SetRandomSeed(static_cast<uint32_t>(engine::Random::Range(0, 0x7FFFFFFF)));
    if (!_CreateMap(&config)) return false;
    // Read only after the library has had the config by address, so the description follows any
    // value it changed there.
    CurrentMapInfo = MapInfo::FromConfig(config);
    return true;
}

bool NatureLib::DestroyCurrentMap() {
    InstallCallbacksOnce();
    const bool destroyed = _DestroyCurrentMap() != 0;
    // If the library reports that nothing was destroyed, the description stays as it was.
    if (destroyed) CurrentMapInfo.reset();
    return destroyed;
}

// Only the state on this side is cleared; the library is not called. The segment mesh calls then
// refuse until CreateMap fills CurrentMapInfo again.
void NatureLib::UnloadNatureLib() {
    CurrentMapInfo.reset();
    OnSegmentsUpdated.Clear();
    s_LastUpdateLength = 0;
}

// The caller sizes the vector beforehand; its size is the capacity given to the library. The
// result is how many entries to read: for a buffer of 16, a last update of 5 gives 5 and one of 20
// gives 16.
int NatureLib::GetSegmentRegister(std::vector<int>& segmentRegister) {
    const int size = static_cast<int>(segmentRegister.size());
    _GetSegmentRegister(segmentRegister.data(), size);
    return std::min(size, s_LastUpdateLength);
}

void NatureLib::GetCollisionRegister() { _GetCollisionRegister(CollisionRegister.data(), CollisionRegisterSize); }

// The vector is not grown here, so its size on entry is the room the library is told it has.
void NatureLib::GetCollisionRegister(std::vector<Handle>& collisionRegister) {
    _GetCollisionRegister(collisionRegister.data(), static_cast<int32_t>(collisionRegister.size()));
}

void NatureLib::GetGroundStatistics(engine::Vector2 position, float radius, int& water, int& mid, int& mountain) {
    _GetGroundStatistics(position.x, position.y, radius, &water, &mid, &mountain);
}

bool NatureLib::TestCollision(engine::Vector2 v, float r) { return _TestCollision(v.x, v.y, r) != 0; }
bool NatureLib::TestCollision(float x, float y, float r) { return _TestCollision(x, y, r) != 0; }
// The mask is an OR of CollisionMask bits: Tree | Food is 33, which matches an entry carrying Food
// | Animal (36) because both contain 32.
bool NatureLib::TestCollisionMasked(engine::Vector2 v, float r, int mask) {
    return _TestCollisionMasked(v.x, v.y, r, mask) != 0;
}
// The int is returned as the library gives it, not reduced to yes or no as in TestCollision.
int NatureLib::TestAllCollisions(engine::Vector2 v, float r) { return _TestAllCollisions(v.x, v.y, r); }
int NatureLib::TestAllCollisionsMasked(engine::Vector2 v, float r, int mask) {
    return _TestAllCollisionsMasked(v.x, v.y, r, mask);
}
bool NatureLib::RaycastMaskedIgnore(engine::Vector2 start, engine::Vector2 end, float r, int mask, Handle ignore) {
    return _RaycastMaskedIgnore(start.x, start.y, end.x, end.y, r, mask, ignore) != 0;
}
// The handle goes by address so that the library can write it; MoveCollision and RemoveCollision
// take it by value.
int NatureLib::PlaceCollision(engine::Vector2 v, float r, Handle& handle, CollisionConfig& config) {
    return _PlaceCollision(v.x, v.y, r, &handle, &config);
}
int NatureLib::MoveCollision(engine::Vector2 v, float r, Handle handle) { return _MoveCollision(v.x, v.y, r, handle); }
void NatureLib::RemoveCollision(Handle handle) { _RemoveCollision(handle); }

// The y of a map position is the world's z.
float NatureLib::GetDepth(engine::Vector2 pos) { return _GetDepth(pos.x, pos.y); }
float NatureLib::GetDepth(float x, float y) { return _GetDepth(x, y); }
engine::Vector3 NatureLib::GetNormal(float x, float z) {
    // Starts as straight up, so the result is still a unit normal if the library writes nothing.
    NatureLibVector3 n{0, 1, 0};
    _GetNormal(x, z, &n);
    return {n.x, n.y, n.z};
}
float NatureLib::GetDepthAndNormal(float x, float z, engine::Vector3& normal) {
    NatureLibVector3 n{0, 1, 0};
    const float y = _GetDepthAndNormal(x, z, &n);
    normal = {n.x, n.y, n.z};
    return y;
}
void NatureLib::GetDepthAndAngle(float x, float z, float length, float height, float rx, float ry, float& outY,
                                 float& outAngle) {
    _GetDepthAndAngle(x, z, length, height, rx, ry, &outY, &outAngle);
}
void NatureLib::GetDepthAndAngleForward(float x, float z, float distance, float ry, float& outY, float& outAngle) {
    _GetDepthAndAngleForward(x, z, distance, ry, &outY, &outAngle);
}
void NatureLib::ToolRaise(engine::Vector2 position, float radiance, float strength, float smoothStrength,
                          float resistance) {
    // Installed here too, so that segment updates caused by the raise can reach OnSegmentsUpdated
    // even if CreateMap has not run.
    InstallCallbacksOnce();
    _ToolRaise(position.x, position.y, radiance, strength, smoothStrength, resistance);
}
engine::Vector3 NatureLib::GetPointByRay(const engine::Ray& ray, float precision, int maxIterations) {
    const NatureLibVector3 p = _GetPointByRay(ray.origin.x, ray.origin.y, ray.origin.z, ray.direction.x,
                                              ray.direction.y, ray.direction.z, precision, maxIterations);
    return {p.x, p.y, p.z};
}

int NatureLib::GetSegmentVertexCount() { return CurrentMapInfo ? CurrentMapInfo->SegmentVertexCount : 0; }

// The caller keeps vertices and normals and hands them back to UpdateSegmentGroundMesh; uv and
// indices are needed only to build the mesh. For an unknown segment the arrays, minY and maxY are
// left untouched.
engine::Ref<engine::Mesh> NatureLib::InitSegmentGroundMesh(int segmentId, std::vector<engine::Vector3>& vertices,
                                                           std::vector<engine::Vector3>& normals, int textureSegments,
                                                           float& minY, float& maxY) {
    if (!HasSegment(segmentId)) return {};
    const MapInfo& info = *CurrentMapInfo;
    // Sizes the array before the library writes through its pointer, dropping any earlier
    // contents.
    vertices.assign(static_cast<size_t>(info.SegmentVertexCount), engine::Vector3(0));
    normals.assign(vertices.size(), engine::Vector3(0));
    std::vector<engine::Vector2> uv(vertices.size(), engine::Vector2(0));
    std::vector<int> indices(static_cast<size_t>(info.SegmentIndicesCount), 0);
    _InitSegmentGroundMesh(segmentId, Abi(vertices), Abi(uv), Abi(normals), indices.data(), textureSegments, &minY,
                           &maxY);
    return MakeMesh("SegmentMesh_" + std::to_string(segmentId), true, vertices, std::move(uv), normals, indices);
}

bool NatureLib::UpdateSegmentGroundMesh(int segmentId, engine::Mesh& mesh, std::vector<engine::Vector3>& vertices,
                                        std::vector<engine::Vector3>& normals, float& minY, float& maxY) {
    if (!HasSegment(segmentId)) return false;
    const auto count = static_cast<size_t>(CurrentMapInfo->SegmentVertexCount);
    // The library writes this many elements unchecked, so arrays made for another subdivision are
    // refused: a map with 4 subsegments needs 80, not the 320 that 8 would give.
    if (vertices.size() != count || normals.size() != count) return false;
    _UpdateSegmentGroundMesh(segmentId, Abi(vertices), Abi(normals), &minY, &maxY);
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    // New heights can leave the old bounds, which would cull the mesh wrongly.
    mesh.RecalculateBounds();
    return true;
}

engine::Ref<engine::Mesh> NatureLib::InitSegmentEdgeMesh(int segmentId, std::vector<engine::Vector3>& vertices,
                                                         std::vector<engine::Vector2>& uv, int side) {
    if (!HasSegment(segmentId, side)) return {};
    const MapInfo& info = *CurrentMapInfo;
    vertices.assign(static_cast<size_t>(info.SegmentEdgeVertexCount), engine::Vector3(0));
    uv.assign(vertices.size(), engine::Vector2(0));
    std::vector<engine::Vector3> normals(vertices.size(), engine::Vector3(0));
    std::vector<int> indices(static_cast<size_t>(info.SegmentEdgeIndicesCount), 0);
    _InitSegmentEdgeMesh(segmentId, Abi(vertices), Abi(uv), Abi(normals), indices.data(), side);
    // The uv is copied because the caller keeps it for UpdateSegmentEdgeMesh; the normals are
    // moved, as no later update rewrites them.
    return MakeMesh("", true, vertices, uv, std::move(normals), indices);
}

bool NatureLib::UpdateSegmentEdgeMesh(int segmentId, engine::Mesh& mesh, std::vector<engine::Vector3>& vertices,
                                      std::vector<engine::Vector2>& uv, int side) {
    if (!HasSegment(segmentId, side)) return false;
    const auto count = static_cast<size_t>(CurrentMapInfo->SegmentEdgeVertexCount);
    // Both arrays are written by the library, so both must have the full edge count.
    if (vertices.size() != count || uv.size() != count) return false;
    _UpdateSegmentEdgeMesh(segmentId, Abi(vertices), Abi(uv), side);
    mesh.SetVertices(vertices);
    mesh.SetUVs(uv);
    mesh.RecalculateBounds();
    return true;
}

engine::Ref<engine::Mesh> NatureLib::InitSegmentWaterMesh(int segmentId, int edge_x, int edge_z) {
    // Each edge value may only be -1, 0 or 1; anything else gives an empty mesh before the library
    // is called.
    if (!HasSegment(segmentId) || edge_x < -1 || edge_x > 1 || edge_z < -1 || edge_z > 1) return {};
    const MapInfo& info = *CurrentMapInfo;
    std::vector<engine::Vector3> vertices(static_cast<size_t>(info.SegmentWaterVertexCount), engine::Vector3(0));
    std::vector<engine::Vector3> normals(vertices.size(), engine::Vector3(0));
    std::vector<int> indices(static_cast<size_t>(info.SegmentWaterIndicesCount), 0);
    _InitSegmentWaterMesh(segmentId, Abi(vertices), Abi(normals), indices.data(), edge_x, edge_z);
    // Not marked dynamic and no arrays handed back: nothing here rewrites this mesh after it is
    // built.
    return MakeMesh("WaterMesh_" + std::to_string(segmentId), false, vertices, {}, std::move(normals), indices);
}

engine::Ref<engine::Mesh> NatureLib::InitSegmentWaterEdgeMesh(int segmentId, std::vector<engine::Vector3>& vertices,
                                                              int side) {
    if (!HasSegment(segmentId, side)) return {};
    const MapInfo& info = *CurrentMapInfo;
    vertices.assign(static_cast<size_t>(info.SegmentEdgeVertexCount), engine::Vector3(0));
    // Local, unlike in InitSegmentEdgeMesh, because UpdateSegmentWaterEdgeMesh changes only the
    // vertices and the mesh keeps its first uv.
    std::vector<engine::Vector2> uv(vertices.size(), engine::Vector2(0));
    std::vector<engine::Vector3> normals(vertices.size(), engine::Vector3(0));
    std::vector<int> indices(static_cast<size_t>(info.SegmentEdgeIndicesCount), 0);
    _InitSegmentWaterEdgeMesh(segmentId, Abi(vertices), Abi(uv), Abi(normals), indices.data(), side);
    return MakeMesh("", true, vertices, std::move(uv), std::move(normals), indices);
}

bool NatureLib::UpdateSegmentWaterEdgeMesh(int segmentId, engine::Mesh& mesh, std::vector<engine::Vector3>& vertices,
                                           int side) {
    if (!HasSegment(segmentId, side)) return false;
    if (vertices.size() != static_cast<size_t>(CurrentMapInfo->SegmentEdgeVertexCount)) return false;
    _UpdateSegmentWaterEdgeMesh(segmentId, Abi(vertices), side);
    mesh.SetVertices(vertices);
    mesh.RecalculateBounds();
    return true;
}

// Reorders the triangles of submesh 0 for better vertex cache use. The indices are copied out,
// rewritten in place and set back; vertices and other submeshes are not touched.
void NatureLib::Forsyth(engine::Mesh& mesh, int lruCacheSize) {
    // Without a submesh there is no triangle list 0 to read.
    if (mesh.subMeshCount() == 0) return;
    std::vector<int> indices = mesh.GetTriangles(0);
    _Forsyth(indices.data(), static_cast<int32_t>(indices.size()), mesh.vertexCount(), lruCacheSize);
    mesh.SetTriangles(indices, 0);
}

engine::Color NatureLib::GetDebugColor(int i) {
    // There is no case 5, so it gets green, as do negative numbers and those above 9.
    switch (i) {
    case 0: return engine::Color::black();
    case 1: return engine::Color::blue();
    case 2: return engine::Color::clear();
    case 3: return {0, 1, 1, 1};
    case 4: return {0.5f, 0.5f, 0.5f, 1};
    case 6: return {1, 0, 1, 1};
    case 7: return engine::Color::red();
    case 8: return engine::Color::white();
    case 9: return {1, 0.92156863f, 0.015686275f, 1};
    default: return engine::Color::green();
    }
}

void NatureLib::OnSegmentsUpdatedCallback(int length, float gridMinY, float gridMaxY) {
    // Stored before the early return and before the event, so the length is right without
    // subscribers, and a subscriber calling GetSegmentRegister already gets the new count.
    s_LastUpdateLength = length;
    if (OnSegmentsUpdated.Empty()) return;
    OnSegmentsUpdated.Invoke(length, gridMinY, gridMaxY);
}

} // namespace Feldra
