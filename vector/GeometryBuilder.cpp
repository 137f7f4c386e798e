// Mesh building, vertex channels, flattening, tiny/transparent removal and band slicing.
#include "vector/GeometryBuilder.h"

#include <algorithm>
#include <cmath>

#include "vector/AtlasBuilder.h"
#include "vector/BezierMath.h"
#include "vector/ColoredMeshUtil.h"
#include "vector/Triangulator.h"
#include "vector/VectorClip.h"
#include "vector/VectorLog.h"
#include "vector/VumoClipper.h"

namespace VumoVectorGraphics::VectorUtils {

using VumoPolygon::Meshes::VectorMesh;

// ---------------------------------------------------------------- vertex edits and pivot

void RealignVerticesInBounds(std::vector<glm::vec2>& vertices, const VumoVectorGraphics::Rect& b, bool flip) {
    // Both branches move the corner of the box to the origin; the flip then mirrors y inside the
    // box. With b.y 10 and b.height 20, y 15 becomes 5 without the flip and 15 with it.
    for (auto& v : vertices) v = flip ? glm::vec2(v.x - b.x, b.height - (v.y - b.y)) : glm::vec2(v.x - b.x, v.y - b.y);
}

void TranslateVertices(std::vector<glm::vec2>& vertices, glm::vec2 translation) {
    for (auto& v : vertices) v += translation;
}

// Mirrors about half the height, so with a height of 10 a y of 3 becomes 7. Applying it twice
// restores the input, apart from rounding.
void FlipVerticesInBounds(std::vector<glm::vec2>& vertices, const VumoVectorGraphics::Rect& b) {
    for (auto& v : vertices) v.y = b.height - v.y;
}

// Pulls stray points onto the nearest edge of the box. Only positions change, so the vertex count
// and the indices into the list stay valid.
void ClampVerticesInBounds(std::vector<glm::vec2>& vertices, const VumoVectorGraphics::Rect& b) {
    for (auto& v : vertices) {
        v.x = std::max(b.x, std::min(b.x + b.width, v.x));
        v.y = std::max(b.y, std::min(b.y + b.height, v.y));
    }
}

// The named alignments are fractions of the box with y pointing up, so the top is 1. A Custom
// pivot passes through untouched and is not a fraction, which is why BuildMeshFromGeometry applies
// the two kinds differently.
glm::vec2 GetPivot(Alignment alignment, glm::vec2 customPivot, const VumoVectorGraphics::Rect& bbox, bool flipYAxis) {
    switch (alignment) {
    case Alignment::Center: return {0.5f, 0.5f};
    case Alignment::TopLeft: return {0.0f, 1.0f};
    case Alignment::TopCenter: return {0.5f, 1.0f};
    case Alignment::TopRight: return {1.0f, 1.0f};
    case Alignment::LeftCenter: return {0.0f, 0.5f};
    case Alignment::RightCenter: return {1.0f, 0.5f};
    case Alignment::BottomLeft: return {0.0f, 0.0f};
    case Alignment::BottomCenter: return {0.5f, 0.0f};
    case Alignment::BottomRight: return {1.0f, 0.0f};
    case Alignment::Custom: return customPivot;
    // Finds where the point (0, 0) lies inside the box, as a fraction of its size. A box at x -10
    // with width 40 gives 0.25; a box at y -5 with height 20 gives 0.25, or 0.75 once the y axis
    // is flipped.
    case Alignment::SVGOrigin: {
        float x = -bbox.x / bbox.width;
        float y = -bbox.y / bbox.height;
        return {x, flipYAxis ? 1.0f - y : y};
    }
    }
    return {0.0f, 0.0f};
}

// ---------------------------------------------------------------- channels and mesh

void FillVertexChannels(const GeometryList& geoms, float pixelsPerUnit, bool hasUVs, std::vector<glm::vec2>& vertices,
                        std::vector<int>& indices, std::vector<VumoVectorGraphics::Color>& colors,
                        std::vector<glm::vec2>& uvs, std::vector<glm::vec2>& settingIndices, bool flipYAxis) {
    // The first pass only sizes the reservations, so that the appends below seldom or never
    // reallocate.
    size_t vertexCount = 0, indexCount = 0;
    for (const auto& g : geoms) {
        if (!g || g->Indices().empty()) continue;
        vertexCount += g->Vertices().size();
        indexCount += g->Indices().size();
    }
    vertices.clear();
    indices.clear();
    colors.clear();
    uvs.clear();
    settingIndices.clear();
    vertices.reserve(vertexCount);
    indices.reserve(indexCount);
    colors.reserve(vertexCount);
    if (hasUVs) {
        uvs.reserve(vertexCount);
        settingIndices.reserve(vertexCount);
    }
    for (const auto& g : geoms) {
        if (!g) continue;
        // Both offsets must be read before this geometry appends anything: they mark where its own
        // indices and vertices begin in the shared lists.
        const int indexStart = static_cast<int>(indices.size());
        const int vertexOffset = static_cast<int>(vertices.size());
        const auto& gi = g->Indices();
        const auto& gv = g->Vertices();
        // Indices are local to their geometry. If four vertices are already gathered, local index
        // 2 becomes 6.
        for (int i : gi) indices.push_back(i + vertexOffset);
        const Matrix2D w = g->WorldTransform();
        // The world transform comes first and the scale second, so translations in the transform
        // are converted to mesh units as well.
        for (auto v : gv) vertices.push_back(w.MultiplyPoint(v) / pixelsPerUnit);
        colors.insert(colors.end(), gv.size(), g->Color);
        // Works on this geometry's index range alone and has to follow the appends, since it is
        // handed the gathered positions together with the rebased indices.
        FlipRangeIfNecessary(vertices, indices, indexStart, indexStart + static_cast<int>(gi.size()), flipYAxis);
        // Without UVs both lists stay empty. With them, the setting index is repeated once per UV,
        // so these two channels match the vertices as long as each geometry has one UV per vertex.
        if (hasUVs) {
            uvs.insert(uvs.end(), g->UVs.begin(), g->UVs.end());
            settingIndices.insert(settingIndices.end(), g->UVs.size(),
                                  glm::vec2(static_cast<float>(g->SettingIndex), 0.0f));
        }
    }
}

MeshPtr BuildMeshFromGeometry(const GeometryList& geoms, VumoVectorGraphics::Rect rect, float svgPixelsPerUnit,
                              Alignment alignment, glm::vec2& customPivot, int /*gradientResolution*/, bool flipYAxis) {
    // Only visible geometries supply triangles. The box may be measured on a different selection,
    // so the two lists are gathered separately.
    GeometryList visible;
    for (const auto& g : geoms)
        if (g && g->IsVisibleMesh()) visible.push_back(g);
    std::vector<glm::vec2> vertices, uvs, settings;
    std::vector<int> indices;
    std::vector<VumoVectorGraphics::Color> colors;
    FillVertexChannels(visible, svgPixelsPerUnit, false, vertices, indices, colors, uvs, settings, flipYAxis);

    // A zero rect asks for a measured box. Geometries used for bounds can widen it without being
    // drawn, and the same scale and flip are passed so that box and vertices share their units.
    if (rect == VumoVectorGraphics::Rect::zero()) {
        GeometryList forBounds;
        for (const auto& g : geoms)
            if (g && g->IsUsedForBounds()) forBounds.push_back(g);
        std::vector<glm::vec2> boundsVerts, bu, bs;
        std::vector<int> bi;
        std::vector<VumoVectorGraphics::Color> bc;
        FillVertexChannels(forBounds, svgPixelsPerUnit, false, boundsVerts, bi, bc, bu, bs, flipYAxis);
        rect = Bounds(boundsVerts);
        RealignVerticesInBounds(vertices, rect, flipYAxis);
    } else if (flipYAxis) {
        FlipVerticesInBounds(vertices, rect);
        ClampVerticesInBounds(vertices, rect);
    }

    // The pivot is taken after rect is settled, because the SVGOrigin case reads the position and
    // size of the box.
    glm::vec2 pivot = GetPivot(alignment, customPivot, rect, flipYAxis);
    // A custom pivot is already in mesh units and is subtracted as it is. The others are fractions
    // and need scaling by the box first: Center on a 200 by 100 box shifts by (-100, -50), and the
    // caller gets (100, 50) back in customPivot.
    if (alignment == Alignment::Custom) {
        TranslateVertices(vertices, -pivot);
    } else {
        TranslateVertices(vertices, {-pivot.x * rect.width, -pivot.y * rect.height});
        customPivot = {pivot.x * rect.width, pivot.y * rect.height};
    }

    auto mesh = std::make_shared<VectorMesh>();
    mesh->Clear();
    mesh->vertices.reserve(vertices.size());
    for (auto v : vertices) mesh->vertices.push_back({v.x, v.y, 0.0f});
    mesh->UpdateIndexFormat();
    mesh->triangles.assign(indices.begin(), indices.end());
    mesh->colors32.reserve(colors.size());
    for (const auto& c : colors) mesh->colors32.push_back(ToColor32(c));
    // Has to come after the vertices are stored, so that the bounds describe the positions already
    // shifted by the pivot.
    mesh->RecalculateBounds();
    return mesh;
}

// ---------------------------------------------------------------- flattening

namespace {
// Whether nothing under the geometry shows through it: an opaque colour, and a fill (if any)
// without translucent stops or texels.
bool IsOpaque(const Geometry& g) {
    // The geometry's own alpha decides first; the fill can only make an opaque colour translucent,
    // not the reverse.
    if (g.Color.a < 1.0f) return false;
    if (auto gradient = std::dynamic_pointer_cast<GradientFill>(g.Fill)) {
        for (const auto& stop : gradient->Stops())
            if (stop.Color.a < 1.0f) return false;
    } else if (auto texture = std::dynamic_pointer_cast<TextureFill>(g.Fill)) {
        // A texture fill with no texture counts as translucent, so it does not cut away what lies
        // beneath it.
        if (!texture->Texture()) return false;
        for (const auto& texel : texture->Texture()->Rgba)
            if (texel.a < 255) return false;
    }
    return true;
}
// Such a fill has no single colour, so FlattenGeometry cannot express its overlap with another
// shape as one blended piece.
bool HasVaryingFill(const Geometry& g) {
    return std::dynamic_pointer_cast<GradientFill>(g.Fill) || std::dynamic_pointer_cast<TextureFill>(g.Fill);
}
} // namespace

// Walks the list from bottom to top and keeps in result the pieces drawn so far, which no longer
// need the items above them to look right where plain colours meet. An opaque item cuts its shape
// out of everything below. A translucent plain one splits each overlap into a piece with the mixed
// colour, so a half-covered square ends as three parts: its own remainder, the blend and the
// remainder of the item.
void FlattenGeometry(GeometryList& geoms) {
    std::vector<PolygonizedGeometry> working;
    working.reserve(geoms.size());
    for (const auto& g : geoms) {
        if (!g || !g->IsValid()) continue; // nothing to flatten without a shape
        PolygonizedGeometry rec;
        rec.Geometry = g;
        // All shapes are brought through their transforms before any clipping, since polygons of
        // different geometries can only be compared in a common space.
        rec.SetPolygonList(VectorClip::GetTransformedPolygons(*g));
        g->SetWorldSpacePolygons(rec.PolygonList());
        working.push_back(std::move(rec));
    }
    geoms.clear();
    std::vector<PolygonizedGeometry> result;

    for (auto& item : working) {
        // An undrawn geometry neither cuts nor is cut. It goes straight to the output and so ends
        // up ahead of all drawn ones, which are appended after the loop.
        if (!item.Geometry->IsVisibleMesh()) {
            item.Geometry->SetPolygonList(item.PolygonList());
            geoms.push_back(item.Geometry);
            continue;
        }
        const VumoVectorGraphics::Color itemColor = item.Geometry->Color;
        if (IsOpaque(*item.Geometry)) {
            for (auto& lower : result) {
                // The box test is a cheap way to skip the polygon clipping for pairs that cannot
                // meet.
                if (!lower.Bounds.Overlaps(item.Bounds)) continue;
                lower.SetPolygonList(VumoPolygon::VumoClipper::ToPolygonList(
                    *VumoPolygon::VumoClipper::Remove(lower.PolygonList(), item.PolygonList())));
            }
            result.push_back(item);
        } else {
            // New pieces wait in a list of their own: adding them to result inside the loop would
            // invalidate the iteration and let the item blend with its own pieces.
            std::vector<PolygonizedGeometry> blends;
            // The part of the item not yet blended. It shrinks with each overlap, so no area of
            // the item is blended twice.
            PolygonList left = item.PolygonList();
            const float t = std::clamp(itemColor.a, 0.0f, 1.0f);
            for (auto& lower : result) {
                if (!lower.Bounds.Overlaps(item.Bounds)) continue;
                // A blend of plain colours only: a varying fill stays a layer of its own.
                if (HasVaryingFill(*lower.Geometry) || HasVaryingFill(*item.Geometry)) continue;
                ClipperLib::PolyTree tree;
                VumoPolygon::VumoClipper::Intersect(lower.PolygonList(), left, tree);
                // The boxes can overlap although the shapes do not; then both stay as they are.
                if (tree.ChildCount() == 0) continue;
                PolygonList overlap = VumoPolygon::VumoClipper::ToPolygonList(tree);
                lower.SetPolygonList(VumoPolygon::VumoClipper::ToPolygonList(
                    *VumoPolygon::VumoClipper::Remove(lower.PolygonList(), overlap)));

                const VumoVectorGraphics::Color lc = lower.Geometry->Color;
                auto piece = std::make_shared<Geometry>();
                // Mixes by the item's alpha: red 0 below and red 1 above at alpha 0.25 give 0.25.
                // The alpha accumulates separately, so 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
                VumoVectorGraphics::Color blended = lc + (itemColor - lc) * t;
                blended.a = lc.a + (1.0f - lc.a) * itemColor.a;
                piece->Color = blended;
                // The piece takes transform and usage flags from the lower geometry, whose area it
                // replaces.
                piece->SetWorldTransform(lower.Geometry->WorldTransform());
                piece->UsageFlags = lower.Geometry->UsageFlags;
                PolygonizedGeometry rec;
                rec.Geometry = piece;
                rec.SetPolygonList(overlap);
                blends.push_back(std::move(rec));

                left = VumoPolygon::VumoClipper::ToPolygonList(*VumoPolygon::VumoClipper::Remove(left, overlap));
            }
            // Blends go in before the rest of the item, keeping the painter's order for the items
            // that follow.
            result.insert(result.end(), blends.begin(), blends.end());
            item.SetPolygonList(std::move(left));
            result.push_back(item);
        }
        // Shapes that were covered or blended completely have no polygons left and are dropped
        // here, which also spares later items from testing them.
        result.erase(std::remove_if(result.begin(), result.end(),
                                    [](const PolygonizedGeometry& r) { return r.PolygonList().empty(); }),
                     result.end());
    }
    for (auto& rec : result) {
        rec.Geometry->SetPolygonList(rec.PolygonList());
        geoms.push_back(rec.Geometry);
    }
}

// ---------------------------------------------------------------- tiny and transparent

double CalcAreaForTinyPolygons(const Polygon& polygon) {
    return VumoPolygon::VumoClipper::Area(polygon) * TinyPolygonAreaConversion;
}

void RemoveTinyPolygons(GeometryList& geoms, double tinyPolygonArea, double& totalOriginalArea, double& totalNewArea) {
    GeometryList copy = geoms;
    geoms.clear();
    totalOriginalArea = 0.0;
    totalNewArea = 0.0;
    for (const auto& g : copy) {
        // A geometry without a polygon list leaves the list here and adds nothing to either total.
        if (!g || !g->PolygonList()) continue;
        PolygonList kept;
        bool dropped = false;
        for (const auto& polygon : *g->PolygonList()) {
            // The area is signed, so holes reduce the totals: an outline of 10 with a hole of -4
            // counts as 6. Scaling by the conversion factor happens before the comparison with the
            // limit.
            double area = CalcAreaForTinyPolygons(polygon);
            totalOriginalArea += area;
            // The limit itself is still tiny, so even a limit of 0 drops polygons without area.
            if (area < 0.0 || area > tinyPolygonArea) {
                kept.push_back(polygon);
                totalNewArea += area;
            } else {
                dropped = true;
            }
        }
        if (kept.empty()) continue;
        // The list is written back only if a polygon went, leaving unchanged geometries untouched.
        if (dropped) g->SetPolygonList(std::move(kept));
        geoms.push_back(g);
    }
}

void RemoveTransparentGeometry(GeometryList& geoms) {
    // Runs backwards because erase moves the later elements down; going forwards would skip the
    // one after each removal. The test uses the geometry's colour only, not its fill. Null entries
    // go too.
    for (size_t i = geoms.size(); i-- > 0;)
        if (!geoms[i] || geoms[i]->Color.a < 1.0f) geoms.erase(geoms.begin() + static_cast<ptrdiff_t>(i));
}

// ---------------------------------------------------------------- slicing

MeshPtr SliceMeshForBending(const MeshPtr& mesh, float sliceThickness, float startOffset) {
    namespace VC = VumoPolygon::VumoClipper;
    namespace CMU = VumoPolygon::Meshes::ColoredMeshUtil;
    if (!mesh) return nullptr;
    // Written as a negated comparison so that a NaN thickness is refused as well.
    if (!(sliceThickness > 0.0f) || !std::isfinite(sliceThickness) || !std::isfinite(startOffset)) {
        VectorLog::Warning("SliceMeshForBending needs a positive slice thickness");
        return nullptr;
    }
    auto parts = CMU::Split(mesh);
    // Stays parallel to parts, with an empty optional where no polygons came out, so the index
    // still finds the matching colour below.
    std::vector<std::optional<PolygonList>> partPolygons;
    partPolygons.reserve(parts.size());
    for (const auto& part : parts) partPolygons.push_back(VC::CreatePolygons(*part));

    // Reduces the offset to one band, also for negative input: -0.25 with thickness 1 becomes
    // 0.75. The clamp catches results that rounding pushes just outside.
    float offset = startOffset - std::floor(startOffset / sliceThickness) * sliceThickness;
    offset = std::clamp(offset, 0.0f, sliceThickness);
    const auto& b = mesh->bounds;
    const float minY = b.center.y - b.extents.y, maxY = b.center.y + b.extents.y;
    // One unit of margin on each side keeps the vertical band edges off the mesh, so only the
    // horizontal edges cut. The range relies on mesh->bounds being current.
    const float x0 = b.center.x - b.extents.x - 1.0f, x1 = b.center.x + b.extents.x + 1.0f;

    if ((maxY - minY) / sliceThickness > 1048576.0f) {
        VectorLog::Warning("SliceMeshForBending would cut more than a million bands; thicken the slices");
        return nullptr;
    }
    // The cut grid starts at or below the mesh, and a band of about one unit precedes it. For y
    // from 0 to 2, thickness 1 and offset 0.25, the bands begin at -1.75, -0.75, 0.25 and 1.25.
    const float top = minY - sliceThickness + offset;
    float y = top - 1.0f;
    float height = top - (top - 1.0f);
    std::vector<MeshPtr> slices;
    while (y < maxY) {
        Polygon band{VC::ToIntPoint({x0, y, 0}), VC::ToIntPoint({x1, y, 0}), VC::ToIntPoint({x1, y + height, 0}),
                     VC::ToIntPoint({x0, y + height, 0})};
        std::vector<MeshPtr> bandMeshes;
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!partPolygons[i]) continue;
            ClipperLib::PolyTree tree;
            VC::Intersect(*partPolygons[i], band, tree);
            MeshPtr m = VumoPolygon::Meshes::Triangulator::CreateMesh(tree);
            // The clipped tree holds outlines only, so the colour is set again from the first
            // vertex of the part.
            if (m && !parts[i]->colors32.empty()) CMU::SetMeshColor(m.get(), parts[i]->colors32[0]);
            bandMeshes.push_back(m);
        }
        MeshPtr slice = CMU::Join(bandMeshes, "slice");
        if (slice) slices.push_back(slice);
        float next = y + height;
        if (!(next > y)) break; // no progress at this magnitude of y
        y = next;
        // The height is recomputed from the rounded sum, so that the top of one band is the bottom
        // of the next.
        height = (y + sliceThickness) - y;
    }
    return CMU::Join(slices, mesh->name);
}

} // namespace VumoVectorGraphics::VectorUtils
