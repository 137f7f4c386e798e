// Fill atlas, UVs, settings table, sprites, meshes and sprite rendering.
#include "vector/AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "vector/BezierMath.h"
#include "vector/GeometryBuilder.h"
#include "vector/Gradients.h"
#include "vector/InternalBridge.h"
#include "vector/VectorLog.h"
#include "vector/internal/MathUtil.h"
#include "vector/internal/ShapeUVs.h"

namespace VumoVectorGraphics::VectorUtils {

namespace {

// Insertion-ordered fill map: a fill met again keeps its place and replaces its texels.
struct FillMap {
    // index holds each fill's position in entries, and entries holds the shared_ptr that keeps the
    // address used as key alive, so entries must not be reordered or shortened on its own.
    FillAtlasEntries entries;
    std::unordered_map<const IFill*, size_t> index;

    void Put(const std::shared_ptr<IFill>& fill, RawTexture texture) {
        auto it = index.find(fill.get());
        if (it != index.end()) {
            entries[it->second].second.Texture = std::move(texture);
            return;
        }
        index.emplace(fill.get(), entries.size());
        AtlasEntry e;
        e.Texture = std::move(texture);
        entries.emplace_back(fill, std::move(e));
    }
};

// Matches by address, so two equal but separate fill objects count as different fills. The pointer
// leads into fills and holds until that vector is changed.
const AtlasEntry* Find(const FillAtlasEntries& fills, const IFill* fill) {
    for (const auto& [f, e] : fills)
        if (f.get() == fill) return &e;
    return nullptr;
}

} // namespace

std::optional<TextureAtlas> GenerateAtlasAndFillUVs(const GeometryList& geoms, int rasterSize) {
    auto atlas = GenerateAtlas(geoms, rasterSize, true, true);
    if (atlas) FillUVs(geoms, *atlas);
    return atlas;
}

// Collects one texture per distinct fill, packs their sizes together with a white block, then
// copies the texels into place. It relies on PackRects keeping the order of sizes: item i belongs
// to map entry i.
std::optional<TextureAtlas> GenerateAtlas(const GeometryList& geoms, int rasterSize, bool generatePOTTexture,
                                          bool encodeSettings) {
    rasterSize = std::max(rasterSize, 1);
    FillMap map;
    for (const auto& g : geoms) {
        if (!g || !g->Fill) continue;
        if (auto gradient = std::dynamic_pointer_cast<GradientFill>(g->Fill)) {
            map.Put(g->Fill, RawTexture{RasterizeGradientStripe(*gradient, rasterSize), rasterSize, 1});
        } else if (auto texture = std::dynamic_pointer_cast<TextureFill>(g->Fill)) {
            if (texture->Texture() && texture->Texture()->Width > 0 && texture->Texture()->Height > 0)
                map.Put(g->Fill, *texture->Texture());
        }
    }
    if (map.entries.empty()) return std::nullopt;

    std::vector<FillSize> sizes;
    sizes.reserve(map.entries.size() + 1);
    for (const auto& [fill, entry] : map.entries)
        sizes.emplace_back(
            fill, glm::vec2(static_cast<float>(entry.Texture.Width), static_cast<float>(entry.Texture.Height)));
    // Has to stay last, since items.back() below is taken as the white block.
    sizes.emplace_back(nullptr, glm::vec2(2, 2));
    glm::vec2 dims;
    std::vector<PackRectItem> items = PackRects(sizes, dims);
    // Shifts the items, white included, three texels right to free columns 0 to 2 for the settings
    // table. This must precede the copy of the positions into the entries and the blits.
    if (encodeSettings) {
        for (auto& item : items) item.Position.x += 3;
        dims.x += 3;
    }
    int maxSetting = 0;
    for (const auto& item : items) maxSetting = std::max(maxSetting, item.SettingIndex);
    int width = std::max(encodeSettings ? 3 : 0, static_cast<int>(dims.x));
    // Rows count from 0, so a highest setting of 4 needs 5 rows even if the packed rectangles are
    // lower. A packed width of 64 plus the table is 67, which becomes 128 as a power of two.
    int height = std::max(maxSetting + (encodeSettings ? 1 : 0), static_cast<int>(dims.y));
    if (generatePOTTexture) {
        width = NextPOT(width);
        height = NextPOT(height);
    }

    RawTexture raw{std::vector<Color32>(static_cast<size_t>(width) * height, Color32{0, 0, 0, 255}), width, height};
    for (size_t i = 0; i < map.entries.size(); ++i) {
        auto& entry = map.entries[i].second;
        entry.AtlasLocation = items[i];
        BlitRawTexture(entry.Texture, raw, static_cast<int>(items[i].Position.x), static_cast<int>(items[i].Position.y),
                       items[i].Rotated);
    }
    RawTexture white{std::vector<Color32>(4, Color32{255, 255, 255, 255}), 2, 2};
    const PackRectItem& whiteItem = items.back();
    BlitRawTexture(white, raw, static_cast<int>(whiteItem.Position.x), static_cast<int>(whiteItem.Position.y), false);
    if (encodeSettings) EncodeSettings(geoms, map.entries, raw, whiteItem.Position);

    return TextureAtlas{std::make_shared<RawTexture>(std::move(raw)), std::move(items)};
}

// Each setting index has one row: column 0 holds type, addressing and radial focus, column 1 the
// atlas position, column 2 the size minus one. Row 0 belongs to the white block and also serves
// geometry without an atlas entry. raw must have 3 columns and a row for each index in use, as
// GenerateAtlas arranges.
void EncodeSettings(const GeometryList& geoms, const FillAtlasEntries& fills, RawTexture& raw, glm::vec2 whitePos) {
    WriteRawFloat4Packed(raw, 0, 0, 0, 0, 0, 0);
    // Points one texel inside the white block, not at its corner: a block at (3, 0) is stored as
    // (4, 1).
    WriteRawInt2Packed(raw, static_cast<int>(whitePos.x) + 1, static_cast<int>(whitePos.y) + 1, 1, 0);
    WriteRawFloat4Packed(raw, 0, 0, 0, 0, 2, 0);
    // Starting with 0 protects the white row just written; geometries sharing a fill write their
    // row once.
    std::vector<int> written{0};
    for (const auto& g : geoms) {
        if (!g) continue;
        (void)g->Vertices();
        if (!g->Fill) continue;
        const AtlasEntry* entry = Find(fills, g->Fill.get());
        if (!entry) continue;
        const int row = entry->AtlasLocation.SettingIndex;
        if (std::find(written.begin(), written.end(), row) != written.end()) continue;
        written.push_back(row);
        if (auto gradient = std::dynamic_pointer_cast<GradientFill>(g->Fill)) {
            // The focus is mapped from -1..1 to 0..1 with y turned over: (0.5, 0.5) becomes (0.75,
            // 0.25). Enum values are divided by 255, so 2 becomes the fraction that level 2 has in
            // an 8-bit channel.
            glm::vec2 f = gradient->RadialFocus();
            WriteRawFloat4Packed(raw, static_cast<float>(gradient->Type()) / 255.0f,
                                 static_cast<float>(gradient->Addressing()) / 255.0f, (f.x + 1.0f) * 0.5f,
                                 1.0f - (f.y + 1.0f) * 0.5f, 0, row);
        } else if (auto texture = std::dynamic_pointer_cast<TextureFill>(g->Fill)) {
            WriteRawFloat4Packed(raw, 0, static_cast<float>(texture->Addressing()) / 255.0f, 0, 0, 0, row);
        }
        WriteRawInt2Packed(raw, static_cast<int>(entry->AtlasLocation.Position.x),
                           static_cast<int>(entry->AtlasLocation.Position.y), 1, row);
        // Stores the offset of the last texel, not the count: a 64x1 stripe gives 63 and 0.
        WriteRawInt2Packed(raw, entry->Texture.Width - 1, entry->Texture.Height - 1, 2, row);
    }
}

void FillUVs(const GeometryList& geoms, const TextureAtlas& texAtlas) {
    std::unordered_map<const IFill*, const PackRectItem*> items;
    for (const auto& item : texAtlas.Entries)
        if (item.Fill) items[item.Fill.get()] = &item;
    for (const auto& g : geoms) {
        if (!g) continue;
        auto it = g->Fill ? items.find(g->Fill.get()) : items.end();
        // Row 0 covers both a missing fill and a fill that got no place in the atlas.
        g->SettingIndex = it != items.end() ? it->second->SettingIndex : 0;
        const Matrix2D uv = g->FillUVMatrix();
        g->UVs.clear();
        g->UVs.reserve(g->Vertices().size());
        for (auto v : g->Vertices()) g->UVs.push_back(uv.MultiplyPoint(v));
    }
}

std::vector<glm::vec2> GenerateShapeUVs(const std::vector<glm::vec2>& verts, const VumoVectorGraphics::Rect& bounds,
                                        const Matrix2D& uvTransform) {
    const Matrix2D m = internal::ShapeUVMatrix(bounds, uvTransform);
    std::vector<glm::vec2> uvs;
    uvs.reserve(verts.size());
    for (auto v : verts) uvs.push_back(m.MultiplyPoint(v));
    return uvs;
}

// Smallest power of two not below v, or 0 for v below 1. For 5, u is 4 (binary 100), the shifts
// fill it to 111, and adding 1 gives 8. Subtracting 1 first keeps exact powers: 8 stays 8.
int NextPOT(int v) {
    if (v < 1) return 0;
    unsigned u = static_cast<unsigned>(v) - 1;
    u |= u >> 1;
    u |= u >> 2;
    u |= u >> 4;
    u |= u >> 8;
    u |= u >> 16;
    return static_cast<int>(u + 1);
}

// ---------------------------------------------------------------- channels, sprites, meshes

bool FillVertexChannels(const GeometryList& geoms, float pixelsPerUnit, bool hasUVs, std::vector<glm::vec2>& vertices,
                        std::vector<std::uint16_t>& indices, std::vector<VumoVectorGraphics::Color>& colors,
                        std::vector<glm::vec2>& uvs, std::vector<glm::vec2>& settingIndices, bool flipYAxis) {
    std::vector<int> wide;
    FillVertexChannels(geoms, pixelsPerUnit, hasUVs, vertices, wide, colors, uvs, settingIndices, flipYAxis);
    indices.clear();
    indices.reserve(wide.size());
    for (int i : wide) {
        // 0xFFFF itself passes, so 65536 vertices can be addressed. On failure only indices is
        // emptied; the other channels stay filled.
        if (i < 0 || i > 0xFFFF) {
            indices.clear();
            return false;
        }
        indices.push_back(static_cast<std::uint16_t>(i));
    }
    return true;
}

VectorSpritePtr BuildSprite(const GeometryList& geoms, float svgPixelsPerUnit, Alignment alignment,
                            glm::vec2 customPivot, int gradientResolution, bool flipYAxis) {
    return BuildSprite(geoms, VumoVectorGraphics::Rect::zero(), svgPixelsPerUnit, alignment, customPivot,
                       gradientResolution, flipYAxis);
}

VectorSpritePtr BuildSprite(const GeometryList& geoms, VumoVectorGraphics::Rect rect, float svgPixelsPerUnit,
                            Alignment alignment, glm::vec2 customPivot, int gradientResolution, bool flipYAxis) {
    // Also writes UVs and SettingIndex into the geometries, which the channels are gathered from
    // next, so it has to come first.
    auto atlas = GenerateAtlasAndFillUVs(geoms, gradientResolution);
    std::vector<glm::vec2> vertices, uvs, settings;
    std::vector<std::uint16_t> indices;
    std::vector<VumoVectorGraphics::Color> colors;
    // Scale 1 keeps the vertices in the units of rect; svgPixelsPerUnit goes to CreateSprite
    // instead.
    if (!FillVertexChannels(geoms, 1.0f, atlas.has_value(), vertices, indices, colors, uvs, settings, flipYAxis)) {
        VectorLog::Error("Sprite has more vertices than 16-bit indices can address; split the artwork");
        return nullptr;
    }
    // An all-zero rect asks for the vertices' own bounds, while a caller's rect is kept. Either
    // way rect must be final before the pivot is worked out from it.
    if (rect == VumoVectorGraphics::Rect::zero()) {
        rect = Bounds(vertices);
        RealignVerticesInBounds(vertices, rect, flipYAxis);
    } else if (flipYAxis) {
        FlipVerticesInBounds(vertices, rect);
        ClampVerticesInBounds(vertices, rect);
    }
    auto sprite = InternalBridge::CreateSprite(rect, GetPivot(alignment, customPivot, rect, flipYAxis),
                                               svgPixelsPerUnit, atlas ? atlas->Texture : nullptr);
    sprite->vertices = std::move(vertices);
    sprite->indices = std::move(indices);
    if (!colors.empty()) {
        sprite->colors.reserve(colors.size());
        for (const auto& c : colors) sprite->colors.push_back(ToColor32(c));
    }
    if (atlas) {
        sprite->uv0 = std::move(uvs);
        sprite->uv2 = std::move(settings);
    }
    return sprite;
}

void FillMesh(VumoPolygon::Meshes::VectorMesh& mesh, const GeometryList& geoms, float svgPixelsPerUnit,
              bool flipYAxis) {
    // No atlas is built here: UVs come from an earlier FillUVs, and one geometry having them is
    // enough to request the channel for the whole mesh.
    bool hasUVs = false;
    for (const auto& g : geoms) hasUVs |= g && !g->UVs.empty();
    std::vector<glm::vec2> vertices, uvs, settings;
    std::vector<int> indices;
    std::vector<VumoVectorGraphics::Color> colors;
    VectorUtils::FillVertexChannels(geoms, svgPixelsPerUnit, hasUVs, vertices, indices, colors, uvs, settings,
                                    flipYAxis);
    if (flipYAxis) FlipYAxis(vertices);
    mesh.Clear();
    mesh.vertices.reserve(vertices.size());
    for (auto v : vertices) mesh.vertices.push_back({v.x, v.y, 0.0f});
    mesh.UpdateIndexFormat();
    mesh.triangles.assign(indices.begin(), indices.end());
    for (const auto& c : colors) mesh.colors32.push_back(ToColor32(c));
    // A channel is attached only with one value per vertex; otherwise its values would land on the
    // wrong vertices.
    if (uvs.size() == vertices.size()) mesh.uv = uvs;
    if (settings.size() == vertices.size()) mesh.uv3 = settings;
    mesh.RecalculateBounds();
}

// Mirrors y within the vertices' own bounds, so the bounds stay the same: with y from 10 to 30, 15
// becomes 10 + (20 - 5) = 25.
void FlipYAxis(std::vector<glm::vec2>& vertices) {
    VumoVectorGraphics::Rect b = Bounds(vertices);
    for (auto& v : vertices) v.y = b.yMin() + (b.height - (v.y - b.yMin()));
}

// indexEnd is exclusive. Afterwards the tested triangle has a negative cross product without
// flipYAxis and a positive one with it. The whole range is swapped or kept on that one result, so
// its triangles must already agree in winding.
void FlipRangeIfNecessary(const std::vector<glm::vec2>& vertices, std::vector<int>& indices, int indexStart,
                          int indexEnd, bool flipYAxis) {
    const int count = static_cast<int>(vertices.size());
    auto valid = [&](int i) { return i >= 0 && i < count; };
    for (int i = indexStart; i + 3 <= indexEnd; i += 3) {
        // Triangles with an index out of range, a zero-length edge or nearly parallel edges do not
        // show a clear turn, so the search goes on; if none is usable, the indices stay unchanged.
        if (!valid(indices[i]) || !valid(indices[i + 1]) || !valid(indices[i + 2])) continue;
        glm::vec2 v0 = vertices[indices[i]], v1 = vertices[indices[i + 1]], v2 = vertices[indices[i + 2]];
        glm::vec2 a = internal::Normalized(v1 - v0), b = internal::Normalized(v2 - v0);
        if (a == glm::vec2(0) || b == glm::vec2(0)) continue;
        float d = internal::Dot(a, b);
        if (d < -0.99f || d > 0.99f) continue;
        float z = a.x * b.y - a.y * b.x;
        if (z * z < 0.001f) continue;
        // For (0,0), (1,0), (0,1) z is 1, so without flipYAxis each triangle i, j, k becomes i, k,
        // j.
        if ((!flipYAxis && z > 0.0f) || (flipYAxis && z < 0.0f))
            for (int k = indexStart; k + 3 <= indexEnd; k += 3) std::swap(indices[k + 1], indices[k + 2]);
        return;
    }
}

// ---------------------------------------------------------------- rendering

void RenderFromArrays(IVectorRenderer& renderer, const std::vector<glm::vec2>& vertices,
                      const std::vector<std::uint32_t>& indices, const std::vector<glm::vec2>& uvs,
                      const std::vector<VumoVectorGraphics::Color>* colors, const std::vector<glm::vec2>* settings,
                      const RawTexture* texture, const VectorMaterial& mat, bool clear) {
    if (clear) renderer.Clear(VumoVectorGraphics::Color(0, 0, 0, 0));
    // Holds pointers to the caller's vectors, which must outlive the draw call. Empty uvs become
    // null here; colors and settings are passed as given.
    TriangleArrays arrays;
    arrays.Vertices = &vertices;
    arrays.Indices = &indices;
    arrays.UVs = uvs.empty() ? nullptr : &uvs;
    arrays.Colors = colors;
    arrays.Settings = settings;
    renderer.DrawTriangles(mat, texture, arrays);
}

void RenderSprite(IVectorRenderer& renderer, const VectorSprite& sprite, const VectorMaterial& mat, bool clear) {
    const float w = sprite.rect.width != 0.0f ? sprite.rect.width : 1.0f;
    const float h = sprite.rect.height != 0.0f ? sprite.rect.height : 1.0f;
    std::vector<glm::vec2> mapped;
    mapped.reserve(sprite.vertices.size());
    // Divides out the size alone: in a 100x40 rect the vertex (50, 20) maps to (0.5, 0.5). A zero
    // side was replaced by 1 above to keep the division finite.
    for (auto v : sprite.vertices) mapped.push_back({v.x / w, v.y / h});
    std::vector<std::uint32_t> indices(sprite.indices.begin(), sprite.indices.end());
    std::vector<VumoVectorGraphics::Color> colors;
    for (auto c : sprite.colors) colors.push_back(ToColor(c));
    RenderFromArrays(renderer, mapped, indices, sprite.uv0, colors.empty() ? nullptr : &colors,
                     sprite.uv2.empty() ? nullptr : &sprite.uv2, sprite.texture.get(), mat, clear);
}

const VectorMaterial* ExpandEdgesMaterial(const IVectorRenderer& renderer) {
    // Only success is remembered, so while the shader is missing each call asks again. Later calls
    // return the same material whatever renderer is passed.
    static std::optional<VectorMaterial> s_ExpandEdgesMaterial;
    if (!s_ExpandEdgesMaterial) {
        if (!renderer.HasShader(kExpandEdgesShader)) return nullptr;
        s_ExpandEdgesMaterial = VectorMaterial{kExpandEdgesShader, {}};
    }
    return &*s_ExpandEdgesMaterial;
}

std::shared_ptr<RawTexture> RenderSpriteToTexture2D(IVectorRenderer& renderer, const VectorSprite& sprite, int width,
                                                    int height, const VectorMaterial& mat, int antiAliasing,
                                                    bool expandEdges, bool skipAlphaPremultiply) {
    if (width < 1 || height < 1) return nullptr;
    const RenderTargetId previous = renderer.ActiveTarget();
    RenderTargetDesc desc{width, height, 1, renderer.LinearColorSpace()};
    // A copy, so the keyword does not stay on the caller's material.
    VectorMaterial material = mat;
    if (skipAlphaPremultiply) material.EnableKeyword("SKIP_ALPHA_PREMULTIPLY");

    const VectorMaterial* expand = expandEdges ? ExpandEdgesMaterial(renderer) : nullptr;
    if (expandEdges && !expand)
        VectorLog::Warning(std::string("Shader not found: ") + kExpandEdgesShader + "; edges not expanded");

    RenderTargetId target;
    if (!expand) {
        RenderTargetDesc d = desc;
        d.Samples = std::max(antiAliasing, 1);
        target = renderer.GetTemporary(d);
        renderer.SetActiveTarget(target);
        RenderSprite(renderer, sprite, material, true);
    } else {
        // The intermediate targets use one sample; the requested antialiasing goes to the final
        // target alone. first holds the plain sprite, second its expanded form, and each is
        // released once its blit is done.
        RenderTargetId first = renderer.GetTemporary(desc);
        renderer.SetActiveTarget(first);
        RenderSprite(renderer, sprite, material, true);
        RenderTargetId second = renderer.GetTemporary(desc);
        renderer.SetActiveTarget(second);
        renderer.Clear(VumoVectorGraphics::Color(0, 0, 0, 0));
        renderer.Blit(first, second, expand);
        renderer.ReleaseTemporary(first);
        RenderTargetDesc d = desc;
        d.Samples = std::max(antiAliasing, 1);
        target = renderer.GetTemporary(d);
        renderer.Blit(second, target, nullptr);
        renderer.ReleaseTemporary(second);
        renderer.SetActiveTarget(target);
        // clear must be false here, or the expanded background just blitted would be erased.
        RenderSprite(renderer, sprite, material, false);
    }
    // ReadPixels takes no target, so it has to run while target is still active. The previous
    // target is made active again before this one is released.
    auto result = std::make_shared<RawTexture>(renderer.ReadPixels(width, height));
    renderer.SetActiveTarget(previous);
    renderer.ReleaseTemporary(target);
    return result;
}

} // namespace VumoVectorGraphics::VectorUtils
