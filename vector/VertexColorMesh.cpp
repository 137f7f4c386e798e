// Fill sampling, edge splitting and vertex-colour meshes.
#include "vector/VertexColorMesh.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "vector/AtlasBuilder.h"
#include "vector/Gradients.h"
#include "vector/Scene.h"
#include "vector/internal/ShapeUVs.h"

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

MeshPtr BuildVertexColorMesh(const GeometryList& geoms, VumoVectorGraphics::Rect rect, float svgPixelsPerUnit,
                             Alignment alignment, glm::vec2& customPivot, bool flipYAxis,
                             const VertexColorOptions& options) {
    // Split the varying fills' triangles first, in each geometry's own space.
    for (const auto& g : geoms) {
        if (!g || !g->IsVisibleMesh() || !IsVaryingFill(g->Fill)) continue;
        const Matrix2D uv = internal::ShapeUVMatrix(g->UnclippedBounds(), g->FillTransform);
        const IFill& fill = *g->Fill;
        const float minEdge2 = options.MinEdgeLength * options.MinEdgeLength;
        auto bends = [&](glm::vec2 a, glm::vec2 b) {
            glm::vec2 d = b - a;
            if (d.x * d.x + d.y * d.y <= minEdge2) return false;
            VumoVectorGraphics::Color ca = SampleFill(fill, uv.MultiplyPoint(a));
            VumoVectorGraphics::Color cb = SampleFill(fill, uv.MultiplyPoint(b));
            VumoVectorGraphics::Color mid = SampleFill(fill, uv.MultiplyPoint((a + b) * 0.5f));
            return MaxChannelDifference(mid, (ca + cb) * 0.5f) > options.ColorTolerance;
        };
        auto& vertices = g->MutableVertices();
        auto& indices = g->MutableIndices();
        SplitEdges(vertices, indices, bends, 16, options.MaxAddedVertices);
    }

    MeshPtr mesh = BuildMeshFromGeometry(geoms, rect, svgPixelsPerUnit, alignment, customPivot, 0, flipYAxis);
    if (!mesh) return mesh;

    // The mesh holds the visible geometries' vertices one after the other, in list order.
    size_t offset = 0;
    for (const auto& g : geoms) {
        if (!g || !g->IsVisibleMesh()) continue;
        const auto& vertices = g->Vertices();
        if (IsVaryingFill(g->Fill)) {
            std::vector<glm::vec2> uvs = GenerateShapeUVs(vertices, g->UnclippedBounds(), g->FillTransform);
            for (size_t i = 0; i < vertices.size() && offset + i < mesh->colors32.size(); ++i)
                mesh->colors32[offset + i] = ToColor32(Multiply(SampleFill(*g->Fill, uvs[i]), g->Color));
        }
        offset += vertices.size();
    }
    return mesh;
}

} // namespace VumoVectorGraphics::VectorUtils
