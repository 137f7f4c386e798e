// Fill sampling, edge splitting and vertex-colour meshes.
#include "vector/VertexColorMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "vector/AtlasBuilder.h"
#include "vector/Gradients.h"
#include "vector/Scene.h"
#include "vector/VectorClip.h"
#include "vector/internal/MathUtil.h"

namespace VumoVectorGraphics::VectorUtils {

namespace {

float Address(float t, AddressMode mode) {
    switch (mode) {
    case AddressMode::Wrap: return t - std::floor(t);
    case AddressMode::Mirror: {
        float m = std::fmod(t, 2.0f);
        if (m < 0.0f) m += 2.0f;
        return m > 1.0f ? 2.0f - m : m;
    }
    case AddressMode::Clamp: break;
    }
    return std::clamp(t, 0.0f, 1.0f);
}

VumoVectorGraphics::Color Multiply(const VumoVectorGraphics::Color& a, const VumoVectorGraphics::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

float MaxChannelDifference(const VumoVectorGraphics::Color& a, const VumoVectorGraphics::Color& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b), std::fabs(a.a - b.a)});
}

VumoVectorGraphics::Color Texel(const RawTexture& t, int x, int y) {
    x = std::clamp(x, 0, t.Width - 1);
    y = std::clamp(y, 0, t.Height - 1);
    return ToColor(t.At(x, y));
}

// The fills whose colour changes across the shape.
bool IsVaryingFill(const std::shared_ptr<IFill>& fill) {
    return std::dynamic_pointer_cast<GradientFill>(fill) || std::dynamic_pointer_cast<TextureFill>(fill);
}

} // namespace

VumoVectorGraphics::Color SampleFill(const IFill& fill, glm::vec2 uv) {
    if (auto gradient = dynamic_cast<const GradientFill*>(&fill)) {
        float t = gradient->Type() == GradientFillType::Radial ? RadialAddress(uv, gradient->RadialFocus()) : uv.x;
        if (!std::isfinite(t)) t = 0.0f;
        return SampleGradient(gradient->Stops(), Address(t, gradient->Addressing()));
    }
    if (auto texture = dynamic_cast<const TextureFill*>(&fill)) {
        const auto& raw = texture->Texture();
        if (!raw || raw->Width < 1 || raw->Height < 1) return VumoVectorGraphics::Color::white();
        float u = Address(uv.x, texture->Addressing()) * static_cast<float>(raw->Width - 1);
        float v = Address(uv.y, texture->Addressing()) * static_cast<float>(raw->Height - 1);
        int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
        float fx = u - static_cast<float>(x0), fy = v - static_cast<float>(y0);
        auto lerp = [](const VumoVectorGraphics::Color& a, const VumoVectorGraphics::Color& b, float f) {
            return a + (b - a) * f;
        };
        return lerp(lerp(Texel(*raw, x0, y0), Texel(*raw, x0 + 1, y0), fx),
                    lerp(Texel(*raw, x0, y0 + 1), Texel(*raw, x0 + 1, y0 + 1), fx), fy);
    }
    return VumoVectorGraphics::Color::white();
}

int SplitEdges(std::vector<glm::vec2>& vertices, std::vector<int>& indices,
               const std::function<bool(glm::vec2, glm::vec2)>& split, int maxPasses, int maxAddedVertices) {
    int added = 0;
    for (int pass = 0; pass < maxPasses && added < maxAddedVertices; ++pass) {
        std::map<std::pair<int, int>, int> middles; // an edge's middle vertex, or -1 when it stays
        const int count = static_cast<int>(vertices.size());
        auto middleOf = [&](int a, int b) {
            auto key = std::minmax(a, b);
            auto it = middles.find(key);
            if (it != middles.end()) return it->second;
            int m = -1;
            if (added < maxAddedVertices && split(vertices[a], vertices[b])) {
                m = static_cast<int>(vertices.size());
                vertices.push_back((vertices[a] + vertices[b]) * 0.5f);
                ++added;
            }
            middles.emplace(key, m);
            return m;
        };
        std::vector<int> out;
        out.reserve(indices.size());
        bool changed = false;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int v[3] = {indices[i], indices[i + 1], indices[i + 2]};
            if (v[0] < 0 || v[1] < 0 || v[2] < 0 || v[0] >= count || v[1] >= count || v[2] >= count) {
                out.insert(out.end(), v, v + 3);
                continue;
            }
            const int m[3] = {middleOf(v[0], v[1]), middleOf(v[1], v[2]), middleOf(v[2], v[0])};
            const int split3 = (m[0] >= 0) + (m[1] >= 0) + (m[2] >= 0);
            if (split3 > 0) changed = true;
            if (split3 == 0) {
                out.insert(out.end(), v, v + 3);
            } else if (split3 == 3) {
                out.insert(out.end(), {v[0], m[0], m[2], m[0], v[1], m[1], m[2], m[1], v[2], m[0], m[1], m[2]});
            } else if (split3 == 1) {
                const int k = m[0] >= 0 ? 0 : m[1] >= 0 ? 1 : 2;
                const int a = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
                out.insert(out.end(), {a, m[k], c, m[k], b, c});
            } else {
                const int k = m[0] < 0 ? 0 : m[1] < 0 ? 1 : 2; // the edge that stays
                const int a = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
                const int mbc = m[(k + 1) % 3], mca = m[(k + 2) % 3];
                out.insert(out.end(), {mbc, c, mca, a, b, mbc, a, mbc, mca});
            }
        }
        indices = std::move(out);
        if (!changed) break;
    }
    return added;
}

// ---------------------------------------------------------------- gradient bands
//
// Between two neighbouring stops a gradient's colour is linear in its coordinate t, and a linear
// gradient's t is linear in position: cut at every level where the colour bends (each stop, and
// each repeat of it under repeat and reflect spreads), a linear gradient's pieces take their
// colours exactly from their vertices, plateaus and hard steps included. A radial gradient's levels
// are circles (ellipses in the shape's space), and its pieces are cut again along a fan of rays
// from the focus (radial fans, below); where no fan fits the budget they are split as before, but
// never across a stop.

namespace {

// The gradient coordinate t over a geometry's own space.
struct GradientField {
    const GradientFill* gradient = nullptr;
    Matrix2D uv;
    float At(glm::vec2 p) const {
        const glm::vec2 u = uv.MultiplyPoint(p);
        const float t = gradient->Type() == GradientFillType::Radial ? RadialAddress(u, gradient->RadialFocus()) : u.x;
        return std::isfinite(t) ? t : 0.0f;
    }
};

// The part of the gradient one piece lies in: t between lo and hi (either may be open).
struct Band {
    float lo = -std::numeric_limits<float>::infinity();
    float hi = std::numeric_limits<float>::infinity();
};

// A margin in t that keeps a sample on its own side of a level.
float LevelMargin(float level) { return 1e-4f * std::max(1.0f, std::fabs(level)); }

VumoVectorGraphics::Color SampleInBand(const GradientFill& gradient, float t, const Band& band) {
    float lo = band.lo, hi = band.hi;
    if (std::isfinite(lo)) lo += std::min(LevelMargin(lo), std::isfinite(hi) ? (hi - lo) * 0.25f : LevelMargin(lo));
    if (std::isfinite(hi))
        hi -= std::min(LevelMargin(hi), std::isfinite(band.lo) ? (hi - band.lo) * 0.25f : LevelMargin(hi));
    if (lo <= hi) t = std::clamp(t, lo, hi);
    return SampleGradient(gradient.Stops(), Address(t, gradient.Addressing()));
}

constexpr size_t kMaxLevels = 512;

// The levels strictly inside (tmin, tmax) where the colour bends, ascending; empty when there are
// none or absurdly many.
std::vector<float> BendLevels(const GradientFill& gradient, float tmin, float tmax) {
    std::vector<float> offsets{0.0f, 1.0f};
    for (const auto& stop : gradient.Stops()) offsets.push_back(std::clamp(stop.StopPercentage, 0.0f, 1.0f));
    std::vector<float> levels;
    const bool radial = gradient.Type() == GradientFillType::Radial;
    const float margin = 1e-5f * std::max(1.0f, tmax - tmin);
    auto keep = [&](float level) {
        if (level > tmin + margin && level < tmax - margin && (!radial || level > 0.0f)) levels.push_back(level);
    };
    if (gradient.Addressing() == AddressMode::Clamp) {
        for (float s : offsets) keep(s);
    } else {
        const double first = std::floor(tmin), last = std::ceil(tmax);
        if (last - first > static_cast<double>(kMaxLevels)) return {};
        for (double k = first; k <= last; k += 1.0)
            for (float s : offsets) {
                keep(static_cast<float>(k + s));
                if (gradient.Addressing() == AddressMode::Mirror) keep(static_cast<float>(k + 1.0 - s));
            }
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(
        std::unique(levels.begin(), levels.end(), [](float a, float b) { return b - a < LevelMargin(a) * 0.1f; }),
        levels.end());
    if (levels.size() > kMaxLevels) return {};
    return levels;
}

// The corners a radial level's circle needs to stay within `tolerance` of it (geometry units):
// its radius is about the level times half the diagonal of the gradient's unit square.
int RadialLevelSteps(const Matrix2D& inverse, float level, float tolerance) {
    const glm::vec2 c0{inverse.m00, inverse.m10}, c1{inverse.m01, inverse.m11};
    const float radius = 0.5f * level * std::sqrt(internal::SqrMagnitude(c0) + internal::SqrMagnitude(c1));
    int steps = 720;
    if (radius > tolerance)
        steps = static_cast<int>(std::ceil(internal::kPi / std::acos(std::max(-1.0f, 1.0f - tolerance / radius))));
    return std::clamp(steps, 24, 720);
}

// The region t <= level as one polygon in the geometry's space, large enough to hold every part of
// the geometry it should; fixed point as the geometry's polygons are.
Polygon LowerRegion(const GradientField& field, float level, const Rect& bounds, float tolerance) {
    Polygon out;
    const Matrix2D inverse = field.uv.Inverse();
    if (field.gradient->Type() == GradientFillType::Linear) {
        // Along the gradient, t grows by |a| per unit of length.
        const glm::vec2 a{field.uv.m00, field.uv.m01};
        const float a2 = internal::SqrMagnitude(a);
        if (!(a2 > 0.0f)) return out;
        const glm::vec2 centre = bounds.center();
        const glm::vec2 onLevel = centre + a * ((level - field.At(centre)) / a2);
        const glm::vec2 along = a / std::sqrt(a2), across{-along.y, along.x};
        const float reach = internal::Distance(onLevel, centre) + internal::Magnitude(bounds.size()) + 1.0f;
        for (glm::vec2 p : {onLevel + across * reach, onLevel - across * reach,
                            onLevel - across * reach - along * reach, onLevel + across * reach - along * reach})
            out.push_back(VectorClip::ToIntPoint(p));
        return out;
    }
    // Radial: in the unit-circle space q = 2 uv - 1 the level is the circle of radius `level`
    // about (1 - level) * focus.
    if (inverse == Matrix2D::zero()) return out;
    const glm::vec2 focus = field.gradient->RadialFocus();
    const int steps = RadialLevelSteps(inverse, level, tolerance);
    const glm::vec2 centre = focus * (1.0f - level);
    for (int i = 0; i < steps; ++i) {
        const float angle = internal::kTwoPi * static_cast<float>(i) / static_cast<float>(steps);
        const glm::vec2 q = centre + level * glm::vec2(std::cos(angle), std::sin(angle));
        out.push_back(VectorClip::ToIntPoint(inverse.MultiplyPoint((q + glm::vec2(1.0f)) * 0.5f)));
    }
    return out;
}

bool BooleanInto(ClipperLib::ClipType type, const PolygonList& subject, const Polygon& clip, PolygonList& out) {
    try {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(subject, ClipperLib::ptSubject, true);
        clipper.AddPath(clip, ClipperLib::ptClip, true);
        return clipper.Execute(type, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    } catch (const ClipperLib::clipperException&) {
        return false;
    }
}

struct Piece {
    GeometryPtr geometry;
    Band band;
};

// ---------------------------------------------------------------- radial fans
//
// A radial gradient's t grows linearly along every ray from its focus: its levels are copies of
// the unit circle scaled about the focus. Take rays through n points evenly spread on the unit
// circle; on the cell between two neighbouring rays and two levels, the colour interpolated from
// the cell's corners is the band's colour at a linear function of position that is exact on the
// rays and runs ahead of t by at most (the level) x (how far t dips below 1 along the unit
// circle's chord between the two rays). Its colour error is that times the band's slope, so rays
// as many as the colour tolerance needs give a mesh that is within it everywhere, with no
// splitting, in a few triangles per cell. The level polygons go through the same rays, so the
// cells of neighbouring bands share their corners.

constexpr int kMinRays = 8;
constexpr int kMaxRays = 1024;

// The unit-circle point of ray i of n.
glm::vec2 RimPoint(int i, int n) {
    const float angle = internal::kTwoPi * static_cast<float>(i % n) / static_cast<float>(n);
    return {std::cos(angle), std::sin(angle)};
}

// How far t dips below 1 on the chords between neighbouring rays of an n-ray fan, sampled along
// each chord with a margin for what falls between the samples.
float FanDeficit(glm::vec2 focus, int n) {
    float worst = 0.0f;
    for (int i = 0; i < n; ++i) {
        const glm::vec2 a = RimPoint(i, n), b = RimPoint(i + 1, n);
        for (int s = 1; s < 8; ++s) {
            const glm::vec2 m = a + (b - a) * (static_cast<float>(s) / 8.0f);
            const float t = RadialAddress((m + glm::vec2(1.0f)) * 0.5f, focus);
            if (std::isfinite(t)) worst = std::max(worst, 1.0f - t);
        }
    }
    return worst * 1.1f;
}

// The fewest rays whose deficit stays within `allowed`; 0 when even kMaxRays do not.
int FanRays(glm::vec2 focus, float allowed, float& deficit) {
    if (!(allowed > 0.0f)) return 0;
    // About the centre the deficit is 1 - cos(pi / n); start there and grow while it falls short.
    const float c = std::max(-1.0f, 1.0f - std::min(allowed, 1.0f));
    int n = std::max(kMinRays, static_cast<int>(std::ceil(internal::kPi / std::acos(c))));
    while (n <= kMaxRays) {
        deficit = FanDeficit(focus, n);
        if (deficit <= allowed) return n;
        n = std::max(n + 1, static_cast<int>(std::ceil(static_cast<float>(n) * 1.1f)));
    }
    return 0;
}

// The level polygon through rays * per points (every per-th on a ray), in the geometry's space.
Polygon FanLevel(const Matrix2D& inverse, glm::vec2 focus, float level, int rays, int per) {
    Polygon out;
    const int n = rays * per;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const glm::vec2 q = focus + level * (RimPoint(i, n) - focus);
        out.push_back(VectorClip::ToIntPoint(inverse.MultiplyPoint((q + glm::vec2(1.0f)) * 0.5f)));
    }
    return out;
}

// The geometry cut at a radial gradient's levels and, in the bands where the colour changes, along
// the rays of a fan; empty when no fan meets the tolerance within the vertex budget.
std::vector<Piece> CutRadialFan(const GeometryPtr& g, const GradientField& field, float tmax,
                                const std::vector<float>& levels, float tolerance, const VertexColorOptions& options) {
    const GradientFill& gradient = *field.gradient;
    const Matrix2D inverse = field.uv.Inverse();
    if (inverse == Matrix2D::zero() || !(tmax > 0.0f)) return {};
    const glm::vec2 focus = gradient.RadialFocus();

    // Bands between t = 0, the levels and tmax, each with its colour's steepest slope.
    std::vector<float> edges{0.0f};
    edges.insert(edges.end(), levels.begin(), levels.end());
    edges.push_back(std::max(tmax, edges.back()));
    const size_t bandCount = edges.size() - 1;
    std::vector<Band> bands(bandCount);
    std::vector<float> slopes(bandCount, 0.0f);
    float reach = 0.0f; // the largest slope x level a cell's colour must be right over
    for (size_t k = 0; k < bandCount; ++k) {
        if (k > 0) bands[k].lo = edges[k];
        if (k + 1 < bandCount) bands[k].hi = edges[k + 1];
        const float width = edges[k + 1] - edges[k];
        if (width > 0.0f)
            slopes[k] = MaxChannelDifference(SampleInBand(gradient, edges[k], bands[k]),
                                             SampleInBand(gradient, edges[k + 1], bands[k])) /
                        width;
        reach = std::max(reach, slopes[k] * edges[k + 1] * (k + 1 < bandCount ? 1.0f : 1.05f));
    }
    // t dips by less than all of itself: a tolerance of the reach needs no cuts at all. Otherwise
    // the cells' colours must come within the tolerance less the rounding of the stored 8-bit colours.
    if (!(reach > options.ColorTolerance)) return {};
    const float budget = options.ColorTolerance - 0.5f / 255.0f;
    float deficit = 0.0f;
    const int rays = budget > 0.0f ? FanRays(focus, budget / reach, deficit) : 0;
    if (rays == 0) return {};

    // A level where the colour steps is drawn as finely as a geometry's own curves are.
    std::vector<int> per(edges.size(), 1);
    std::vector<Polygon> polygons(edges.size());
    for (size_t k = 1; k + 1 < edges.size(); ++k) {
        const float level = edges[k];
        if (MaxChannelDifference(SampleInBand(gradient, level, bands[k - 1]), SampleInBand(gradient, level, bands[k])) >
            options.ColorTolerance)
            per[k] = std::max(1, (RadialLevelSteps(inverse, level, tolerance) + rays - 1) / rays);
        polygons[k] = FanLevel(inverse, focus, level, rays, per[k]);
    }
    // Past tmax, far enough out that the chords between the rays clear the geometry too.
    polygons.back() = FanLevel(inverse, focus, tmax / std::max(0.1f, 1.0f - deficit) * 1.01f + 1e-3f, rays, 1);

    size_t cells = 0;
    for (size_t k = 0; k < bandCount; ++k) cells += slopes[k] > 0.0f ? static_cast<size_t>(rays) : 1;
    if (cells * 4 > static_cast<size_t>(std::max(0, options.MaxAddedVertices))) return {};

    const PolygonList& whole = *g->PolygonList();
    std::vector<Piece> pieces;
    auto keep = [&](PolygonList list, const Band& band) {
        if (list.empty()) return;
        auto piece = std::make_shared<Geometry>(*g);
        piece->SetPolygonList(std::move(list));
        pieces.push_back({piece, band});
    };
    for (size_t k = 0; k < bandCount; ++k) {
        const bool last = k + 1 == bandCount;
        if (slopes[k] > 0.0f) {
            const Polygon& outer = polygons[k + 1];
            const int outerPer = last ? 1 : per[k + 1];
            for (int i = 0; i < rays; ++i) {
                Polygon cell;
                if (k == 0) {
                    cell.push_back(VectorClip::ToIntPoint(inverse.MultiplyPoint((focus + glm::vec2(1.0f)) * 0.5f)));
                } else {
                    const Polygon& inner = polygons[k];
                    const int n = static_cast<int>(inner.size());
                    for (int j = i * per[k]; j <= (i + 1) * per[k]; ++j) cell.push_back(inner[j % n]);
                }
                const int n = static_cast<int>(outer.size());
                for (int j = (i + 1) * outerPer; j >= i * outerPer; --j) cell.push_back(outer[j % n]);
                PolygonList inside;
                if (!BooleanInto(ClipperLib::ctIntersection, whole, cell, inside)) return {};
                keep(std::move(inside), bands[k]);
            }
            continue;
        }
        // An even band needs no rays: the geometry between its two level polygons.
        PolygonList part = whole;
        if (!last) {
            PolygonList inside;
            if (!BooleanInto(ClipperLib::ctIntersection, part, polygons[k + 1], inside)) return {};
            part = std::move(inside);
        }
        if (k > 0 && !part.empty()) {
            PolygonList outside;
            if (!BooleanInto(ClipperLib::ctDifference, part, polygons[k], outside)) return {};
            part = std::move(outside);
        }
        keep(std::move(part), bands[k]);
    }
    return pieces;
}

// The geometry cut at the gradient's levels, one copy of it per band it reaches; the geometry
// itself (one open band) when it need not or cannot be cut.
std::vector<Piece> CutAtLevels(const GeometryPtr& g, const GradientField& field, const VertexColorOptions& options) {
    const auto& vertices = g->Vertices();
    std::vector<Piece> whole{{g, Band{}}};
    if (vertices.empty() || !g->PolygonList()) return whole;
    float tmin = std::numeric_limits<float>::infinity(), tmax = -tmin;
    // A radial t is the gauge of a convex disc: convex, so its largest value lies on a vertex.
    for (auto v : vertices) {
        const float t = field.At(v);
        tmin = std::min(tmin, t);
        tmax = std::max(tmax, t);
    }
    if (field.gradient->Type() == GradientFillType::Radial) tmin = std::min(tmin, 0.0f);
    const std::vector<float> levels = BendLevels(*field.gradient, tmin, tmax);
    const bool radial = field.gradient->Type() == GradientFillType::Radial;
    if (levels.empty() && !radial) return whole;

    const Rect bounds = g->UnclippedBounds();
    const Matrix2D w = g->WorldTransform();
    const float worldScale = std::sqrt(std::fabs(w.m00 * w.m11 - w.m01 * w.m10));
    const float tolerance = 0.05f / (worldScale > 0.0f ? worldScale : 1.0f);
    if (!g->FillBox) g->FillBox = bounds; // the pieces must lay the fill over the whole geometry's box
    if (radial) {
        std::vector<Piece> fan = CutRadialFan(g, field, tmax, levels, tolerance, options);
        if (!fan.empty()) return fan;
        if (levels.empty()) return whole;
    }

    std::vector<Piece> pieces;
    PolygonList rest = *g->PolygonList();
    Band band;
    for (float level : levels) {
        const Polygon lower = LowerRegion(field, level, bounds, tolerance);
        PolygonList inside, outside;
        if (lower.size() < 3 || !BooleanInto(ClipperLib::ctIntersection, rest, lower, inside) ||
            !BooleanInto(ClipperLib::ctDifference, rest, lower, outside))
            return whole;
        band.hi = level;
        if (!inside.empty()) {
            auto piece = std::make_shared<Geometry>(*g);
            piece->SetPolygonList(std::move(inside));
            pieces.push_back({piece, band});
        }
        rest = std::move(outside);
        band.lo = level;
        band.hi = std::numeric_limits<float>::infinity();
    }
    if (!rest.empty()) {
        auto piece = std::make_shared<Geometry>(*g);
        piece->SetPolygonList(std::move(rest));
        pieces.push_back({piece, band});
    }
    return pieces;
}

} // namespace

// ---------------------------------------------------------------- meshes

MeshPtr BuildVertexColorMesh(const GeometryList& geoms, VumoVectorGraphics::Rect rect, float svgPixelsPerUnit,
                             Alignment alignment, glm::vec2& customPivot, bool flipYAxis,
                             const VertexColorOptions& options) {
    // Varying fills are drawn from copies: cut at their gradients' levels, then split where the
    // colour still bends, each vertex given its colour from its own piece's band.
    GeometryList drawn;
    std::vector<std::vector<VumoVectorGraphics::Color>> colors; // per drawn geometry; empty: its own colour
    const float minEdge2 = options.MinEdgeLength * options.MinEdgeLength;
    for (const auto& g : geoms) {
        if (!g) continue;
        if (!g->IsVisibleMesh() || !IsVaryingFill(g->Fill)) {
            drawn.push_back(g);
            colors.emplace_back();
            continue;
        }
        const Matrix2D uv = g->FillUVMatrix();
        const IFill& fill = *g->Fill;
        const auto* gradient = dynamic_cast<const GradientFill*>(&fill);
        std::vector<Piece> pieces;
        if (gradient && !gradient->Stops().empty())
            pieces = CutAtLevels(std::make_shared<Geometry>(*g), {gradient, uv}, options);
        else pieces.push_back({std::make_shared<Geometry>(*g), Band{}});
        for (Piece& piece : pieces) {
            auto colorAt = [&](glm::vec2 p) {
                if (!gradient || gradient->Stops().empty()) return SampleFill(fill, uv.MultiplyPoint(p));
                return SampleInBand(*gradient, GradientField{gradient, uv}.At(p), piece.band);
            };
            // Within a linear gradient's band the colour is linear: nothing to split.
            if (!gradient || gradient->Type() != GradientFillType::Linear) {
                auto bends = [&](glm::vec2 a, glm::vec2 b) {
                    glm::vec2 d = b - a;
                    if (d.x * d.x + d.y * d.y <= minEdge2) return false;
                    const VumoVectorGraphics::Color mid = colorAt((a + b) * 0.5f);
                    return MaxChannelDifference(mid, (colorAt(a) + colorAt(b)) * 0.5f) > options.ColorTolerance;
                };
                SplitEdges(piece.geometry->MutableVertices(), piece.geometry->MutableIndices(), bends, 16,
                           options.MaxAddedVertices);
            }
            std::vector<VumoVectorGraphics::Color> pieceColors;
            pieceColors.reserve(piece.geometry->Vertices().size());
            for (auto v : piece.geometry->Vertices()) pieceColors.push_back(Multiply(colorAt(v), g->Color));
            drawn.push_back(piece.geometry);
            colors.push_back(std::move(pieceColors));
        }
    }

    MeshPtr mesh = BuildMeshFromGeometry(drawn, rect, svgPixelsPerUnit, alignment, customPivot, 0, flipYAxis);
    if (!mesh) return mesh;

    // The mesh holds the visible geometries' vertices one after the other, in list order.
    size_t offset = 0;
    for (size_t k = 0; k < drawn.size(); ++k) {
        if (!drawn[k]->IsVisibleMesh()) continue;
        const size_t count = drawn[k]->Vertices().size();
        for (size_t i = 0; i < colors[k].size() && i < count && offset + i < mesh->colors32.size(); ++i)
            mesh->colors32[offset + i] = ToColor32(colors[k][i]);
        offset += count;
    }
    return mesh;
}

} // namespace VumoVectorGraphics::VectorUtils
