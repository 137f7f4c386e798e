// The helper layer's bodies.
#include "games/sushi/kit/Utils.h"

#include <cmath>
#include <limits>

namespace Maroki {

namespace {
// Stateless helpers for numbers, vectors, outlines and pixels; the random ones draw from
// engine::Random. Approximately decides what counts as zero for Sign and for the two ray and plane
// functions. Triangulate cuts corners off an index list until one triangle is left, and
// DouglasPeuckerReduction gathers the indices to keep through ReduceRecursive before copying those
// points out. The pixel functions write into a destination the caller has sized.
constexpr float kUtilsTiny = 8.0f * std::numeric_limits<float>::denorm_min();
float UtilsClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Vectors of length 1e-5 or less become zero, so callers get no NaN from a zero vector but must
// expect a result that is not unit length.
engine::Vector3 UtilsNormalize(const engine::Vector3& v) {
    const float l = glm::length(v);
    return l > 1e-5f ? v / l : engine::Vector3(0.0f);
}
float UtilsCross(const engine::Vector2& a, const engine::Vector2& b) { return a.x * b.y - a.y * b.x; }
} // namespace

bool Utils::Approximately(float a, float b) {
    // The tolerance is relative: 1000 and 1000.0005 match because 0.0005 is below 0.001. Against 0
    // only the tiny floor is left, so even 1e-30 does not count as zero. NaN matches nothing.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kUtilsTiny);
}

float Utils::RandomSign() { return RandomSignOf(engine::Random::Range(0.0f, 1.0f)); }
engine::Vector3 Utils::RandomDirection() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    // The draws fill a cube, so directions towards its corners are likelier than those along the
    // axes, and a draw very close to the centre gives the zero vector.
    return UtilsNormalize({x, y, z});
}
engine::Vector3 Utils::RandomRange(const engine::Vector3& r) {
    const float x = engine::Random::Range(-r.x, r.x);
    const float y = engine::Random::Range(-r.y, r.y);
    const float z = engine::Random::Range(-r.z, r.z);
    return {x, y, z};
}
std::vector<int> Utils::PopulateIndexArray(int n) {
    // A negative n would turn into a huge size when cast, so it is raised to 0 and gives an empty
    // list.
    std::vector<int> out(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) out[static_cast<size_t>(i)] = i;
    return out;
}

bool Utils::IsValid(const engine::Quaternion& q) {
    if (std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w)) return false;
    // All zeros is no rotation. Length is not tested, so a quaternion that is not normalized still
    // passes.
    return !(q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 0.0f);
}
bool Utils::IsNan(const engine::Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

float Utils::Remap(float value, float oMin, float oMax, float tMin, float tMax) {
    // Values outside the original range extrapolate. oMin and oMax must differ, as their
    // difference is the divisor.
    return (value - oMin) / (oMax - oMin) * (tMax - tMin) + tMin;
}
// Expects tMin to be at most tMax, because the two limits are applied one after the other.
float Utils::RemapClamped(float value, float oMin, float oMax, float tMin, float tMax) {
    float r = Remap(value, oMin, oMax, tMin, tMax);
    if (r < tMin) r = tMin;
    if (r > tMax) r = tMax;
    return r;
}
// The bounds may come in either order; they are sorted because std::clamp is undefined when the
// low one is greater.
float Utils::Clamp(float value, float a, float b) { return std::clamp(value, std::min(a, b), std::max(a, b)); }
// Suits an index with max as the count: 10 with 0 and 10 gives 9. For a count of 0 the result is
// -1, so test for empty before indexing.
int Utils::Clamp(int a, int min, int max) {
    if (a < min) return min;
    return a < max - 1 ? a : max - 1;
}
float Utils::ClampMagnitute(float a, float m) { return std::clamp(a, -std::fabs(m), std::fabs(m)); }
bool Utils::IsWithinBounds(float a, const engine::Vector2& b) {
    return a >= std::min(b.x, b.y) && a <= std::max(b.x, b.y);
}
float Utils::Lerp(const engine::Vector2& mm, float l) { return mm.x + (mm.y - mm.x) * UtilsClamp01(l); }
// Mirrors the blend for negative time: from 0 to 10, a time of -0.25 gives -2.5. When a is not 0
// the result jumps from a to -a as time drops below 0.
float Utils::SignedLerp(float a, float b, float time) {
    const float s = time >= 0.0f ? 1.0f : -1.0f;
    return s * (a + (b - a) * UtilsClamp01(s * time));
}
float Utils::Sign(float a) {
    if (Approximately(a, 0.0f)) return 0.0f;
    return a >= 0.0f ? 1.0f : -1.0f;
}
float Utils::Mod(float f, float mod) {
    const float r = std::fmod(f, mod);
    // fmod keeps the sign of f, so one mod is added back: -30 with 360 gives 330.
    return r < 0.0f ? r + mod : r;
}
int Utils::Mod(int f, int mod) {
    if (mod == 0) return f;
    if (mod == -1) return 0; // INT_MIN / -1 would overflow; every remainder by -1 is 0
    const int r = f - mod * (f / mod);
    return r < 0 ? r + mod : r;
}
float Utils::SoftClamp(float value, float target, const engine::Vector2& mm, float d) {
    const float c = std::clamp(target, std::min(mm.x, mm.y), std::max(mm.x, mm.y));
    // The edge is the bound being moved towards, with mm.x taken as the lower one. From 5 towards
    // 9 in 0 to 10 with d 4, c is 1 from the edge, so a quarter of the way is taken, giving 6; a
    // target past the edge gives no movement.
    const float edge = target < value ? mm.x : mm.y;
    return value + (c - value) * UtilsClamp01(std::fabs(c - edge) / d);
}
// Targets up to max - d pass unchanged; beyond that the rest is squeezed into the last d and
// approaches max without passing it. With max 10 and d 2, 8 stays 8 and 10 becomes about 9.26.
float Utils::SoftClampPositional(float target, float max, float d) {
    const float e = target - max + d;
    return e > 0.0f ? (max - d) + (1.0f - std::exp(-e / d)) * d : target;
}
float Utils::SoftClampPositional(float target, const engine::Vector2& mm, float d) {
    return SoftClampPositional(target, mm, engine::Vector2(d, d));
}
float Utils::SoftClampPositional(float target, const engine::Vector2& mm, const engine::Vector2& d) {
    // The lower side mirrors the upper one: in 0 to 10 with d 2, a target of 0 becomes about 0.74.
    // The two soft zones should not overlap, since the lower one is tested first.
    const float e = target - mm.x - d.x;
    if (e < 0.0f) return (mm.x + d.x) - (1.0f - std::exp(e / d.x)) * d.x;
    return SoftClampPositional(target, mm.y, d.y);
}
// 1.05946 is close to the twelfth root of 2, so note 0 gives 1, note 12 about 2 and note -12 about
// a half.
float Utils::ComputeNotePitch(float note) { return std::pow(1.05946f, note); }
bool Utils::IsLayerInMask(int layer, int mask) {
    // Wraps the layer into 0 to 31, as shifting by a negative or larger count is undefined: 33
    // reads bit 1 and -1 reads bit 31.
    const int bit = ((layer % 32) + 32) % 32;
    return (static_cast<unsigned>(mask) >> bit) & 1u;
}
int Utils::EnumToMask(int a) { return static_cast<int>(1u << (((a % 32) + 32) % 32)); }
engine::Color Utils::ColorFromRGB(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
// Compares signed values, not magnitudes, so (-5, 1, 0) gives 1. A tie of x and y above z gives 1;
// a tie that includes z for the largest gives 2.
int Utils::GetLonguestAxis(const engine::Vector3& a) {
    if (a.x > a.y && a.x > a.z) return 0;
    if (a.x <= a.y && a.y > a.z) return 1;
    return 2;
}
int Utils::GetLonguestAxis(const engine::Vector2& a) { return a.x <= a.y ? 1 : 0; }
engine::Vector3 Utils::ClampScale(const engine::Vector3& s) {
    return {std::max(s.x, 0.0f), std::max(s.y, 0.0f), std::max(s.z, 0.0f)};
}
float Utils::XZDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
}
// The cross product's length is the distance only for a direction of unit length. It is measured
// to the whole line, so points behind the origin count as well.
float Utils::DistanceToRay(const engine::Vector3& p, const engine::Ray& r) {
    return glm::length(glm::cross(r.direction, p - r.origin));
}
engine::Vector3 Utils::ProjectOnPlane(const engine::Ray& r, const engine::Vector3& normal,
                                      const engine::Vector3& point) {
    const engine::Vector3 n = UtilsNormalize(normal);
    const float d = glm::dot(n, r.direction);
    // t is not limited to positive values, so a plane behind the origin still gives a point, on
    // the ray's backward extension.
    const float t = Approximately(d, 0.0f) ? 0.0f : (glm::dot(n, point) - glm::dot(n, r.origin)) / d;
    return r.origin + r.direction * t;
}
// The normal is used as given, so k must be scaled to its length. With n (0, 1, 0), k -2 and a ray
// from (0, 5, 0) straight down, t is 3 and the hit is (0, 2, 0).
engine::Vector3 Utils::IntersectRay(const engine::Vector3& n, float k, const engine::Ray& r) {
    const float d = glm::dot(n, r.direction);
    const float t = Approximately(d, 0.0f) ? 0.0f : (-glm::dot(n, r.origin) - k) / d;
    return r.origin + r.direction * t;
}

// --- triangulation -------------------------------------------------------------------------------

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> result;
    const int n = static_cast<int>(m_points.size());
    if (n < 3) return result;
    const auto& P = m_points;
    float area = 0.0f;
    for (int p = n - 1, q = 0; q < n; p = q++) area += P[p].x * P[q].y - P[q].x * P[p].y;
    area *= 0.5f;
    std::vector<int> V(static_cast<size_t>(n));
    // The sign of the area tells the winding. A clockwise outline is walked backwards, so V runs
    // counter-clockwise, as the tests in snip and inside require.
    for (int v = 0; v < n; ++v) V[v] = area > 0.0f ? v : (n - 1) - v;

    auto inside = [](engine::Vector2 A, engine::Vector2 B, engine::Vector2 C, engine::Vector2 Q) {
        return UtilsCross(C - B, Q - B) >= 0.0f && UtilsCross(A - C, Q - C) >= 0.0f && UtilsCross(B - A, Q - A) >= 0.0f;
    };
    auto snip = [&](int u, int v, int w, int nv) {
        const auto A = P[V[u]], B = P[V[v]], C = P[V[w]];
        // Rejects a corner that turns inwards or lies flat; only a positive cross product makes an
        // ear.
        if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < std::numeric_limits<float>::denorm_min())
            return false;
        for (int p = 0; p < nv; ++p) {
            if (p == u || p == v || p == w) continue;
            // Points on the triangle's border count as inside too, so a remaining vertex touching
            // the ear blocks it.
            if (inside(A, B, C, P[V[p]])) return false;
        }
        return true;
    };

    int nv = n;
    // Allows two rounds of failed corners before giving up; each clipped ear renews the allowance
    // for the smaller outline.
    int guard = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (guard-- <= 0) return result;
        int u = v;
        // Erasing the last entry of V leaves v equal to the new nv, so the next start has to wrap
        // to 0.
        if (u >= nv) u = 0;
        v = u + 1;
        if (v >= nv) v = 0;
        int w = v + 1;
        if (w >= nv) w = 0;
        if (snip(u, v, w, nv)) {
            result.push_back(V[u]);
            result.push_back(V[v]);
            result.push_back(V[w]);
            V.erase(V.begin() + v);
            --nv;
            guard = 2 * nv;
        }
    }
    return result;
}

// --- outline reduction ---------------------------------------------------------------------------

namespace {
double PerpendicularDistance(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p) {
    const float area =
        std::fabs(0.5f * (p1.x * p2.y + p2.x * p.y + p.x * p1.y - p2.x * p1.y - p.x * p2.y - p1.x * p.y));
    const double bottom =
        std::sqrt(double(p1.x - p2.x) * double(p1.x - p2.x) + double(p1.y - p2.y) * double(p1.y - p2.y));
    // Coinciding ends have no line to measure from; 0 keeps the division out but makes every point
    // look negligible.
    if (bottom == 0.0) return 0.0;
    return double(area) / bottom * 2.0;
}

void ReduceRecursive(const std::vector<engine::Vector2>& pts, int first, int last, double tolerance,
                     std::vector<int>& keep) {
    while (first < last) {
        double maxDistance = 0.0;
        int farthest = 0;
        for (int i = first; i < last; ++i) {
            const double d = PerpendicularDistance(pts[first], pts[last], pts[i]);
            if (d > maxDistance) {
                maxDistance = d;
                farthest = i;
            }
        }
        // A point exactly at the tolerance is dropped, and farthest stays 0 when nothing lies off
        // the line.
        if (!(maxDistance > tolerance) || farthest == 0) return;
        keep.push_back(farthest);
        ReduceRecursive(pts, first, farthest, tolerance, keep);
        // The left half is handled by recursion and the right half by looping on, so indices enter
        // keep out of order.
        first = farthest;
    }
}
} // namespace

std::vector<engine::Vector2> ShapeOptimizationHelper::DouglasPeuckerReduction(
    const std::vector<engine::Vector2>& points, double tolerance, Bounds* bounds) {
    if (bounds) *bounds = {};
    // Two points or fewer come back unchanged, with bounds left at zero.
    if (points.size() <= 2) return points;
    std::vector<int> keep{0, static_cast<int>(points.size()) - 1};
    // Steps back over repeats of the first point, because a search between equal ends would find
    // no distance. A square stored as 5 points searches 0 to 3 and starts with 0, 4 and 3 kept.
    int last = static_cast<int>(points.size()) - 1;
    while (last > 0 && points[last] == points[0]) --last;
    // The last distinct point of a closed outline is a corner of it: kept, or the outline would
    // lose it (the search below only ever keeps points before its end).
    if (last > 0 && last != static_cast<int>(points.size()) - 1) keep.push_back(last);
    ReduceRecursive(points, 0, last, tolerance, keep);
    std::sort(keep.begin(), keep.end());
    std::vector<engine::Vector2> out;
    out.reserve(keep.size());
    for (int i : keep) out.push_back(points[static_cast<size_t>(i)]);
    // The bounds enclose the kept points, not the whole input.
    if (bounds && !out.empty()) {
        bounds->min = bounds->max = out.front();
        for (const auto& p : out) {
            bounds->min = glm::min(bounds->min, p);
            bounds->max = glm::max(bounds->max, p);
        }
    }
    return out;
}

// --- pixels --------------------------------------------------------------------------------------

void TextureBlitter::PointResize(Pixels& dst, const Pixels& src) {
    if (dst.width <= 0 || dst.height <= 0 || src.width <= 0 || src.height <= 0) return;
    dst.rgba.assign(size_t(dst.width) * size_t(dst.height), 0u);
    const float rx = float(src.width) / float(dst.width), ry = float(src.height) / float(dst.height);
    for (int i = 0; i < dst.height; ++i)
        for (int j = 0; j < dst.width; ++j) {
            // Going from 4 rows to 2 reads rows 0 and 2; from 2 to 4 it reads 0, 0, 1, 1. The
            // minimum stops rounding from reaching one row past the end.
            const int si = std::min(int(std::floor(ry * i)), src.height - 1);
            const int sj = std::min(int(std::floor(rx * j)), src.width - 1);
            dst.rgba[size_t(i) * dst.width + j] = src.rgba[size_t(si) * src.width + sj];
        }
}

void TextureBlitter::Blit(Pixels& dst, const Pixels& src, int x, int y, bool useAlpha) {
    const int W = dst.width, H = dst.height, w = src.width, h = src.height;
    if (dst.rgba.size() < size_t(std::max(W, 0)) * size_t(std::max(H, 0)) ||
        src.rgba.size() < size_t(std::max(w, 0)) * size_t(std::max(h, 0)))
        return;
    // skipX counts the source columns cut off on the left and right is the source column to stop
    // before. In a destination 10 wide, a block of 4 at x = 8 copies columns 0 and 1; at x = -1 it
    // copies 1 to 3 into 0 to 2.
    const int skipX = std::max(-x, 0), skipY = std::max(-y, 0);
    const int right = x + w > W ? W - x : w;
    const int top = y + h > H ? H - y : h;
    if (skipX >= w || skipY >= h || right > W || right < 0 || top < 0 || top > H) return;
    const int dx = std::max(x, 0), dy = std::max(y, 0);
    for (int r = 0; r < top - skipY; ++r)
        for (int c = 0; c < right - skipX; ++c) {
            const std::uint32_t s = src.rgba[size_t(skipY + r) * w + size_t(skipX + c)];
            std::uint32_t& d = dst.rgba[size_t(dy + r) * W + size_t(dx + c)];
            if (!useAlpha) {
                d = s;
                continue;
            }
            const float a = float(s >> 24) / 255.0f;
            std::uint32_t out = 0xFF000000u;
            for (int ch = 0; ch < 3; ++ch) {
                const float sv = float((s >> (8 * ch)) & 0xFF), dv = float((d >> (8 * ch)) & 0xFF);
                // The fraction is cut off, not rounded: alpha 128 with source 200 over 100 gives
                // 150.2, stored as 150.
                const int v = std::clamp(int(a * sv + (1.0f - a) * dv), 0, 255);
                out |= std::uint32_t(v) << (8 * ch);
            }
            d = out;
        }
}

} // namespace Maroki
