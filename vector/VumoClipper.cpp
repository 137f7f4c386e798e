// Fixed-point polygon toolkit over Clipper.
#include "vector/VumoClipper.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <limits>

#include "vector/VectorLog.h"
#include "vector/internal/MathUtil.h"

namespace VumoPolygon::VumoClipper {

using namespace ClipperLib;

namespace {

// Clipper throws for coordinates outside its range; such input yields an empty result here.
bool AddAll(Clipper& c, const Paths& paths, PolyType type) {
    try {
        // AddPaths skips paths with too few points and reports that through its return value, not
        // by throwing. The result is ignored here, so an empty polygon counts as added and only a
        // range error gives false.
        c.AddPaths(paths, type, true);
        return true;
    } catch (const clipperException& e) {
        VumoVectorGraphics::VectorLog::Warning(std::string("Polygon clipping failed: ") + e.what());
        return false;
    }
}

template <typename Out>
bool Run(Clipper& c, ClipType type, Out& out, PolyFillType fill = pftEvenOdd) {
    try {
        // Subject and clip share one fill rule. Under the even-odd default, overlaps inside the
        // same list cancel: a spot covered by two subject polygons counts as outside.
        return c.Execute(type, out, fill, fill);
    } catch (const clipperException& e) {
        VumoVectorGraphics::VectorLog::Warning(std::string("Polygon clipping failed: ") + e.what());
        return false;
    }
}

PolyTreePtr BooleanTree(const PolygonList& subject, const PolygonList& clip, ClipType type) {
    auto tree = std::make_unique<PolyTree>();
    Clipper c;
    // When either input is refused nothing runs, so callers get an empty tree, never null.
    if (AddAll(c, subject, ptSubject) && AddAll(c, clip, ptClip)) Run(c, type, *tree);
    return tree;
}

// Plain 64-bit products: differences below 2^31 units per axis, which is 32768 world units, keep
// the sum in range.
std::int64_t Dot(IntPoint a, IntPoint b) { return a.X * b.X + a.Y * b.Y; }

// v lies in [0, denom] with the sign of denom (both ends included).
bool InUnitRange(std::int64_t v, std::int64_t denom) {
    // Tests whether v / denom lies in 0..1 without dividing, so nothing is rounded: -3 over -4
    // passes, 3 over -4 does not. A zero v passes even for a zero denom, so callers must rule out
    // denom == 0 first.
    return v == 0 || (0 < v && v <= denom) || (denom <= v && v < 0);
}

} // namespace

Hole::Hole(VumoClipper::Polygon polygon) : Polygon(std::move(polygon)) {
    // For integers min() is the most negative value, so the first real vertex replaces it. The
    // strict comparison below then keeps the earliest of several equally rightmost vertices.
    MaxX = std::numeric_limits<std::int64_t>::min();
    MaxXIndex = 0;
    for (size_t i = 0; i < Polygon.size(); ++i)
        if (Polygon[i].X > MaxX) {
            MaxX = Polygon[i].X;
            MaxXIndex = static_cast<int>(i);
        }
}

// ---------------------------------------------------------------- conversions

std::int64_t ToFixedPoint(float floatValue) {
    // Scaling a float by a power of two is exact in double, so nearbyint does the only rounding:
    // in the default rounding mode 0.5 units become 0 and 1.5 units become 2.
    return VumoVectorGraphics::internal::SaturatingTrunc(
        std::nearbyint(static_cast<double>(floatValue) * FixedPointScale));
}

// A float holds 24 significant bits, so single units survive only up to 2^24, which is 256 world
// units. Larger coordinates may come back slightly moved.
float FromFixedPoint(std::int64_t fixedValue) { return static_cast<float>(fixedValue * InverseFixedPointScale); }

// z is dropped here and comes back as 0 in ToVector3, so shapes must already lie in the xy plane.
IntPoint ToIntPoint(glm::vec3 p) { return {ToFixedPoint(p.x), ToFixedPoint(p.y)}; }

glm::vec3 ToVector3(IntPoint p) { return {FromFixedPoint(p.X), FromFixedPoint(p.Y), 0.0f}; }

Polygon ToPolygon(const std::vector<glm::vec3>& vertices) {
    Polygon out;
    out.reserve(vertices.size());
    for (const auto& v : vertices) out.push_back(ToIntPoint(v));
    return out;
}

Polygon ToPolygon(const std::vector<glm::vec3>& vertices, const glm::mat4& relativeToLocalToWorld) {
    // The matrix must be invertible. The mapped w is discarded without a division, so it must also
    // be affine.
    glm::mat4 worldToLocal = glm::inverse(relativeToLocalToWorld);
    Polygon out;
    out.reserve(vertices.size());
    for (const auto& v : vertices) out.push_back(ToIntPoint(glm::vec3(worldToLocal * glm::vec4(v, 1.0f))));
    return out;
}

std::vector<glm::vec3> ToVector3(const Polygon& polygon) {
    std::vector<glm::vec3> out;
    ToVector3(polygon, out);
    return out;
}

void ToVector3(const Polygon& polygon, std::vector<glm::vec3>& vertices) {
    // Resizing replaces whatever the caller's vector held and lets its capacity be reused between
    // calls.
    vertices.resize(polygon.size());
    for (size_t i = 0; i < polygon.size(); ++i) vertices[i] = ToVector3(polygon[i]);
}

IntPoint Add(IntPoint a, IntPoint b) { return {a.X + b.X, a.Y + b.Y}; }
IntPoint Subtract(IntPoint a, IntPoint b) { return {a.X - b.X, a.Y - b.Y}; }

PolygonList ToPolygonList(const PolyTree& polyTree) {
    PolygonList out;
    // Flattens the nesting: outlines and holes end up side by side in one list. Even-odd filling,
    // as used by the booleans here, tells them apart again.
    PolyTreeToPaths(polyTree, out);
    return out;
}

// ---------------------------------------------------------------- from meshes

std::optional<PolygonList> CreatePolygons(const Meshes::VectorMesh& mesh) {
    return CreatePolygons(mesh, glm::mat4(1.0f));
}

std::optional<PolygonList> CreatePolygons(const Meshes::VectorMesh& mesh, const glm::mat4& transform) {
    std::vector<IntPoint> fixed;
    fixed.reserve(mesh.vertices.size());
    // Each vertex is converted once, before the triangles are formed, so triangles sharing an
    // index get identical points and their common edge disappears in the union.
    for (const auto& v : mesh.vertices) fixed.push_back(ToIntPoint(glm::vec3(transform * glm::vec4(v, 1.0f))));
    PolygonList triangles;
    const size_t count = fixed.size();
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        std::uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        // A triangle with an index past the vertices is skipped and the rest are kept. The loop
        // condition likewise ignores one or two leftover indices at the end.
        if (a >= count || b >= count || c >= count) continue;
        triangles.push_back({fixed[a], fixed[b], fixed[c]});
    }
    Clipper clipper;
    PolygonList solution;
    // Even-odd makes the triangles' turning direction irrelevant, but areas covered twice cancel:
    // two identical triangles leave nothing, and the caller gets nullopt.
    if (AddAll(clipper, triangles, ptClip)) Run(clipper, ctUnion, solution);
    if (solution.empty()) return std::nullopt;
    return solution;
}

std::optional<Polygon> CreatePolygon(const Meshes::VectorMesh& mesh) { return CreatePolygon(mesh, glm::mat4(1.0f)); }

std::optional<Polygon> CreatePolygon(const Meshes::VectorMesh& mesh, const glm::mat4& transform) {
    auto polygons = CreatePolygons(mesh, transform);
    if (!polygons || polygons->empty()) return std::nullopt;
    // Only the first contour in Clipper's output order is returned. Further islands and holes are
    // dropped, so use CreatePolygons for meshes that may have them.
    return (*polygons)[0];
}

// ---------------------------------------------------------------- booleans

PolyTreePtr Union(const PolygonList& polys, const Polygon& polyToAdd) {
    return BooleanTree(polys, {polyToAdd}, ctUnion);
}
PolyTreePtr Union(const PolygonList& polys, const PolygonList& polysToAdd) {
    return BooleanTree(polys, polysToAdd, ctUnion);
}

bool UnionIfConnected(const PolygonList& polys, const Polygon& polyToAdd, PolyTreePtr& newPolyTree) {
    // The caller's tree is replaced before any test, so after a false return it is empty and no
    // longer holds the earlier result.
    newPolyTree = std::make_unique<PolyTree>();
    Clipper c;
    if (!AddAll(c, polys, ptSubject) || !AddAll(c, {polyToAdd}, ptClip)) return false;
    PolygonList intersection;
    Run(c, ctIntersection, intersection);
    // Connected means sharing area: polygons that meet only along an edge or at a corner have no
    // intersection contour and are reported as not connected.
    if (intersection.empty()) return false;
    // Clipper keeps its added paths after Execute, so the same object can run a second operation
    // on them.
    Run(c, ctUnion, *newPolyTree);
    return true;
}

void Intersect(const PolygonList& polys, const PolygonList& polysToAdd, PolyTree& newPolyTree) {
    // Cleared up front so that refused input leaves an empty tree instead of the caller's previous
    // result.
    newPolyTree.Clear();
    Clipper c;
    if (AddAll(c, polys, ptSubject) && AddAll(c, polysToAdd, ptClip)) Run(c, ctIntersection, newPolyTree);
}

void Intersect(const PolygonList& polys, const Polygon& polyToAdd, PolyTree& newPolyTree) {
    Intersect(polys, PolygonList{polyToAdd}, newPolyTree);
}

PolyTreePtr Remove(const PolygonList& polys, const Polygon& polyToRemove) {
    return BooleanTree(polys, {polyToRemove}, ctDifference);
}

PolyTreePtr Remove(const PolygonList& polys, const PolygonList& polysToRemove) {
    return BooleanTree(polys, polysToRemove, ctDifference);
}

PolyTreePtr Remove(const PolygonList& polys, const Polygon& polyToRemove, PolygonList& removedIntersection) {
    Clipper c;
    removedIntersection.clear();
    if (!AddAll(c, polys, ptSubject) || !AddAll(c, {polyToRemove}, ptClip)) return nullptr;
    Run(c, ctIntersection, removedIntersection);
    // Null here means nothing was cut, unlike the other overloads, which return a tree in that
    // case. If polyToRemove covers everything, the result is a non-null tree without children.
    if (removedIntersection.empty()) return nullptr;
    auto tree = std::make_unique<PolyTree>();
    Run(c, ctDifference, *tree);
    return tree;
}

PolygonList Simplify(const Polygon& polygon, PolyFillType subjFillType, PolyFillType clipFillType) {
    Clipper c;
    // Makes Clipper split contours that touch themselves at a vertex, so the output polygons are
    // strictly simple.
    c.StrictlySimple(true);
    PolygonList out;
    if (!AddAll(c, {polygon}, ptSubject)) return out;
    try {
        // The subject's fill rule decides what happens to overlaps: a loop wound twice stays
        // filled under non-zero but becomes a hole under even-odd.
        c.Execute(ctUnion, out, subjFillType, clipFillType);
    } catch (const clipperException&) {
        out.clear();
    }
    return out;
}

// The empty polygon adds no edges, so this union only resolves the list against itself and
// arranges the contours as outlines, holes and islands.
PolyTreePtr ToPolyTree(const PolygonList& polygons) { return Union(polygons, Polygon{}); }

// ---------------------------------------------------------------- offsets

double CalcArcTolerance(double d) { return d >= 1.0 ? OffsetArcTolerance * d : OffsetArcTolerance * d * -2.0; }

namespace {
template <typename Out>
void RunOffset(const PolygonList& polygons, double distance, Out& out, JoinType joinType, EndType endType) {
    // The miter limit of 2 lets a mitred corner reach at most twice the offset distance before it
    // is cut off. The arc tolerance given here is replaced on the next line.
    ClipperOffset offset(2.0, 0.25);
    // The tolerance grows with the distance, so round joins get a similar number of steps at any
    // size: 65536 gives 3276.8, and -65536 gives 6553.6, twice as coarse.
    offset.ArcTolerance = CalcArcTolerance(distance);
    try {
        offset.AddPaths(polygons, joinType, endType);
        // The distance is in fixed-point units, so one world unit is 65536. Positive values grow
        // the outlines and negative ones shrink them.
        offset.Execute(out, distance);
    } catch (const clipperException& e) {
        VumoVectorGraphics::VectorLog::Warning(std::string("Polygon offset failed: ") + e.what());
    }
}
} // namespace

PolyTreePtr Offset(const Polygon& polygon, double d, JoinType j, EndType e) {
    return Offset(PolygonList{polygon}, d, j, e);
}

PolyTreePtr Offset(const PolygonList& polygons, double d, JoinType j, EndType e) {
    auto tree = std::make_unique<PolyTree>();
    RunOffset(polygons, d, *tree, j, e);
    return tree;
}

void Offset(const Polygon& polygon, double d, PolygonList& result, JoinType j, EndType e) {
    Offset(PolygonList{polygon}, d, result, j, e);
}

void Offset(const PolygonList& polygons, double d, PolygonList& result, JoinType j, EndType e) {
    result.clear();
    RunOffset(polygons, d, result, j, e);
}

PolyTreePtr Inset(const PolygonList& polygons, double insetDistance, JoinType j, EndType e) {
    // The sign of insetDistance does not matter. If the shape is too thin to survive shrinking,
    // inner is empty and the whole shape is returned as the band.
    PolyTreePtr inner = Offset(polygons, -std::fabs(insetDistance), j, e);
    return Remove(polygons, ToPolygonList(*inner));
}

// ---------------------------------------------------------------- tests and measures

bool IsTouching(const PolygonList& polys, const Polygon& polyToAdd) {
    PolyTree tree;
    Intersect(polys, polyToAdd, tree);
    // Needs common area, as in UnionIfConnected: merely sharing an edge does not count.
    return tree.ChildCount() > 0;
}

bool IsInside(IntPoint point, const Polygon& polygon, const PolygonList* holes) {
    // PointInPolygon returns 0 outside, 1 inside and -1 on the boundary. Comparing with 0 both
    // here and for the holes is what gives the two boundaries their opposite treatment.
    if (PointInPolygon(point, polygon) == 0) return false;
    if (holes)
        for (const auto& hole : *holes)
            if (PointInPolygon(point, hole) != 0) return false;
    return true;
}

// The qualification sends the call to Clipper's function instead of back to this one.
double Area(const Polygon& polygon) { return ClipperLib::Area(polygon); }

double WorldArea(const Polygon& polygon) {
    // One world unit is 65536, so a 2 by 3 rectangle measures 6 * 65536^2 and comes out as 6.
    double one = static_cast<double>(ToFixedPoint(1.0f));
    return VumoClipper::Area(polygon) * (1.0 / (one * one));
}

// ---------------------------------------------------------------- intersections

bool IntersectRay(IntPoint p, IntPoint dir, IntPoint edge0, IntPoint edge1, IntPoint& intersection) {
    intersection = {0, 0};
    IntPoint e = Subtract(edge1, edge0);
    // n is perpendicular to dir, so a dot product with it cancels the ray's share and leaves the
    // position along the edge, as s / denom.
    IntPoint n{-dir.Y, dir.X};
    std::int64_t denom = Dot(e, n);
    // Parallel edges are misses, including one that lies on the ray itself.
    if (denom == 0) return false;
    IntPoint w = Subtract(p, edge0);
    // Integer division makes t a whole number of dir steps, so hits are only as fine as dir is
    // short. From (0, 0) along (1, 0), the edge (5, -10)-(8, 10) gives 130 / 20 = 6, and the hit
    // is (6, 0) rather than 6.5.
    std::int64_t t = (w.Y * e.X - w.X * e.Y) / denom;
    if (t < 0) return false;
    std::int64_t s = Dot(w, n);
    if (!InUnitRange(s, denom)) return false;
    intersection = {p.X + t * dir.X, p.Y + t * dir.Y};
    return true;
}

bool IntersectSegments(IntPoint a0, IntPoint a1, IntPoint b0, IntPoint b1, IntPoint& intersection) {
    intersection = {0, 0};
    IntPoint da = Subtract(a1, a0), db = Subtract(b1, b0);
    IntPoint n{-da.Y, da.X};
    std::int64_t denom = Dot(db, n);
    if (denom == 0) return false;
    IntPoint w = Subtract(a0, b0);
    std::int64_t h = w.Y * db.X - w.X * db.Y;
    std::int64_t s = Dot(w, n);
    // h / denom is the position along a, s / denom the one along b. For (0, 0)-(10, 0) and (4,
    // -5)-(4, 5) they are 40 / 100 and 50 / 100, so the hit is (4, 0). Deciding in integers keeps
    // rounding out of the yes or no, and touching ends count as hits.
    if (!InUnitRange(h, denom) || !InUnitRange(s, denom)) return false;
    // The whole point is computed in double and only then truncated toward zero.
    double f = static_cast<double>(h) / static_cast<double>(denom);
    using VumoVectorGraphics::internal::SaturatingTrunc;
    intersection = {SaturatingTrunc(static_cast<double>(a0.X) + f * static_cast<double>(da.X)),
                    SaturatingTrunc(static_cast<double>(a0.Y) + f * static_cast<double>(da.Y))};
    return true;
}

std::optional<PolygonLineIntersection> IntersectSegment(IntPoint a0, IntPoint a1, const Polygon& polygon) {
    std::optional<PolygonLineIntersection> best;
    double bestDist = 0;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        IntPoint hit;
        if (!IntersectSegments(a0, a1, polygon[i], polygon[j], hit)) continue;
        double dx = static_cast<double>(hit.X - a0.X), dy = static_cast<double>(hit.Y - a0.Y);
        // Squared distances rank the same as real ones, and double avoids 64-bit overflow for
        // far-apart points.
        double d = dx * dx + dy * dy;
        // The hit nearest to a0 wins. On a tie the earlier edge stays, so a hit on a shared vertex
        // reports the first edge found there.
        if (!best || d < bestDist) {
            best = PolygonLineIntersection{polygon, a0, a1, hit, static_cast<int>(i), static_cast<int>(j)};
            bestDist = d;
        }
    }
    return best;
}

std::optional<PolygonLineIntersection> IntersectSegment(IntPoint a0, IntPoint a1, const PolygonList& polygons) {
    std::optional<PolygonLineIntersection> best;
    double bestDist = 0;
    for (const auto& polygon : polygons) {
        auto hit = IntersectSegment(a0, a1, polygon);
        if (!hit) continue;
        double dx = static_cast<double>(hit->Intersection.X - a0.X),
               dy = static_cast<double>(hit->Intersection.Y - a0.Y);
        double d = dx * dx + dy * dy;
        if (!best || d < bestDist) {
            // The polygon copy inside the hit is moved, not copied again.
            best = std::move(hit);
            bestDist = d;
        }
    }
    return best;
}

bool IntersectSegment(IntPoint a0, IntPoint a1, const Polygon& polygon, IntPoint& intersection) {
    auto hit = IntersectSegment(a0, a1, polygon);
    intersection = hit ? hit->Intersection : IntPoint{0, 0};
    return hit.has_value();
}

bool IntersectSegment(IntPoint a0, IntPoint a1, const PolygonList& polygons, IntPoint& intersection,
                      Polygon& intersectedPolygon) {
    auto hit = IntersectSegment(a0, a1, polygons);
    intersection = hit ? hit->Intersection : IntPoint{0, 0};
    // The caller receives a copy of the polygon that was hit, or an empty one on a miss.
    intersectedPolygon = hit ? hit->Polygon : Polygon{};
    return hit.has_value();
}

// ---------------------------------------------------------------- holes

PolygonList MergeHoles(const PolyTree& polyTree) {
    PolygonList result;
    // The root of a PolyTree has no contour of its own; its children are the outermost outlines.
    for (const PolyNode* node : polyTree.Childs) MergeHoles(*node, result);
    return result;
}

// The temporary tree lives until the end of the full expression, so the reference stays valid
// throughout the call.
PolygonList MergeHoles(const PolygonList& polygons) { return MergeHoles(*ToPolyTree(polygons)); }

void MergeHoles(const PolyNode& node, PolygonList& result) {
    // node must be an outline, not a hole, because levels alternate: its children are holes and
    // their children are islands.
    if (node.ChildCount() == 0) {
        result.push_back(node.Contour);
        return;
    }
    PolygonList holes;
    holes.reserve(node.Childs.size());
    for (const PolyNode* child : node.Childs) holes.push_back(child->Contour);
    MergeHolesInternal(node.Contour, holes, result);
    // Islands inside holes are separate solids, so each starts its own merged polygon instead of
    // joining this one.
    for (const PolyNode* child : node.Childs)
        for (const PolyNode* island : child->Childs) MergeHoles(*island, result);
}

void MergeHoles(const Polygon& outerPolygon, const PolygonList& holePolygons, PolygonList& result) {
    if (holePolygons.empty()) result.push_back(outerPolygon);
    else MergeHolesInternal(outerPolygon, holePolygons, result);
}

void MergeHolesInternal(const Polygon& outerPolygon, const PolygonList& holePolygons, PolygonList& result) {
    Polygon merged = outerPolygon;
    std::vector<Hole> holes;
    holes.reserve(holePolygons.size());
    for (const auto& h : holePolygons) holes.emplace_back(h);
    // Rightmost holes go first. A hole standing to the right of another is then already part of
    // merged when the other casts its ray, so the bridge stops at it instead of crossing it.
    std::sort(holes.begin(), holes.end(), [](const Hole& a, const Hole& b) { return a.MaxX > b.MaxX; });

    for (const Hole& hole : holes) {
        if (hole.Polygon.empty() || merged.empty()) continue;
        const IntPoint M = hole.Polygon[hole.MaxXIndex];
        bool found = false;
        std::int64_t bestDx = 0;
        size_t edgeIndex = 0;
        IntPoint I;
        for (size_t i = 0; i < merged.size(); ++i) {
            IntPoint hit;
            // Casts a ray in +x from the hole's rightmost vertex. The edge with the smallest dx is
            // the first one met, so the bridge to it crosses no other edge of merged.
            if (!IntersectRay(M, {1, 0}, merged[i], merged[(i + 1) % merged.size()], hit)) continue;
            std::int64_t dx = hit.X - M.X;
            if (!found || dx < bestDx) {
                found = true;
                bestDx = dx;
                edgeIndex = i;
                I = hit;
            }
        }
        if (!found) continue; // the hole is left out

        Polygon run;
        size_t insertAfter = edgeIndex;
        auto vertexIt = std::find(merged.begin(), merged.end(), I);
        if (vertexIt != merged.end()) {
            insertAfter = static_cast<size_t>(vertexIt - merged.begin());
        } else {
            run.push_back(I);
        }
        const size_t n = hole.Polygon.size();
        // Walks once round the hole, starting at M and wrapping past the end of its list.
        for (size_t k = 0; k < n; ++k) run.push_back(hole.Polygon[(hole.MaxXIndex + k) % n]);
        // The way back runs one unit beside the way out, so no vertex repeats. This suits outlines
        // with positive area and holes turning the other way, as Clipper's trees deliver them. In
        // the square (0, 0)-(100, 100) with M = (60, 50), the bridge goes (100, 50) to M and
        // returns over (59, 51) and (101, 51).
        run.push_back({M.X - 1, M.Y + 1});
        run.push_back({I.X + 1, I.Y + 1});
        // After the last vertex the position wraps to 0, which is the same place in a closed
        // outline.
        size_t at = (insertAfter + 1) % merged.size();
        merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
    }
    result.push_back(std::move(merged));
}

} // namespace VumoPolygon::VumoClipper
