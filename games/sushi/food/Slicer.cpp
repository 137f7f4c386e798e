// The mesh slicer (see the header). Sections: [SECTION] halves, [SECTION] state, [SECTION] the
// cut, [SECTION] cap outlines, [SECTION] caps.
#include "games/sushi/food/Slicer.h"

#include "games/sushi/base/Finite.h"

#include "engine/core/Debug.h"

// (epoxy before GLU: the engine draws through epoxy, and one unity unit may hold both)
#include <epoxy/gl.h>

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

namespace Maroki {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

// [SECTION] halves ---------------------------------------------------------------------------------

SliceGroup::SliceGroup()
    : cutVertices(BUFFER_SIZE, 0), verticesCache(BUFFER_SIZE, 0), verticesHashed(BUFFER_SIZE, Vector3(0.0f)) {
    // Reserving up front lets the vertex arrays fill to BUFFER_SIZE without moving. That is also
    // the hard limit on vertices, enforced by Full. Indices have no such limit and simply grow
    // past the reserve.
    vertices.reserve(BUFFER_SIZE);
    normals.reserve(BUFFER_SIZE);
    UVs.reserve(BUFFER_SIZE);
    vertexColors.reserve(BUFFER_SIZE);
    indices.reserve(BUFFER_SIZE);
}

// Rounds each coordinate down to a 0.01 grid, so nearby points compare equal: 0.237 and 0.231 both
// give 0.23. Because it floors, -0.001 goes to -0.01, and two points a hair apart on either side
// of a cell border stay different.
Vector3 SliceGroup::Hash(const Vector3& v) {
    return {std::floor(v.x * 100.0f) * 0.01f, std::floor(v.y * 100.0f) * 0.01f, std::floor(v.z * 100.0f) * 0.01f};
}

// The index and hash arrays keep their old contents. Only entries below the reset counters are
// read again, so stale values behind them do no harm.
void SliceGroup::ResetIterators() {
    verticesIt = indicesIt = cutVerticesIt = verticesCacheIt = 0;
    vertices.clear();
    normals.clear();
    UVs.clear();
    vertexColors.clear();
    indices.clear();
    overflowed = false;
}

// The flag is raised only when a vertex is refused, so a half holding exactly BUFFER_SIZE vertices
// still counts as whole. It stays up until ResetIterators, which lets SliceMesh add several
// vertices and check once afterwards.
bool SliceGroup::Full() {
    if (verticesIt < BUFFER_SIZE) return false;
    overflowed = true;
    return true;
}

// Grows the four vertex arrays together, so one index reads position, UV, normal and colour alike.
// Returns that index, or -1 when the half is full, with nothing added.
int SliceGroup::AddVertexWithUVAndNormal(const Vector3& vertex, const Vector2& uv, const Vector3& normal,
                                         const Color32& color) {
    if (Full()) return -1;
    vertices.push_back(vertex);
    UVs.push_back(uv);
    normals.push_back(normal);
    vertexColors.push_back(color);
    verticesHashed[static_cast<size_t>(verticesIt)] = Hash(vertex);
    return verticesIt++;
}

// Neighbouring triangles cut on a common edge share one vertex here. The match is exact on
// position and UV, so a UV seam keeps two vertices at the same place. On a match the normal and
// colour of the first one stay.
int SliceGroup::AddCutVertexWithUVAndNormal(const Vector3& vertex, const Vector2& uv, const Vector3& normal,
                                            const Color32& color) {
    for (int i = 0; i < cutVerticesIt; ++i) {
        const int at = cutVertices[static_cast<size_t>(i)];
        if (vertices[static_cast<size_t>(at)] == vertex && UVs[static_cast<size_t>(at)] == uv) return at;
    }
    const int added = AddVertexWithUVAndNormal(vertex, uv, normal, color);
    if (added < 0) return -1;
    cutVertices[static_cast<size_t>(cutVerticesIt++)] = added;
    return added;
}

// Welds by grid cell, and only against vertices added through this method, so cap vertices never
// merge with those of the body and keep their own flat normal. It adds a position alone: the
// caller must follow at once with AddUVAt, AddNormalAt and AddColorAt on the returned index, or
// the arrays fall out of step.
int SliceGroup::AddVertexCaching(const Vector3& vertex) {
    const Vector3 hashed = Hash(vertex);
    for (int i = 0; i < verticesCacheIt; ++i) {
        const int at = verticesCache[static_cast<size_t>(i)];
        if (verticesHashed[static_cast<size_t>(at)] == hashed) return at;
    }
    if (Full()) return -1;
    vertices.push_back(vertex);
    verticesHashed[static_cast<size_t>(verticesIt)] = hashed;
    verticesCache[static_cast<size_t>(verticesCacheIt++)] = verticesIt;
    return verticesIt++;
}

// An index already present is overwritten, one past the end is appended. After AddVertexCaching
// this covers both a welded vertex and a new one, whose index equals the size of this array as
// long as the arrays are in step.
void SliceGroup::AddUVAt(const Vector2& uv, int it) {
    if (it >= 0 && static_cast<size_t>(it) < UVs.size()) UVs[static_cast<size_t>(it)] = uv;
    else UVs.push_back(uv);
}

void SliceGroup::AddNormalAt(const Vector3& normal, int it) {
    if (it >= 0 && static_cast<size_t>(it) < normals.size()) normals[static_cast<size_t>(it)] = normal;
    else normals.push_back(normal);
}

void SliceGroup::AddColorAt(const Color32& color, int it) {
    if (it >= 0 && static_cast<size_t>(it) < vertexColors.size()) vertexColors[static_cast<size_t>(it)] = color;
    else vertexColors.push_back(color);
}

// Takes the indices as they come, so a -1 from a refused vertex has to be caught by the caller
// before it gets here.
void SliceGroup::AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    indicesIt += 3;
}

// Adds a position only; UV, normal and colour are left for the caller to add.
int SliceGroup::AddVertex(const Vector3& vertex) {
    if (Full()) return -1;
    vertices.push_back(vertex);
    verticesHashed[static_cast<size_t>(verticesIt)] = Hash(vertex);
    return verticesIt++;
}

// An index outside the present vertices does not leave a gap: the vertex is appended at the end,
// whatever index was asked for.
void SliceGroup::AddVertexAt(const Vector3& vertex, int index) {
    if (index >= 0 && static_cast<size_t>(index) < vertices.size()) {
        vertices[static_cast<size_t>(index)] = vertex;
        if (index < BUFFER_SIZE) verticesHashed[static_cast<size_t>(index)] = Hash(vertex);
    } else {
        AddVertex(vertex);
    }
}

Vector3 SliceGroup::GetVertex(int it) const {
    return it >= 0 && static_cast<size_t>(it) < vertices.size() ? vertices[static_cast<size_t>(it)] : Vector3(0.0f);
}

// [SECTION] state ----------------------------------------------------------------------------------

namespace {

// One distinct cut point of a slice: where it was first met, its grid cell, its outline.
struct CutPoint {
    // The position stays that of the first point met in the cell; later points of the same cell
    // are taken as this one. The outline is likewise the first that reached the point.
    Vector3 position{0.0f};
    Vector3 hashed{0.0f};
    int hull = -1;
};

struct CutEdge {
    int a = 0, b = 0; // cut point indices, smaller first
    int hull = -1;    // the outline it was walked into; -1 until visited
};

// The weight is the number of edge ends averaged into the centre, so merged centres come out as a
// true mean. centerA and centerB are the vertex indices of the fan centre in each half, set only
// for outlines that survive merging.
struct Hull {
    Vector3 center{0.0f};
    float weight = 0.0f;
    int mergedInto = 0; // itself while it survives
    int centerA = -1, centerB = -1;
};

// Working buffers and results of the latest slice. They are kept from one slice to the next to
// save allocations, so SliceMesh has to reset everything that belongs to a single cut.
struct SlicerState {
    SliceGroup sliceA, sliceB;
    MeshSlicerOutput outputData;
    std::vector<int> vertexTranslation;
    std::vector<CutPoint> cachedCutVertices;
    std::vector<CutEdge> cachedEdges;
    std::vector<std::vector<int>> edgesConnectivity;
    std::vector<std::vector<int>> verticesNewConnectivity;
    int verticesNewConnectivityIt = 0;
    std::vector<Hull> hulls;
    std::vector<Vector3> verticesCut;
    // Per segment its fan's outline (-1: the overall centre); per outline (the overall centre
    // last) whether it is tessellated and which way its faces turn; the tessellator's triangles.
    std::vector<int> segmentHulls;
    // Holds one entry per outline plus a last one for the overall centre: 0 means a fan, 1 or -1
    // means tessellate, with the sign giving the way the faces turn.
    std::vector<int> tessellatedHulls;
    std::vector<Vector3> tessellated;
    std::vector<char> chained;
    std::deque<std::array<double, 3>> tessVertices; // stable addresses for the tessellator
    std::vector<const std::array<double, 3>*> tessFan;
    GLUtesselator* tess = nullptr;

    // The neighbour lists are resized, not just reserved, because they are reached by index.
    // Clearing an inner list keeps its memory, so later slices of similar size allocate little.
    SlicerState() {
        vertexTranslation.reserve(Slicer::BUFFER_SIZE);
        cachedCutVertices.reserve(Slicer::CUT_VERTICES_SIZE);
        cachedEdges.reserve(Slicer::CUT_EDGES_SIZE);
        hulls.reserve(Slicer::HULLS_SIZE);
        verticesCut.reserve(4096);
        edgesConnectivity.resize(Slicer::EDGE_NEIGHBOURS_SIZE);
        for (auto& list : edgesConnectivity) list.reserve(20);
        verticesNewConnectivity.resize(Slicer::BUFFER_SIZE);
        for (auto& list : verticesNewConnectivity) list.reserve(5);
    }
    ~SlicerState() {
        if (tess) gluDeleteTess(tess);
    }
    // The state owns the tessellator handle and deletes it at the end; a copy would delete it
    // twice.
    SlicerState(const SlicerState&) = delete;
    SlicerState& operator=(const SlicerState&) = delete;
};

// One state serves every slice. A new SliceMesh overwrites what the accessors of Slicer refer to,
// so a result must be used or copied before the next cut, and two threads must not cut at once.
SlicerState& State() {
    static SlicerState state;
    return state;
}

// A source may come without UVs, normals or colours, or with too few: missing entries read as the
// type's default value. A negative index turns into a huge one in the cast and ends the same way.
template <class T>
T At(std::span<const T> list, int i) {
    return static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : T{};
}

// Fractions are cut off, not rounded: from 10 to 15 at t 0.5 gives 12.5 and so 12. The clamp keeps
// a t slightly outside 0..1 from wrapping round in the byte.
Color32 LerpColor(const Color32& from, const Color32& to, float t) {
    auto channel = [t](uint8_t x, uint8_t l) {
        const float v = static_cast<float>(x) + (static_cast<float>(l) - static_cast<float>(x)) * t;
        return static_cast<uint8_t>(std::clamp(std::trunc(v), 0.0f, 255.0f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// The cut point on the same 0.01 grid cell as p, added when missing; -1 past the buffer.
int FindOrAddCutPoint(SlicerState& s, const Vector3& p) {
    const Vector3 hashed = SliceGroup::Hash(p);
    for (size_t i = 0; i < s.cachedCutVertices.size(); ++i)
        if (s.cachedCutVertices[i].hashed == hashed) return static_cast<int>(i);
    // The neighbour lists are as many as BUFFER_SIZE and are handed out in step with the points,
    // so a point's index is also its list's index. This check keeps both within bounds.
    if (static_cast<int>(s.cachedCutVertices.size()) >= Slicer::BUFFER_SIZE) return -1;
    s.cachedCutVertices.push_back({p, hashed, -1});
    // Each new cut point takes the next free neighbour list.
    s.verticesNewConnectivity[static_cast<size_t>(s.verticesNewConnectivityIt++)].clear();
    return static_cast<int>(s.cachedCutVertices.size()) - 1;
}

int FindEdge(const SlicerState& s, int a, int b) {
    const int lo = std::min(a, b), hi = std::max(a, b);
    for (size_t i = 0; i < s.cachedEdges.size(); ++i)
        if (s.cachedEdges[i].a == lo && s.cachedEdges[i].b == hi) return static_cast<int>(i);
    return -1;
}

// A point has few neighbours, so a linear search is enough to keep the list free of duplicates.
void AddNeighbour(SlicerState& s, int point, int other) {
    auto& list = s.verticesNewConnectivity[static_cast<size_t>(point)];
    if (std::find(list.begin(), list.end(), other) == list.end()) list.push_back(other);
}

// False when the slice has more distinct cut points than the neighbour lists hold.
bool RecordCutEdge(SlicerState& s, const Vector3& i0, const Vector3& i1) {
    const int a = FindOrAddCutPoint(s, i0);
    const int b = a < 0 ? -1 : FindOrAddCutPoint(s, i1);
    if (a < 0 || b < 0) return false;
    if (FindEdge(s, a, b) < 0) s.cachedEdges.push_back({std::min(a, b), std::max(a, b), -1});
    AddNeighbour(s, a, b);
    AddNeighbour(s, b, a);
    return true;
}

// All counts at zero tell the caller that the slice failed. The halves may still hold what was
// added before the failure, so the counts decide, not the arrays.
MeshSlicerOutput Fail(SlicerState& s) {
    s.outputData.verticesACount = s.outputData.verticesBCount = 0;
    s.outputData.indicesACount = s.outputData.indicesBCount = 0;
    s.outputData.meshVerticesACount = s.outputData.meshVerticesBCount = 0;
    return s.outputData;
}

// [SECTION] cap outlines ---------------------------------------------------------------------------

int Survivor(const SlicerState& s, int hull) {
    // Links always point to a lower outline, so the walk ends.
    while (hull >= 0 && s.hulls[static_cast<size_t>(hull)].mergedInto != hull)
        hull = s.hulls[static_cast<size_t>(hull)].mergedInto;
    return hull;
}

// Joins two outlines under the lower number, which is what keeps the links in Survivor running
// downwards. The centre becomes the weighted mean: weight 6 at x 0 and weight 2 at x 4 give x 1
// with weight 8. The other outline's weight drops to 0 so that later sums over all outlines count
// its points once.
void Merge(SlicerState& s, int a, int b, int& unmerged) {
    a = Survivor(s, a);
    b = Survivor(s, b);
    if (a < 0 || b < 0 || a == b) return;
    const int lo = std::min(a, b), hi = std::max(a, b);
    Hull& low = s.hulls[static_cast<size_t>(lo)];
    Hull& high = s.hulls[static_cast<size_t>(hi)];
    const float weight = low.weight + high.weight;
    if (weight > 0.0f) low.center = (low.center * low.weight + high.center * high.weight) / weight;
    low.weight = weight;
    high.weight = 0.0f;
    high.mergedInto = lo;
    --unmerged;
}

// Walks the cut edges into outlines, then joins outlines whose points touch or whose edges link them.
void BuildOutlines(SlicerState& s) {
    const int edgeCount = static_cast<int>(s.cachedEdges.size());
    // Edges beyond the neighbour table get no list. A walk that reaches one stops there, and the
    // joining passes below put the pieces together again.
    const int known = std::min(edgeCount, Slicer::EDGE_NEIGHBOURS_SIZE);
    for (int e = 0; e < known; ++e) {
        auto& list = s.edgesConnectivity[static_cast<size_t>(e)];
        list.clear();
        const CutEdge& edge = s.cachedEdges[static_cast<size_t>(e)];
        // Two edges are neighbours when they share a cut point, so the other edges at both ends
        // are gathered, leaving out the edge itself.
        for (int end : {edge.a, edge.b})
            for (int other : s.verticesNewConnectivity[static_cast<size_t>(end)]) {
                const int found = FindEdge(s, end, other);
                if (found >= 0 && found != e) list.push_back(found);
            }
    }
    for (int start = 0; start < edgeCount; ++start) {
        if (s.cachedEdges[static_cast<size_t>(start)].hull >= 0) continue;
        const int h = static_cast<int>(s.hulls.size());
        Hull hull;
        hull.mergedInto = h;
        Vector3 sum(0.0f);
        int walked = 0;
        // Follows the first unvisited neighbour and never turns back. A walk begun in the middle
        // of an open chain, or one that meets a branch, therefore leaves edges over, which start
        // outlines of their own and are joined afterwards.
        for (int e = start; e >= 0;) {
            CutEdge& edge = s.cachedEdges[static_cast<size_t>(e)];
            edge.hull = h;
            ++walked;
            for (int end : {edge.a, edge.b}) {
                CutPoint& point = s.cachedCutVertices[static_cast<size_t>(end)];
                sum += point.position;
                // The first outline to reach a point keeps it. An edge of a later walk may thus
                // join points of two outlines, which is what the last pass looks for.
                if (point.hull < 0) point.hull = h;
            }
            int next = -1;
            if (e < known)
                for (int candidate : s.edgesConnectivity[static_cast<size_t>(e)])
                    if (s.cachedEdges[static_cast<size_t>(candidate)].hull < 0) {
                        next = candidate;
                        break;
                    }
            e = next;
        }
        // Each edge adds both its ends, hence twice the edge count. In a closed square of 4 edges
        // every corner is summed twice, giving 8 ends, and the centre is the plain mean of the
        // corners.
        hull.center = sum / (2.0f * static_cast<float>(walked));
        hull.weight = 2.0f * static_cast<float>(walked);
        s.hulls.push_back(hull);
    }
    int unmerged = static_cast<int>(s.hulls.size());
    if (unmerged < 2) return;
    const int points = static_cast<int>(s.cachedCutVertices.size());
    for (int i = 0; i < points && unmerged > 1; ++i)
        for (int j = i + 1; j < points && unmerged > 1; ++j) {
            const Vector3 d = s.cachedCutVertices[static_cast<size_t>(i)].position -
                              s.cachedCutVertices[static_cast<size_t>(j)].position;
            // The limit is on the squared distance, so points closer than about 0.045 units join
            // their outlines. Separate shapes with a narrower gap than that are capped as one
            // outline. Both loops stop early once a single outline is left.
            if (glm::dot(d, d) < 0.002f)
                Merge(s, s.cachedCutVertices[static_cast<size_t>(i)].hull,
                      s.cachedCutVertices[static_cast<size_t>(j)].hull, unmerged);
        }
    for (const CutEdge& edge : s.cachedEdges)
        Merge(s, s.cachedCutVertices[static_cast<size_t>(edge.a)].hull,
              s.cachedCutVertices[static_cast<size_t>(edge.b)].hull, unmerged);
}

// The surviving outline of a segment, from the first cut point on the grid cell of either end.
int SegmentHull(const SlicerState& s, const Vector3& first, const Vector3& second) {
    const Vector3 a = SliceGroup::Hash(first), b = SliceGroup::Hash(second);
    for (const CutPoint& point : s.cachedCutVertices)
        if (point.hashed == a || point.hashed == b) return Survivor(s, point.hull);
    return -1;
}

// [SECTION] tessellated caps

// A fan triangle facing less than this either way is flat and tells nothing of the outline.
constexpr float kFoldedFan = 1e-7f;

// The tessellator hands over one corner at a time. Since it is held to separate triangles, every
// third corner completes one, which is copied out as floats. The pointers are those given to
// gluTessVertex or made in OnTessCombine.
void GLAPIENTRY OnTessVertex(void* vertex, void* data) {
    auto& s = *static_cast<SlicerState*>(data);
    s.tessFan.push_back(static_cast<const std::array<double, 3>*>(vertex));
    if (s.tessFan.size() < 3) return;
    for (const auto* v : s.tessFan)
        s.tessellated.push_back(
            {static_cast<float>((*v)[0]), static_cast<float>((*v)[1]), static_cast<float>((*v)[2])});
    s.tessFan.clear();
}
void GLAPIENTRY OnTessBegin(GLenum, void* data) { static_cast<SlicerState*>(data)->tessFan.clear(); }
// Asking for edge flags makes the tessellator give separate triangles only.
void GLAPIENTRY OnTessEdgeFlag(GLboolean, void*) {}
// Called where contours cross or nearly meet and a new corner is needed. The tessellator keeps the
// pointer and passes it to OnTessVertex later, so the point must live on in the deque. The blend
// weights are not needed, since cap UVs are worked out from the position.
void GLAPIENTRY OnTessCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto& s = *static_cast<SlicerState*>(data);
    s.tessVertices.push_back({coords[0], coords[1], coords[2]});
    *out = &s.tessVertices.back();
}
// Drops the triangles gathered so far; if none follow, TessellateOutline reports false.
void GLAPIENTRY OnTessError(GLenum, void* data) { static_cast<SlicerState*>(data)->tessellated.clear(); }

// The outline's segments chained into closed loops (end to start on the 0.01 grid) and filled with
// the odd winding rule; false when the tessellator gives nothing.
bool TessellateOutline(SlicerState& s, int hull, const Vector3& normal) {
    // Made on first use and kept for later slices, so the callbacks and the winding rule are set
    // once.
    if (!s.tess) {
        s.tess = gluNewTess();
        if (!s.tess) return false;
        gluTessCallback(s.tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(&OnTessBegin));
        gluTessCallback(s.tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(&OnTessVertex));
        gluTessCallback(s.tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(&OnTessEdgeFlag));
        gluTessCallback(s.tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(&OnTessCombine));
        gluTessCallback(s.tess, GLU_TESS_ERROR_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(&OnTessError));
        // With the odd rule a loop inside another becomes a hole, whichever way either of them
        // runs.
        gluTessProperty(s.tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    }
    s.tessellated.clear();
    s.tessVertices.clear();
    const size_t segments = s.segmentHulls.size();
    s.chained.assign(segments, 0);
    // Giving the plane's normal spares the tessellator from estimating one out of the points,
    // which are nearly but not exactly flat.
    gluTessNormal(s.tess, normal.x, normal.y, normal.z);
    gluTessBeginPolygon(s.tess, &s);
    for (size_t start = 0; start < segments; ++start) {
        if (s.chained[start] || s.segmentHulls[start] != hull) continue;
        gluTessBeginContour(s.tess);
        // Each segment gives only its start point, because its end is the start of the next: A-B,
        // B-C, C-A feed A, B and C. The contour closes by itself from the last point to the first.
        // With no unused follower left the loop ends, and the outer loop opens another contour for
        // what remains.
        for (size_t k = start; k < segments;) {
            s.chained[k] = 1;
            const Vector3& p = s.verticesCut[2 * k];
            s.tessVertices.push_back({p.x, p.y, p.z});
            gluTessVertex(s.tess, s.tessVertices.back().data(), &s.tessVertices.back());
            // The next segment of the same outline starting where this one ends.
            const Vector3 end = SliceGroup::Hash(s.verticesCut[2 * k + 1]);
            size_t next = segments;
            for (size_t j = 0; j < segments; ++j)
                if (!s.chained[j] && s.segmentHulls[j] == hull && SliceGroup::Hash(s.verticesCut[2 * j]) == end) {
                    next = j;
                    break;
                }
            k = next;
        }
        gluTessEndContour(s.tess);
    }
    gluTessEndPolygon(s.tess);
    return !s.tessellated.empty();
}

} // namespace

// [SECTION] the cut --------------------------------------------------------------------------------

SliceGroup& Slicer::sliceA() { return State().sliceA; }
SliceGroup& Slicer::sliceB() { return State().sliceB; }
const MeshSlicerOutput& Slicer::outputData() { return State().outputData; }
const std::vector<Vector3>& Slicer::verticesCut() { return State().verticesCut; }
int Slicer::cutPointCount() { return static_cast<int>(State().cachedCutVertices.size()); }
// Merged outlines are counted too, since merging links them to the survivor and does not remove
// them.
int Slicer::hullCount() { return static_cast<int>(State().hulls.size()); }

// The plane holds the points where dot(normal, p) + distance is 0; for a unit normal this is the
// one nearest the origin. Normal (0, 1, 0) with distance -2 gives (0, 2, 0).
Vector3 Slicer::GetPointInPlane(const engine::Plane& plane) { return -plane.normal * plane.distance; }

Vector3 Slicer::IntersectSegment(const engine::Plane& plane, const Vector3& start, const Vector3& end) {
    const float along = glm::dot(plane.normal, end - start);
    // A segment along the plane has no single crossing, and dividing by 0 must be avoided, so its
    // start is returned. Otherwise t is not clamped: the point lies on the segment only if its
    // ends are on different sides, as SliceMesh makes sure. On the plane y = 2, from y 1 to y 5, t
    // is 1/4.
    if (along == 0.0f) return start;
    const float t = glm::dot(plane.normal, GetPointInPlane(plane) - start) / along;
    return start + (end - start) * t;
}

Vector3 Slicer::Project(const engine::Plane& plane, const Vector3& point) {
    return point - plane.normal * glm::dot(plane.normal, point - GetPointInPlane(plane));
}

bool Slicer::ComputeMostSignificantProjection(const Vector3& a, const Vector3& b) {
    return (a.x - b.x) * (a.x - b.x) > (a.y - b.y) * (a.y - b.y);
}

// Places a point within the bounds as a UV in 0..1. One part comes from z, the other from y, or
// from x reversed when horizontal: x 1 in 0..4 gives 0.75. Without the flip z comes first. A
// direction in which the bounds have no extent gives 0.5, as does a value that is not finite.
Vector2 Slicer::NormalizeToBounds(const Vector3& p, const Vector3& min, const Vector3& max, bool horizontal,
                                  bool flipOrientation) {
    auto part = [](float v, float lo, float hi) {
        const float extent = hi - lo;
        return std::abs(extent) > 1e-12f ? (v - lo) / extent : 0.5f;
    };
    const float w = part(p.z, min.z, max.z);
    const float u = horizontal ? 1.0f - part(p.x, min.x, max.x) : part(p.y, min.y, max.y);
    const Vector2 r = flipOrientation ? Vector2(u, w) : Vector2(w, u);
    auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.5f; };
    return {clamp01(r.x), clamp01(r.y)};
}

// Sorts the source triangles into half A and half B, splits those the plane crosses, then closes
// both halves with caps if asked. Any bad index, bad position or full buffer ends in Fail. The
// meshes are read from sliceA and sliceB, the returned struct carrying only counts and the centre.
MeshSlicerOutput Slicer::SliceMesh(const SliceSource& source, const SliceSettings& settings) {
    SlicerState& s = State();
    s.sliceA.ResetIterators();
    s.sliceB.ResetIterators();
    const int vertexCount = static_cast<int>(source.vertices.size());
    // Maps a source vertex to its index in the half it went to. One table serves both halves,
    // because a vertex lies on one side only. Vertices no triangle uses are never copied.
    s.vertexTranslation.assign(source.vertices.size(), -1);
    s.cachedCutVertices.clear();
    s.cachedEdges.clear();
    s.hulls.clear();
    s.verticesCut.clear();
    s.verticesNewConnectivityIt = 0;
    int meshVerticesA = 0, meshVerticesB = 0;
    Vector3 cutSum(0.0f);

    const Vector3 d = settings.sliceEnd - settings.sliceStart;
    const float length = glm::length(d);
    // For a line without z extent this is the line turned a quarter turn in xy, so the plane runs
    // along z. From (0, 0, 0) to (2, 0, 0) the normal is (0, 1, 0) and half A lies above. A line
    // of nearly no length gives a zero normal, which puts every vertex in half B and cuts nothing.
    const Vector3 n = length > 1e-5f ? Vector3(-d.y, d.x, d.z) / length : Vector3(0.0f);
    if (!IsFinite(n) || !IsFinite(settings.sliceStart)) return Fail(s);
    engine::Plane plane;
    plane.normal = n;
    plane.distance = -glm::dot(n, settings.sliceStart);
    const float planeSide = glm::dot(n, settings.sliceStart);
    // Half A is strictly on the normal's side; a vertex exactly on the plane belongs to half B.
    // Every side test goes through here, so triangles sharing an edge agree on whether it is cut.
    auto inA = [&](const Vector3& v) { return glm::dot(n, v) - planeSide > 0.0f; };

    const int indexCount = static_cast<int>(source.indices.size());
    for (int t = 0; t + 2 < indexCount; t += 3) {
        std::array<int, 3> corner{};
        std::array<bool, 3> sideA{};
        std::array<int, 3> currentIndices{};
        std::array<Vector3, 2> cut{};
        int cuts = 0, firstCrossed = -1;
        for (int i = 0; i < 3; ++i) {
            const int a = source.indices[static_cast<size_t>(t + i)];
            const int b = source.indices[static_cast<size_t>(t + (i + 1) % 3)];
            if (a < 0 || a >= vertexCount || b < 0 || b >= vertexCount) return Fail(s);
            const Vector3& va = source.vertices[static_cast<size_t>(a)];
            const Vector3& vb = source.vertices[static_cast<size_t>(b)];
            if (!IsFinite(va) || !IsFinite(vb)) return Fail(s);
            corner[static_cast<size_t>(i)] = a;
            sideA[static_cast<size_t>(i)] = inA(va);
            int& translated = s.vertexTranslation[static_cast<size_t>(a)];
            if (translated < 0) {
                SliceGroup& half = sideA[static_cast<size_t>(i)] ? s.sliceA : s.sliceB;
                translated = half.AddVertexWithUVAndNormal(va, At(source.UVs, a), At(source.normals, a),
                                                           At(source.vertexColor, a));
                if (translated < 0) return Fail(s);
                // Counts copied source vertices alone, apart from those made on the cut or for the
                // caps.
                ++(sideA[static_cast<size_t>(i)] ? meshVerticesA : meshVerticesB);
            }
            currentIndices[static_cast<size_t>(i)] = translated;
            // The edges are tested in the order 0-1, 1-2, 2-0, and a mixed triangle has two
            // crossed ones. Which came first decides below which edge each cut point lies on.
            if (inA(va) != inA(vb) && cuts < 2) {
                cut[static_cast<size_t>(cuts++)] = IntersectSegment(plane, va, vb);
                if (firstCrossed < 0) firstCrossed = i;
            }
        }
        const int onA = int(sideA[0]) + int(sideA[1]) + int(sideA[2]);
        if (onA == 0 || onA == 3 || cuts < 2) {
            (onA >= 2 ? s.sliceA : s.sliceB).AddTriangle(currentIndices);
            continue;
        }
        // The lone corner is the one whose side the other two do not share.
        const bool loneOnA = onA == 1;
        int L = 0;
        while (sideA[static_cast<size_t>(L)] != loneOnA) ++L;
        const int N = (L + 1) % 3, P = (L + 2) % 3;
        // When the lone corner is corner 0, cut[0] lies on the edge to N and cut[1] on the edge to
        // P. For corner 1 or 2 the edge from P is met first and the two swap. The array `from`
        // names the far corner of each cut edge to match.
        const bool case1 = firstCrossed == L;
        const std::array<int, 2> from = case1 ? std::array<int, 2>{N, P} : std::array<int, 2>{P, N};
        const Vector3& vl = source.vertices[static_cast<size_t>(corner[static_cast<size_t>(L)])];
        const Vector2 uvL = At(source.UVs, corner[static_cast<size_t>(L)]);
        const Vector3 nL = At(source.normals, corner[static_cast<size_t>(L)]);
        const Color32 cL = At(source.vertexColor, corner[static_cast<size_t>(L)]);
        for (int k = 0; k < 2; ++k) {
            const int x = corner[static_cast<size_t>(from[static_cast<size_t>(k)])];
            const Vector3& vx = source.vertices[static_cast<size_t>(x)];
            const float edge = glm::length(vl - vx);
            // The share of the way from the far corner to the lone one, used to blend UV, normal
            // and colour. With the far corner 1 unit below the plane and the lone corner 3 above,
            // it is 0.25.
            const float f = edge > 0.0f ? glm::length(cut[static_cast<size_t>(k)] - vx) / edge : 0.0f;
            const Vector2 uv = At(source.UVs, x) + (uvL - At(source.UVs, x)) * f;
            const Vector3 normal = At(source.normals, x) + (nL - At(source.normals, x)) * f;
            const Color32 color = LerpColor(At(source.vertexColor, x), cL, f);
            // Both halves get their own copy of the cut vertex, with an index that differs between
            // them, so each remembers its own pair in `intersections`.
            s.sliceA.intersections[static_cast<size_t>(k)] =
                s.sliceA.AddCutVertexWithUVAndNormal(cut[static_cast<size_t>(k)], uv, normal, color);
            s.sliceB.intersections[static_cast<size_t>(k)] =
                s.sliceB.AddCutVertexWithUVAndNormal(cut[static_cast<size_t>(k)], uv, normal, color);
        }
        // Must come before the triangles are added, since a full half leaves -1 in its
        // `intersections`.
        if (s.sliceA.overflowed || s.sliceB.overflowed) return Fail(s);
        if (!RecordCutEdge(s, cut[0], cut[1])) return Fail(s);

        SliceGroup& pn = loneOnA ? s.sliceB : s.sliceA;
        SliceGroup& lone = loneOnA ? s.sliceA : s.sliceB;
        const int iP = currentIndices[static_cast<size_t>(P)], iN = currentIndices[static_cast<size_t>(N)];
        const int iL = currentIndices[static_cast<size_t>(L)];
        // The lone side keeps one triangle and the other side a four-cornered piece split in two.
        // The corner orders differ between the branches because the cut points swap places; both
        // keep the winding of the source triangle, so the faces still look outwards.
        if (case1) {
            pn.AddTriangle(iP, pn.intersections[1], iN);
            pn.AddTriangle(pn.intersections[0], iN, pn.intersections[1]);
            lone.AddTriangle(lone.intersections[0], lone.intersections[1], iL);
        } else {
            pn.AddTriangle(iP, pn.intersections[0], iN);
            pn.AddTriangle(pn.intersections[0], pn.intersections[1], iN);
            lone.AddTriangle(lone.intersections[0], iL, lone.intersections[1]);
        }
        // Stores each segment in the direction in which half A's own triangle runs along it. All
        // segments of an outline then follow one another end to start, which TessellateOutline
        // relies on, and the cap can run them the opposite way to face outwards.
        const bool forward = (loneOnA && case1) || (!loneOnA && !case1);
        s.verticesCut.push_back(forward ? cut[0] : cut[1]);
        s.verticesCut.push_back(forward ? cut[1] : cut[0]);
        cutSum += cut[0] + cut[1];
    }

    // [SECTION] caps
    Vector3 center = cutSum;
    if (settings.fillInCenter) {
        if (settings.concaveMesh && !s.cachedEdges.empty()) BuildOutlines(s);
        if (s.hulls.empty()) {
            center = s.verticesCut.empty() ? Vector3(0.0f) : cutSum / static_cast<float>(s.verticesCut.size());
        } else {
            // Merged outlines weigh 0, so each edge end counts once in this mean.
            Vector3 sum(0.0f);
            float weight = 0.0f;
            for (const Hull& hull : s.hulls) {
                sum += hull.center * hull.weight;
                weight += hull.weight;
            }
            center = weight > 0.0f ? sum / weight : Vector3(0.0f);
        }
        const bool horizontal = ComputeMostSignificantProjection(GetPointInPlane(plane), d);
        auto capUV = [&](const Vector3& p) {
            const Vector2 r = NormalizeToBounds(p, settings.min, settings.max, horizontal, settings.flipOrientation);
            return settings.offset + settings.tilling * r;
        };
        // The normal points into half A, so A's cap moves 0.0025 into its own body and B's the
        // other way. The fan centre moves a further 0.05 times offsetPushSign: with 1 it sits at
        // 0.0525, with -1 at -0.0475, making the cap slightly hollow or domed.
        const Vector3 capOffset = settings.offsetCenter ? n * 0.0025f : Vector3(0.0f);
        const Vector3 centerOffset =
            settings.offsetCenter ? capOffset + n * (0.05f * settings.offsetPushSign) : Vector3(0.0f);
        // Each cap faces out of its half towards the other. The vectors are the plane normal,
        // reversed for A, times the length of the slice line.
        const Vector3 normalA(d.y, -d.x, -d.z), normalB(-d.y, d.x, d.z);
        const Color32 clear(0, 0, 0, 0);
        auto addCenter = [&](const Vector3& p, int& a, int& b) {
            a = s.sliceA.AddVertexWithUVAndNormal(p + centerOffset, capUV(p + centerOffset), normalA, clear);
            b = s.sliceB.AddVertexWithUVAndNormal(p - centerOffset, capUV(p - centerOffset), normalB, clear);
        };
        // Only surviving outlines get a centre vertex; the overall centre is added in any case.
        // Centres bypass the welding cache, so no rim point can merge with them.
        for (size_t h = 0; h < s.hulls.size(); ++h)
            if (s.hulls[h].mergedInto == static_cast<int>(h))
                addCenter(s.hulls[h].center, s.hulls[h].centerA, s.hulls[h].centerB);
        int centerA = -1, centerB = -1;
        addCenter(center, centerA, centerB);
        if (s.sliceA.overflowed || s.sliceB.overflowed) return Fail(s);

        // Adds or reuses a rim vertex and fills its other arrays straight away, which keeps them
        // in step. Points of one grid cell share a vertex, with the UV of the last one written.
        auto capVertex = [&](SliceGroup& half, const Vector3& p, const Vector3& normal) {
            const int it = half.AddVertexCaching(p);
            if (it < 0) return -1;
            half.AddUVAt(capUV(p), it);
            half.AddNormalAt(normal, it);
            half.AddColorAt(clear, it);
            return it;
        };
        const int hullTotal = static_cast<int>(s.hulls.size());
        // Each segment's fan: the survivor of its outline, or -1 for the overall centre.
        s.segmentHulls.clear();
        // The points in verticesCut come in pairs, so entry k here belongs to points 2k and 2k +
        // 1. Without concaveMesh every segment uses the overall centre.
        for (size_t k = 0; k + 1 < s.verticesCut.size(); k += 2) {
            int hull = -1;
            if (settings.concaveMesh && hullTotal > 0) {
                hull = SegmentHull(s, s.verticesCut[k], s.verticesCut[k + 1]);
                if (hull >= hullTotal) {
                    engine::Debug::Log("Found edge Index " + std::to_string(hull) + " but indexes size is " +
                                       std::to_string(hullTotal));
                    hull = -1;
                }
            }
            s.segmentHulls.push_back(hull);
        }
        // A fan covers its outline only when the outline is star-shaped from the fan's centre: every
        // fan triangle then faces the same way. An outline that is not (a U-shaped cut, whose centre
        // lies outside it) is tessellated instead, so no cap face folds over another.
        auto fanCentre = [&](int hull) { return hull < 0 ? center : s.hulls[static_cast<size_t>(hull)].center; };
        // Positive when the triangle centre, second, first faces the way of half A's cap, negative
        // when it faces back. Its size grows with the triangle's area.
        auto facing = [&](const Vector3& c, const Vector3& first, const Vector3& second) {
            return glm::dot(glm::cross(second - c, first - c), normalA);
        };
        s.tessellatedHulls.assign(s.hulls.size() + 1, 0);
        if (settings.concaveMesh)
            for (size_t h = 0; h <= s.hulls.size(); ++h) {
                const int hull = h == s.hulls.size() ? -1 : static_cast<int>(h);
                if (hull >= 0 && s.hulls[h].mergedInto != hull) continue;
                const Vector3 c = fanCentre(hull);
                float sum = 0.0f;
                bool forward = false, backward = false;
                for (size_t k = 0; k < s.segmentHulls.size(); ++k) {
                    if (s.segmentHulls[k] != hull) continue;
                    const float f = facing(c, s.verticesCut[2 * k], s.verticesCut[2 * k + 1]);
                    sum += f;
                    forward |= f > kFoldedFan;
                    backward |= f < -kFoldedFan;
                }
                // Triangles facing both ways mean the fan would fold. The sum then tells the main
                // direction: values of 3, 3 and -1 add up to 5, so the outline is tessellated with
                // sign 1. With one direction only, the entry stays 0 and the fan is used.
                if (forward && backward) s.tessellatedHulls[h] = sum >= 0.0f ? 1 : -1;
            }
        auto addCapTriangle = [&](const Vector3& p, const Vector3& q, const Vector3& r) {
            const int a1 = capVertex(s.sliceA, p + capOffset, normalA);
            const int a2 = capVertex(s.sliceA, q + capOffset, normalA);
            const int a3 = capVertex(s.sliceA, r + capOffset, normalA);
            const int b1 = capVertex(s.sliceB, p - capOffset, normalB);
            const int b2 = capVertex(s.sliceB, q - capOffset, normalB);
            const int b3 = capVertex(s.sliceB, r - capOffset, normalB);
            // Checked before either triangle is added, so both halves gain the face or neither
            // does. B gets the corners in reverse order, as its cap faces the other way.
            if (a1 < 0 || a2 < 0 || a3 < 0 || b1 < 0 || b2 < 0 || b3 < 0) return false;
            s.sliceA.AddTriangle(a1, a2, a3);
            s.sliceB.AddTriangle(b1, b3, b2);
            return true;
        };
        for (size_t k = 0; k < s.segmentHulls.size(); ++k) {
            const int hull = s.segmentHulls[k];
            // Outlines marked for tessellation are left to the loop below; drawing their fans as
            // well would cover the cap twice. A segment with outline -1 looks at the last entry,
            // that of the overall centre.
            if (s.tessellatedHulls[hull < 0 ? s.hulls.size() : static_cast<size_t>(hull)] != 0) continue;
            const Vector3& first = s.verticesCut[2 * k];
            const Vector3& second = s.verticesCut[2 * k + 1];
            const int fanA = hull < 0 ? centerA : s.hulls[static_cast<size_t>(hull)].centerA;
            const int fanB = hull < 0 ? centerB : s.hulls[static_cast<size_t>(hull)].centerB;
            const int a1 = capVertex(s.sliceA, first + capOffset, normalA);
            const int a2 = capVertex(s.sliceA, second + capOffset, normalA);
            const int b1 = capVertex(s.sliceB, first - capOffset, normalB);
            const int b2 = capVertex(s.sliceB, second - capOffset, normalB);
            if (a1 < 0 || a2 < 0 || b1 < 0 || b2 < 0) return Fail(s);
            // A runs the rim from second to first, against the direction of its body triangle on
            // the same segment, and B from first to second. That is what makes both caps face
            // outwards.
            s.sliceA.AddTriangle(fanA, a2, a1);
            s.sliceB.AddTriangle(fanB, b1, b2);
        }
        for (size_t h = 0; h < s.tessellatedHulls.size(); ++h) {
            if (s.tessellatedHulls[h] == 0) continue;
            const int hull = h == s.hulls.size() ? -1 : static_cast<int>(h);
            const float sign = static_cast<float>(s.tessellatedHulls[h]);
            // An outline the tessellator gives nothing for gets no cap faces, and the slice goes
            // on with the others.
            if (!TessellateOutline(s, hull, n)) continue;
            for (size_t t = 0; t + 2 < s.tessellated.size(); t += 3) {
                const Vector3 &p = s.tessellated[t], &q = s.tessellated[t + 1], &r = s.tessellated[t + 2];
                // The same way as the fan's own triangles (centre, second, first) would face.
                const bool ok = facing(p, r, q) * sign >= 0.0f ? addCapTriangle(p, q, r) : addCapTriangle(p, r, q);
                if (!ok) return Fail(s);
            }
        }
    }

    // These totals include cut and cap vertices. The mesh vertex counts below cover source
    // vertices only, and as cut vertices are added in between while the triangles are read, they
    // are plain counts and do not mark a range at the front of the arrays.
    s.outputData.verticesACount = s.sliceA.verticesIt;
    s.outputData.indicesACount = s.sliceA.indicesIt;
    s.outputData.verticesBCount = s.sliceB.verticesIt;
    s.outputData.indicesBCount = s.sliceB.indicesIt;
    s.outputData.meshVerticesACount = meshVerticesA;
    s.outputData.meshVerticesBCount = meshVerticesB;
    s.outputData.hullCenterX = center.x;
    s.outputData.hullCenterY = center.y;
    s.outputData.hullCenterZ = center.z;
    return s.outputData;
}

} // namespace Maroki
