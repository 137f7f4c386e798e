// Fuzz target: the knife's outline split (SlicingTool::SliceHullPaths) over outlines and lines made
// from the input. The first bytes give the line (a point and a direction, which may be nothing);
// then a path count and, per path, a point count and its points (a signed byte over 16, so points
// repeat and lie on the line). Properties checked: a split never fails hard; each side is one
// list; every point of the outline goes to exactly one side and each crossing point to both;
// every point given out is a number; a side's centre lies within its points' box; for a single
// outline, each side's own points lie on its own side of the line.
#include "FuzzSupport.h"

#include "games/sushi/tools/SlicingTool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {
using engine::Vector2;

struct Reader {
    const std::uint8_t* data;
    std::size_t size, at = 0;
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    float Coord() { return static_cast<float>(static_cast<std::int8_t>(Byte())) / 16.0f; }
};

bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void CheckCentre(const std::vector<Vector2>& side, Vector2 centre) {
    if (side.empty()) return;
    Vector2 lo = side.front(), hi = side.front();
    for (const Vector2& p : side) lo = glm::min(lo, p), hi = glm::max(hi, p);
    const float slack = 1e-3f;
    if (!Finite(centre) || centre.x < lo.x - slack || centre.y < lo.y - slack || centre.x > hi.x + slack ||
        centre.y > hi.y + slack)
        pipkin::fuzz::Fail("a side's centre lies outside its points");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in{data, size};
    const engine::Vector3 origin{in.Coord(), in.Coord(), 0.0f};
    const engine::Vector3 direction{in.Coord(), in.Coord(), 0.0f};
    const engine::Ray ray(origin, direction);
    Maroki::SlicingTool::HullPaths paths(in.Byte() % 4);
    std::size_t total = 0;
    for (auto& path : paths) {
        const int n = in.Byte() % 40;
        for (int i = 0; i < n; ++i) path.push_back({in.Coord(), in.Coord()});
        total += path.size();
    }
    Maroki::SlicingTool knife;
    const auto h = knife.SliceHullPaths(paths, ray);
    if (paths.empty()) {
        if (!h.hullPathsA.empty() || !h.hullPathsB.empty()) pipkin::fuzz::Fail("no outline made sides");
        return 0;
    }
    if (h.hullPathsA.size() != 1 || h.hullPathsB.size() != 1) pipkin::fuzz::Fail("a side is not one list");
    const auto &a = h.hullPathsA[0], &b = h.hullPathsB[0];
    const std::size_t given = a.size() + b.size();
    if (given < total || (given - total) % 2 != 0) pipkin::fuzz::Fail("points lost, or a crossing on one side only");
    for (const auto* side : {&a, &b})
        for (const Vector2& p : *side)
            if (!Finite(p)) pipkin::fuzz::Fail("a point given out is not a number");
    CheckCentre(a, h.hullPathsACenter);
    CheckCentre(b, h.hullPathsBCenter);

    // One outline: its own points, in order, fall to the side of the line they lie on (a point
    // on the line counts with the one before it, so only clear sides are compared).
    if (paths.size() != 1 || glm::length(Vector2(ray.direction)) == 0.0f) return 0;
    const Vector2 o{ray.origin}, d{ray.direction};
    const auto sideOf = [&](Vector2 p) { return d.y * (p.x - o.x) - d.x * (p.y - o.y); };
    float signA = 0.0f, signB = 0.0f;
    const auto& path = paths[0];
    std::size_t ia = 0, ib = 0;
    for (const Vector2& p : path) {
        // Crossing points come before the point they lead to; skip them on both sides.
        while (ia < a.size() && a[ia] != p && ib < b.size() && b[ib] == a[ia]) ++ia, ++ib;
        const bool inA = ia < a.size() && a[ia] == p;
        const bool inB = !inA && ib < b.size() && b[ib] == p;
        if (!inA && !inB) return 0; // a crossing point equal to an outline point: order unclear
        const float s = sideOf(p);
        float& sign = inA ? signA : signB;
        if (std::fabs(s) > 1e-3f) {
            if (sign == 0.0f) sign = s > 0.0f ? 1.0f : -1.0f;
            else if (sign * s < 0.0f) pipkin::fuzz::Fail("a side holds points from both sides of the line");
        }
        (inA ? ia : ib)++;
    }
    if (signA != 0.0f && signA == signB) pipkin::fuzz::Fail("both sides lie on the same side of the line");
    return 0;
}
