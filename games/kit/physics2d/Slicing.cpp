/*
 * Cuts triangle lists by a line and display meshes by a plane along z, using the signed distance
 * from Line::Side to sort points into half A (zero or more) and half B. SliceBody runs
 * ClipTriangle twice over the same distances, once per half. SliceMesh routes whole triangles into
 * two HalfBuilders, splits the mixed ones and collects the crossing points as it goes; those are
 * chained into outlines, filled by EarClip and added to both halves as caps. Input is checked in
 * full before cutting starts, because the loops afterwards index and compare without further
 * tests.
 */
#include "games/kit/physics2d/Slicing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>

namespace GamesKit::Slicing {
namespace {

// Float input is widened to double here, so the tiny areas compared with kSliverArea are not lost
// in float rounding.
struct P2 {
    double x, y;
};

struct P3 {
    double x, y, z;
};

// A NaN coordinate would fail the >= 0 test and land in half B without notice, so both cutters
// refuse non-finite input first.
bool FinitePoint(B2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool FinitePoint(B2Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Twice the signed area of a, b, c: positive when counter-clockwise. (0,0), (1,0), (0,1) gives 1,
// an area of 0.5.
double Cross(P2 a, P2 b, P2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The cutting line as a unit normal n = (d.y, -d.x) / |d| and the start point; false for a line of
// (almost) no length.
struct Line {
    // From (0,0) to (2,0): d = (1,0) and n = (0,-1), so a point below the x axis has a positive
    // Side and goes to half A.
    double nx = 0, ny = 0, sx = 0, sy = 0, dx = 0, dy = 0;
    bool Set(double x0, double y0, double x1, double y1) {
        dx = x1 - x0;
        dy = y1 - y0;
        const double len = std::hypot(dx, dy);
        // Written as a negated greater-than so that a NaN length is refused too. Dividing by the
        // length makes Side a true distance.
        if (!(len > 1e-5) || !std::isfinite(len)) return false;
        dx /= len;
        dy /= len;
        nx = dy;
        ny = -dx;
        sx = x0;
        sy = y0;
        return true;
    }
    double Side(double x, double y) const { return nx * (x - sx) + ny * (y - sy); }
};

// ---- Body cutter ----

// The part of a triangle on one side (a at or above the line when upper, below otherwise), fanned
// into counter-clockwise triangles without slivers; the summed area of what was kept.
double ClipTriangle(const P2 (&p)[3], const double (&s)[3], bool upper, std::vector<B2Vec2>& out) {
    // One line through a triangle leaves at most four corners: two kept ones and two crossings.
    P2 poly[4];
    int n = 0;
    // The two tests are exact opposites, so a corner on the line belongs to A alone.
    auto inside = [upper](double v) { return upper ? v >= 0.0 : v < 0.0; };
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (inside(s[i])) poly[n++] = p[i];
        if (inside(s[i]) != inside(s[j])) {
            // From the lower-sorted end, so that a neighbour sharing the edge gets the same point.
            const bool swap = p[j].x < p[i].x || (p[j].x == p[i].x && p[j].y < p[i].y);
            const P2& a = swap ? p[j] : p[i];
            const P2& b = swap ? p[i] : p[j];
            const double sa = swap ? s[j] : s[i], sb = swap ? s[i] : s[j];
            // The ends lie on different sides, so the divisor is not zero. With sa = 3 and sb =
            // -1, t is 0.75.
            const double t = sa / (sa - sb);
            poly[n++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
    }
    double kept = 0.0;
    for (int k = 1; k + 1 < n; ++k) {
        P2 a = poly[0], b = poly[k], c = poly[k + 1];
        double area2 = Cross(a, b, c);
        if (area2 < 0) {
            std::swap(b, c);
            area2 = -area2;
        }
        // Skipped pieces are left out of the sum too, so the reported area matches the triangles
        // given out.
        if (0.5 * area2 < kSliverArea) continue;
        for (const P2& q : {a, b, c}) out.push_back({static_cast<float>(q.x), static_cast<float>(q.y)});
        kept += 0.5 * area2;
    }
    return kept;
}

// One triangle of fixture size is enough; smaller ones alone would leave the half without a body.
bool HoldsFixtureWorthy(const std::vector<B2Vec2>& t) {
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const P2 a{t[i].x, t[i].y}, b{t[i + 1].x, t[i + 1].y}, c{t[i + 2].x, t[i + 2].y};
        if (0.5 * std::fabs(Cross(a, b, c)) >= B2_MIN_TRIANGLE_AREA) return true;
    }
    return false;
}

// ---- Mesh cutter ----

struct Vertex {
    B2Vec3 p{0, 0, 0};
    B2Vec2 uv{0, 0};
    B2Vec3 n{0, 0, -1};
    B2Color32 c{255, 255, 255, 255};
};

float Lerp(float a, float b, double t) { return static_cast<float>(a + (b - a) * t); }

uint8_t LerpByte(uint8_t a, uint8_t b, double t) {
    return static_cast<uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
}

Vertex Mix(const Vertex& a, const Vertex& b, double t) {
    Vertex v;
    v.p = {Lerp(a.p.x, b.p.x, t), Lerp(a.p.y, b.p.y, t), Lerp(a.p.z, b.p.z, t)};
    v.uv = {Lerp(a.uv.x, b.uv.x, t), Lerp(a.uv.y, b.uv.y, t)};
    B2Vec3 n{Lerp(a.n.x, b.n.x, t), Lerp(a.n.y, b.n.y, t), Lerp(a.n.z, b.n.z, t)};
    const double len = std::sqrt(double(n.x) * n.x + double(n.y) * n.y + double(n.z) * n.z);
    // A blend of two unit normals can be shorter than one, so it is rescaled; opposite normals
    // cancel at the middle and a's is used instead.
    v.n = len > 1e-12 ? B2Vec3{float(n.x / len), float(n.y / len), float(n.z / len)} : a.n;
    v.c = {LerpByte(a.c.r, b.c.r, t), LerpByte(a.c.g, b.c.g, t), LerpByte(a.c.b, b.c.b, t), LerpByte(a.c.a, b.c.a, t)};
    return v;
}

bool PositionLess(const B2Vec3& a, const B2Vec3& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

double Area3(const B2Vec3& a, const B2Vec3& b, const B2Vec3& c) {
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
    return 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
}

// Builds one half's arrays and remembers which source vertices and cut edges it has already
// copied, so triangles that shared a vertex before the cut still share it after.
class HalfBuilder {
public:
    explicit HalfBuilder(MeshHalf& half, size_t sourceVertices) : half_(half), fromSource_(sourceVertices, -1) {}

    int32_t Source(int32_t i, const Vertex& v) {
        int32_t& slot = fromSource_[static_cast<size_t>(i)];
        if (slot < 0) slot = Add(v);
        return slot;
    }
    // The key is the edge's ordered index pair. The first triangle on an edge adds the crossing
    // and its neighbour gets the same index back.
    int32_t Edge(uint64_t key, const Vertex& v) {
        auto [it, added] = fromEdge_.emplace(key, 0);
        if (added) it->second = Add(v);
        return it->second;
    }
    // The four arrays grow together, so one index fits them all.
    int32_t Add(const Vertex& v) {
        half_.vertices.push_back(v.p);
        half_.uvs.push_back(v.uv);
        half_.normals.push_back(v.n);
        half_.colours.push_back(v.c);
        return static_cast<int32_t>(half_.vertices.size() - 1);
    }
    // Adds the triangle unless it is a sliver.
    bool Triangle(int32_t a, int32_t b, int32_t c) {
        const auto& v = half_.vertices;
        if (Area3(v[size_t(a)], v[size_t(b)], v[size_t(c)]) < kSliverArea) return false;
        half_.indices.insert(half_.indices.end(), {a, b, c});
        return true;
    }

private:
    MeshHalf& half_;
    std::vector<int32_t> fromSource_;
    std::unordered_map<uint64_t, int32_t> fromEdge_;
};

// A point where the plane crosses a mesh edge, shared by every edge at the same place.
struct CapPoint {
    Vertex v;
    double u = 0, w = 0; // in the plane: along the cut and along z
};

using PointKey = std::array<uint32_t, 3>;

// Compares the exact bits rather than using a tolerance, which works because crossing() computes a
// shared point from the same ends in the same order.
PointKey KeyOf(const B2Vec3& p) {
    PointKey k{};
    std::memcpy(&k[0], &p.x, 4);
    std::memcpy(&k[1], &p.y, 4);
    std::memcpy(&k[2], &p.z, 4);
    return k;
}

// Fills a simple polygon (indices into pts, any winding) by cutting off ears; a polygon that
// crosses itself is still filled, if not neatly, so the loop always ends.
void EarClip(const std::vector<CapPoint>& pts, std::vector<int32_t> ring, std::vector<std::array<int32_t, 3>>& out) {
    auto P = [&](int32_t i) { return P2{pts[size_t(i)].u, pts[size_t(i)].w}; };
    double area2 = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const P2 a = P(ring[i]), b = P(ring[(i + 1) % ring.size()]);
        area2 += a.x * b.y - b.x * a.y;
    }
    // After this the ring is counter-clockwise, so a positive Cross below marks a convex corner.
    if (area2 < 0) std::reverse(ring.begin(), ring.end());
    // Each pass takes one point off the ring, as a flat corner, an ear or a forced cut, so the
    // loop ends.
    while (ring.size() >= 3) {
        const size_t n = ring.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            const int32_t ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
            const P2 a = P(ia), b = P(ib), c = P(ic);
            const double cr = Cross(a, b, c);
            if (std::fabs(cr) <= 1e-14) { // a straight or doubled-back corner: drop the point
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                cut = true;
                break;
            }
            if (cr < 0) continue;
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                const int32_t ik = ring[k];
                if (ik == ia || ik == ib || ik == ic) continue;
                const P2 q = P(ik);
                // Strict tests: a point on the triangle's border does not block the ear.
                empty = !(Cross(a, b, q) > 0 && Cross(b, c, q) > 0 && Cross(c, a, q) > 0);
            }
            if (!empty) continue;
            out.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut) { // no ear: the outline crosses itself; cut the first corner regardless
            out.push_back({ring[n - 1], ring[0], ring[1]});
            ring.erase(ring.begin());
        }
    }
}

} // namespace

double TriangleListArea(const B2Vec2* t, int32_t count) {
    double area = 0;
    // A null list gives 0, and points after the last full triangle are ignored.
    for (int32_t i = 0; t && i + 2 < count; i += 3)
        area += 0.5 * Cross({t[i].x, t[i].y}, {t[i + 1].x, t[i + 1].y}, {t[i + 2].x, t[i + 2].y});
    return area;
}

BodyHalves SliceBody(B2Vec2 start, B2Vec2 end, const B2Vec2* triangles, int32_t count) {
    BodyHalves h;
    Line line;
    if (!triangles || count <= 0 || count % 3 != 0 || !FinitePoint(start) || !FinitePoint(end) ||
        !line.Set(start.x, start.y, end.x, end.y))
        return h;
    for (int32_t i = 0; i < count; ++i)
        if (!FinitePoint(triangles[i])) return h;
    double areaA = 0, areaB = 0;
    for (int32_t t = 0; t < count; t += 3) {
        P2 p[3];
        double s[3];
        for (int k = 0; k < 3; ++k) {
            p[k] = {triangles[t + k].x, triangles[t + k].y};
            s[k] = line.Side(p[k].x, p[k].y);
        }
        // Both halves use the same distances and the same crossing formula, so their shared border
        // matches.
        areaA += ClipTriangle(p, s, true, h.a);
        areaB += ClipTriangle(p, s, false, h.b);
    }
    // All or nothing: if one half has no triangle worth a fixture, the other is emptied too, so a
    // caller does not get half a cut.
    if (!HoldsFixtureWorthy(h.a) || !HoldsFixtureWorthy(h.b)) {
        h.a.clear();
        h.b.clear();
        h.output = {kMissed, 0, 0, 0.0f, 0.0f};
        return h;
    }
    h.output = {kDivided, static_cast<int32_t>(h.a.size()), static_cast<int32_t>(h.b.size()), static_cast<float>(areaA),
                static_cast<float>(areaB)};
    return h;
}

MeshHalves SliceMesh(const MeshInput& m, B2Vec3 start, B2Vec3 end, const CapMapping& map) {
    MeshHalves out;
    Line line;
    if (!m.vertices || m.vertexCount <= 0 || !m.indices || m.indexCount < 3 || !FinitePoint(start) ||
        !FinitePoint(end) || !line.Set(start.x, start.y, end.x, end.y))
        return out;
    const size_t nv = static_cast<size_t>(m.vertexCount);
    // A trailing partial triangle is ignored: 8 indices are read as 6.
    const int32_t ni = m.indexCount - m.indexCount % 3;
    for (int32_t i = 0; i < ni; ++i)
        if (m.indices[i] < 0 || m.indices[i] >= m.vertexCount) return out;
    std::vector<Vertex> src(nv);
    std::vector<double> side(nv);
    for (size_t i = 0; i < nv; ++i) {
        if (!FinitePoint(m.vertices[i])) return out;
        src[i].p = m.vertices[i];
        if (m.uvs && m.uvCount == m.vertexCount) src[i].uv = m.uvs[i];
        if (m.normals && m.normalCount == m.vertexCount) src[i].n = m.normals[i];
        if (m.colours && m.colourCount == m.vertexCount) src[i].c = m.colours[i];
        // Worked out once per vertex, so triangles sharing it agree on its side and no gap opens
        // between them.
        side[i] = line.Side(src[i].p.x, src[i].p.y);
    }

    HalfBuilder a(out.a, nv), b(out.b, nv);
    std::vector<CapPoint> capPoints;
    std::map<PointKey, int32_t> capIndex;
    std::vector<std::pair<int32_t, int32_t>> segments;

    // The point where the plane crosses edge i-j, made from the end that sorts first by position,
    // so that edges meeting at the same place (also across split seams) give the very same point.
    auto crossing = [&](int32_t i, int32_t j) {
        if (PositionLess(src[size_t(j)].p, src[size_t(i)].p)) std::swap(i, j);
        const double si = side[size_t(i)], sj = side[size_t(j)];
        return Mix(src[size_t(i)], src[size_t(j)], si / (si - sj));
    };
    auto capPointOf = [&](const Vertex& v) {
        // Vertices at one place but with different UVs or normals become one cap point, which is
        // what lets segments from neighbouring triangles join up. The first one met is kept.
        auto [it, added] = capIndex.emplace(KeyOf(v.p), 0);
        if (added) {
            CapPoint c;
            c.v = v;
            c.u = line.dx * (v.p.x - line.sx) + line.dy * (v.p.y - line.sy);
            c.w = v.p.z;
            capPoints.push_back(c);
            it->second = static_cast<int32_t>(capPoints.size() - 1);
        }
        return it->second;
    };

    for (int32_t t = 0; t < ni; t += 3) {
        const int32_t idx[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
        bool onA[3];
        int countA = 0;
        for (int k = 0; k < 3; ++k) countA += (onA[k] = side[size_t(idx[k])] >= 0.0) ? 1 : 0;
        if (countA == 3 || countA == 0) {
            HalfBuilder& h = countA == 3 ? a : b;
            h.Triangle(h.Source(idx[0], src[size_t(idx[0])]), h.Source(idx[1], src[size_t(idx[1])]),
                       h.Source(idx[2], src[size_t(idx[2])]));
            continue;
        }
        int32_t cut[2];
        int cuts = 0;
        for (HalfBuilder* h : {&a, &b}) {
            const bool upper = h == &a;
            int32_t poly[4];
            int n = 0;
            for (int k = 0; k < 3; ++k) {
                const int l = (k + 1) % 3;
                if (onA[k] == upper) poly[n++] = h->Source(idx[k], src[size_t(idx[k])]);
                if (onA[k] != onA[l]) {
                    const int32_t lo = std::min(idx[k], idx[l]), hi = std::max(idx[k], idx[l]);
                    const Vertex v = crossing(idx[k], idx[l]);
                    // Lower index in the high 32 bits: edge 7-3 and edge 3-7 both give (3 << 32) |
                    // 7.
                    poly[n++] = h->Edge((uint64_t(uint32_t(lo)) << 32) | uint32_t(hi), v);
                    // Recorded in the A pass alone; the B pass meets the same two crossings again.
                    if (upper) cut[cuts++] = capPointOf(v);
                }
            }
            for (int k = 1; k + 1 < n; ++k) h->Triangle(poly[0], poly[k], poly[k + 1]);
        }
        // Equal points mean the plane only grazes a corner, which adds no length to the outline.
        if (cuts == 2 && cut[0] != cut[1]) segments.emplace_back(cut[0], cut[1]);
    }

    // Chain the cut's segments into outlines and fill each with cap triangles for both halves.
    std::vector<std::vector<size_t>> at(capPoints.size());
    // Lists the segments touching each point, so the walk below finds the next one without
    // searching them all.
    for (size_t s = 0; s < segments.size(); ++s) {
        at[size_t(segments[s].first)].push_back(s);
        at[size_t(segments[s].second)].push_back(s);
    }
    std::vector<bool> used(segments.size(), false);
    std::vector<std::array<int32_t, 3>> capTris;
    for (size_t s0 = 0; s0 < segments.size(); ++s0) {
        if (used[s0]) continue;
        used[s0] = true;
        std::vector<int32_t> ring{segments[s0].first};
        int32_t cur = segments[s0].second;
        // Follows unused segments from point to point until it is back at the start.
        while (cur != ring.front()) {
            ring.push_back(cur);
            size_t next = segments.size();
            for (size_t s : at[size_t(cur)])
                if (!used[s]) {
                    next = s;
                    break;
                }
            if (next == segments.size()) break; // an open outline (the mesh has a hole): closed straight
            used[next] = true;
            cur = segments[next].first == cur ? segments[next].second : segments[next].first;
        }
        if (ring.size() >= 3) EarClip(capPoints, ring, capTris);
    }

    auto unit = [](double v, float lo, float hi) {
        return hi - lo > 1e-6f ? std::clamp((v - lo) / (double(hi) - lo), 0.0, 1.0) : 0.5;
    };
    // The normal points into A, so A's cut face looks the other way and B's looks along it.
    const B2Vec3 faceA{float(-line.nx), float(-line.ny), 0.0f}, faceB{float(line.nx), float(line.ny), 0.0f};
    for (HalfBuilder* h : {&a, &b}) {
        const B2Vec3 face = h == &a ? faceA : faceB;
        // Cap points are copied for each half and not shared with the sides, because they need the
        // flat face normal and their own UVs.
        std::vector<int32_t> mine(capPoints.size());
        for (size_t i = 0; i < capPoints.size(); ++i) {
            Vertex v = capPoints[i].v;
            const double s = map.horizontal ? unit(v.p.x, map.min.x, map.max.x) : unit(v.p.y, map.min.y, map.max.y);
            const double t = unit(v.p.z, map.min.z, map.max.z);
            v.uv = {float(map.offset.x + s * map.tiling.x), float(map.offset.y + t * map.tiling.y)};
            v.n = face;
            mine[i] = h->Add(v);
        }
        int32_t made = 0;
        for (auto tri : capTris) {
            const B2Vec3 &p0 = capPoints[size_t(tri[0])].v.p, &p1 = capPoints[size_t(tri[1])].v.p,
                         &p2 = capPoints[size_t(tri[2])].v.p;
            const double ux = p1.x - p0.x, uy = p1.y - p0.y, uz = p1.z - p0.z;
            const double vx = p2.x - p0.x, vy = p2.y - p0.y, vz = p2.z - p0.z;
            const double dot = (uy * vz - uz * vy) * face.x + (uz * vx - ux * vz) * face.y;
            // tri is a copy: the halves face opposite ways, so each needs its own winding of the
            // same triangle.
            if (dot < 0) std::swap(tri[1], tri[2]);
            made += h->Triangle(mine[size_t(tri[0])], mine[size_t(tri[1])], mine[size_t(tri[2])]) ? 1 : 0;
        }
        out.capTriangles = std::max(out.capTriangles, made);
    }
    if (!capPoints.empty()) {
        double cx = 0, cy = 0, cz = 0;
        for (const CapPoint& c : capPoints) {
            cx += c.v.p.x;
            cy += c.v.p.y;
            cz += c.v.p.z;
        }
        const double k = 1.0 / double(capPoints.size());
        out.hullCentre = {float(cx * k), float(cy * k), float(cz * k)};
    }
    // Judged by indices, since cap points may have added vertices to a half without triangles.
    // After a miss the mesh sits in one half, uncut.
    out.status = !out.a.indices.empty() && !out.b.indices.empty() ? MeshSliceStatus::Divided : MeshSliceStatus::Missed;
    return out;
}

} // namespace GamesKit::Slicing
