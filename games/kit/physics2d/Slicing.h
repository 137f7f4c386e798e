// Cutting bodies and meshes in two along a straight line: plain geometry, no physics and no engine,
// so that the native 2-D physics library (which keeps the halves until they are fetched), the games
// and the fuzzer share one implementation.
//
// One rule for both cutters: with d = end - start, half A is the side into which (d.y, -d.x)
// points (the right-hand side looking from start towards end), half B the other. A point exactly on
// the line counts to A; a piece of a triangle thinner than kSliverArea is dropped, so neither half
// carries slivers.
#pragma once

#if defined(GAMES_KIT_NATIVE_LIBRARY)
#define GAMES_KIT_SLICING_API
#else
#include "games/kit/physics2d/Export.h"
#define GAMES_KIT_SLICING_API GAMES_KIT_PHYSICS2D_API
#endif

#include "games/kit/physics2d/NativeBox2DTypes.h"

#include <cstdint>
#include <vector>

namespace GamesKit::Slicing {

// Pieces of triangles smaller than this (in squared units) are dropped from both cutters' output.
constexpr double kSliverArea = 1e-9;

// SliceBody's result codes (B2BodySlicerOutput::result).
enum BodySliceResult : int32_t {
    kBadInput = 0, // no triangles, a count that is not a multiple of 3, non-finite points or a line of no length
    kMissed = 1,   // the line leaves every triangle on one side (or one side holds no fixture-worthy triangle)
    kDivided = 2,
};

struct BodyHalves {
    B2BodySlicerOutput output{kBadInput, 0, 0, 0.0f, 0.0f};
    std::vector<B2Vec2> a, b; // three points per triangle, counter-clockwise
};

// Cuts a triangle list (count points, three per triangle) along the line through start and end.
// Divided only when each half holds at least one triangle of at least B2_MIN_TRIANGLE_AREA, the
// least a fixture is made of, so a divided half never ends up with no body.
GAMES_KIT_SLICING_API BodyHalves SliceBody(B2Vec2 start, B2Vec2 end, const B2Vec2* triangles, int32_t count);

// A display mesh as the mesh cutter reads it. Attribute arrays whose count differs from the vertex
// count are taken as absent: the halves then carry UV (0, 0), normal (0, 0, -1) and white.
struct MeshInput {
    const B2Vec3* vertices = nullptr;
    int32_t vertexCount = 0;
    const int32_t* indices = nullptr;
    int32_t indexCount = 0;
    const B2Vec2* uvs = nullptr;
    int32_t uvCount = 0;
    const B2Vec3* normals = nullptr;
    int32_t normalCount = 0;
    const B2Color32* colours = nullptr;
    int32_t colourCount = 0;
};

// How the cut faces are textured: a cap point p inside the bounds min..max maps to (s, t) in 0..1,
// s from p.x when horizontal (from p.y otherwise) and t from p.z; its UV is offset + (s, t) * tiling.
struct CapMapping {
    bool horizontal = true;
    B2Vec3 min{0, 0, 0}, max{0, 0, 0};
    B2Vec2 offset{0, 0}, tiling{1, 1};
};

struct MeshHalf {
    std::vector<B2Vec3> vertices;
    std::vector<B2Vec2> uvs;
    std::vector<B2Vec3> normals;
    std::vector<B2Color32> colours;
    std::vector<int32_t> indices; // three per triangle
};

enum class MeshSliceStatus : int32_t {
    BadInput, // missing arrays, an index out of range, non-finite points or a line of no length
    Missed,   // every triangle lies on one side
    Divided,
};

struct MeshHalves {
    MeshSliceStatus status = MeshSliceStatus::BadInput;
    MeshHalf a, b;
    B2Vec3 hullCentre{0, 0, 0}; // the mean of the cut's outline points, (0, 0, 0) with none
    int32_t capTriangles = 0;   // cut-face triangles added to each half
};

// Cuts a mesh by the plane that holds the segment start-end (x and y) and the z axis. Both halves
// are closed over the cut: the outline loops where the plane crosses the mesh are filled with cap
// triangles facing out of each half, textured by the mapping.
GAMES_KIT_SLICING_API MeshHalves SliceMesh(const MeshInput& mesh, B2Vec3 start, B2Vec3 end, const CapMapping& mapping);

// Signed area of a triangle list (positive for counter-clockwise triangles), summed.
GAMES_KIT_SLICING_API double TriangleListArea(const B2Vec2* triangles, int32_t count);

} // namespace GamesKit::Slicing
