// Convex decomposition of simple polygons for the 2D colliders (Box2D takes convex pieces only).
#include "engine/physics/internal/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_internal {

namespace {

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a, zero when all three are in line. (0,0), (2,0), (0,1) gives 2.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return a * 0.5f;
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside.
bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Counter-clockwise polygon, convex when every turn is a left turn.
bool IsConvex(const std::vector<Vector2>& p) {
    // A flat corner fails as well as a right turn, so a merge that would leave one is refused.
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 1e-9f) return false;
    return true;
}

// Polygons a and b (both counter-clockwise) sharing the edge a[i]->a[i+1] == b[j+1]->b[j].
bool SharedEdge(const std::vector<Vector2>& a, const std::vector<Vector2>& b, size_t& ia, size_t& jb) {
    for (size_t i = 0; i < a.size(); ++i) {
        // Two pieces of the same winding run along a common edge in opposite directions, hence the
        // swapped ends. Exact comparison works because pieces hold unchanged copies of the same
        // points.
        const Vector2 &p = a[i], &q = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            if (b[j] == q && b[(j + 1) % b.size()] == p) {
                ia = i;
                jb = j;
                return true;
            }
        }
    }
    return false;
}

std::vector<Vector2> Merge(const std::vector<Vector2>& a, const std::vector<Vector2>& b, size_t ia, size_t jb) {
    // Walk a from the end of the shared edge round to its start, then b's far side.
    std::vector<Vector2> out;
    for (size_t k = 0; k < a.size(); ++k) out.push_back(a[(ia + 1 + k) % a.size()]);
    // Corners 0 and 1 from jb are the shared edge's ends, already taken from a; two triangles give
    // 4 corners.
    for (size_t k = 2; k < b.size(); ++k) out.push_back(b[(jb + k) % b.size()]);
    return out;
}

} // namespace

// Every piece returned is counter-clockwise, whatever the winding of the path.
std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& path, int maxVertices) {
    std::vector<Vector2> p;
    for (const Vector2& v : path) {
        // One NaN or infinite coordinate rejects the whole path.
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
        if (p.empty() || glm::distance(p.back(), v) > 1e-5f) p.push_back(v);
    }
    while (p.size() > 1 && glm::distance(p.front(), p.back()) <= 1e-5f) p.pop_back();
    // Drop collinear points.
    for (bool changed = true; changed && p.size() >= 3;) {
        // Erasing moves the next corner into slot i, which the loop then steps over, and can
        // flatten a neighbour, so passes repeat until one erases nothing.
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const size_t n = p.size();
            if (std::fabs(Cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) <= 1e-9f) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    if (p.size() < 3) return {};
    // The corner tests below read a positive cross product as convex, which holds only for
    // counter-clockwise order.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (std::fabs(SignedArea(p)) < 1e-9f) return {};

    std::vector<std::vector<Vector2>> pieces;
    // A convex polygon with too many corners is still cut up, then merged back within the limit.
    if (IsConvex(p) && static_cast<int>(p.size()) <= maxVertices) {
        pieces.push_back(p);
        return pieces;
    }

    // Ear clipping.
    std::vector<Vector2> rest = p;
    // Each pass removes a corner or leaves the loop, so this bound (32 for 4 corners) is only a
    // backstop.
    int guard = static_cast<int>(rest.size()) * static_cast<int>(rest.size()) + 16;
    while (rest.size() > 3 && guard-- > 0) {
        const size_t n = rest.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            const Vector2 &a = rest[(i + n - 1) % n], &b = rest[i], &c = rest[(i + 1) % n];
            if (Cross(a, b, c) <= 1e-9f) continue; // reflex or flat corner
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                // The ear's own corners lie on its edges and would count as inside.
                if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
                if (InTriangle(rest[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            // a, b and c refer into rest, so they are copied before the erase shifts its elements.
            pieces.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // not a simple polygon: keep what was found
    }
    if (rest.size() == 3 && Cross(rest[0], rest[1], rest[2]) > 1e-9f) pieces.push_back(rest);

    // Greedy merging of neighbours into larger convex pieces.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                // The two shared corners count once: with a limit of 8, pieces of 5 and 5 fit, 6
                // and 5 do not.
                if (static_cast<int>(pieces[i].size() + pieces[j].size()) - 2 > maxVertices) continue;
                size_t ia = 0, jb = 0;
                if (!SharedEdge(pieces[i], pieces[j], ia, jb)) continue;
                auto m = Merge(pieces[i], pieces[j], ia, jb);
                if (!IsConvex(m)) continue;
                pieces[i] = std::move(m);
                // j is above i, so the merged piece keeps its place. The search then restarts, as
                // the grown piece may have new neighbours.
                pieces.erase(pieces.begin() + static_cast<long>(j));
                merged = true;
            }
        }
    }
    return pieces;
}

} // namespace engine::physics_internal
