// Vector image assets over plain data, their rendering and the encoded-settings texture.
#include "vector/VectorImageUtils.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>
#include <unordered_map>

#include "vector/AtlasBuilder.h"
#include "vector/Gradients.h"
#include "vector/SceneTessellator.h"
#include "vector/VectorLog.h"

namespace VumoVectorGraphics::VectorImageUtils {

using namespace VectorUtils;
using InternalBridge::GradientSettingsBridge;

namespace {
// Packed positions and sizes are floats; the casts drop any fraction, so the rectangle counts
// whole texels.
InternalBridge::RectInt Location(const PackRectItem& item) {
    return {static_cast<int>(item.Position.x), static_cast<int>(item.Position.y), static_cast<int>(item.Size.x),
            static_cast<int>(item.Size.y)};
}
} // namespace

bool MakeVectorImageAsset(const GeometryList& geoms, int rasterSize, InternalBridge::VectorImageAssetPtr& outAsset,
                          std::shared_ptr<const RawTexture>& outTexAtlas) {
    outAsset = nullptr;
    outTexAtlas = nullptr;

    // Null entries are skipped here and in both loops below. The count is taken before any
    // geometry is changed, so a refused list keeps its vertices as they were.
    size_t totalVertices = 0;
    for (const auto& g : geoms)
        if (g) totalVertices += g->Vertices().size();
    // Exactly 65536 vertices still pass, because the highest index is then 65535, the largest
    // 16-bit value.
    if (totalVertices > 65536) {
        VectorLog::Error("Vector image has " + std::to_string(totalVertices) +
                         " vertices, more than 16-bit indices can address; split the artwork");
        return false;
    }

    // Has to run before the vertices are gathered, since the loop below copies each geometry's UVs
    // and SettingIndex into the vertex list.
    auto atlas = GenerateAtlas(geoms, rasterSize, false, false);
    if (atlas) FillUVs(geoms, *atlas);
    const bool hasAtlasTexture = atlas && atlas->Texture;
    if (hasAtlasTexture) outTexAtlas = atlas->Texture;

    std::vector<InternalBridge::VectorImageVertexBridge> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<GradientSettingsBridge> settings;
    vertices.reserve(100);
    indices.reserve(300);

    bool haveBounds = false;
    // The maximum starts at the negated largest float because numeric_limits<float>::min() is the
    // smallest positive normal value, which would be wrong for artwork lying wholly in negative
    // coordinates.
    glm::vec2 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
    // The bounds need a full pass of their own: the next loop subtracts the common minimum from
    // every vertex, so it must be known first. Points spanning (-2, 3) to (4, 5) give origin (-2,
    // 3) and size (6, 2).
    for (const auto& g : geoms) {
        if (!g || g->Vertices().empty()) continue;
        haveBounds = true;
        const Matrix2D w = g->WorldTransform();
        for (auto v : g->Vertices()) {
            glm::vec2 p = w.MultiplyPoint(v);
            mn = glm::min(mn, p);
            mx = glm::max(mx, p);
        }
    }
    const glm::vec2 origin = haveBounds ? mn : glm::vec2(0);

    // Row 0 counts as taken from the start, so no fill adds it in the loop; its entry is the plain
    // linear one pushed below, located at the atlas's last entry.
    std::vector<int> usedSettings{0};
    // Looks up a fill's atlas entry by the address of the fill object, so geometries match only
    // when they share the same instance, not merely equal fills.
    std::unordered_map<const IFill*, PackRectItem> entryOf;
    const bool atlasHasEntries = atlas && !atlas->Entries.empty();
    if (atlas)
        for (const auto& e : atlas->Entries)
            if (e.Fill) entryOf[e.Fill.get()] = e;
    if (hasAtlasTexture && atlasHasEntries)
        settings.push_back({InternalBridge::GradientTypeBridge::Linear,
                            InternalBridge::AddressModeBridge::Wrap,
                            {0, 0},
                            Location(atlas->Entries.back())});

    for (const auto& g : geoms) {
        if (!g) continue;
        auto& verts = g->MutableVertices();
        auto& inds = g->MutableIndices();
        const Matrix2D w = g->WorldTransform();
        // Winding is adjusted only after this move, because a mirroring world transform reverses
        // the orientation of the triangles.
        for (auto& v : verts) v = w.MultiplyPoint(v) - origin;
        AdjustWinding(verts, inds, WindingDir::CCW);

        // Taken before this geometry's vertices are appended, so its indices shift past the
        // earlier ones: after a first geometry of 4 vertices, index 2 of the second becomes 6.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const Color32 tint = ToColor32(g->Color);
        for (size_t i = 0; i < verts.size(); ++i) {
            // Vertices beyond the end of a shorter UV list, or without an atlas texture, get (0,
            // 0).
            glm::vec2 uv = hasAtlasTexture && i < g->UVs.size() ? g->UVs[i] : glm::vec2(0);
            vertices.push_back({{verts[i].x, verts[i].y, InternalBridge::kNearZ},
                                tint,
                                uv,
                                static_cast<std::uint32_t>(std::max(g->SettingIndex, 0))});
        }
        for (int idx : inds) indices.push_back(static_cast<std::uint16_t>(base + static_cast<std::uint32_t>(idx)));

        if (!atlasHasEntries || !g->Fill) continue;
        auto it = entryOf.find(g->Fill.get());
        if (it == entryOf.end()) continue;
        const int row = it->second.SettingIndex;
        // Geometries that share a setting row contribute its settings once, at the first geometry
        // that uses it.
        if (std::find(usedSettings.begin(), usedSettings.end(), row) != usedSettings.end()) continue;
        usedSettings.push_back(row);
        GradientSettingsBridge s;
        if (auto gradient = std::dynamic_pointer_cast<GradientFill>(g->Fill)) {
            // Converted by numeric value, so both enumerations have to keep the same numbering;
            // this holds for the address modes too.
            s.gradientType = static_cast<InternalBridge::GradientTypeBridge>(gradient->Type());
            s.addressMode = static_cast<InternalBridge::AddressModeBridge>(gradient->Addressing());
            s.radialFocus = gradient->RadialFocus();
        } else if (auto texture = std::dynamic_pointer_cast<TextureFill>(g->Fill)) {
            s.addressMode = static_cast<InternalBridge::AddressModeBridge>(texture->Addressing());
        }
        s.location = Location(it->second);
        settings.push_back(s);
    }

    glm::vec2 size = haveBounds ? mx - mn : glm::vec2(0);
    outAsset = InternalBridge::MakeVectorImageAsset(std::move(vertices), std::move(indices), outTexAtlas,
                                                    std::move(settings), size);
    return true;
}

std::shared_ptr<RawTexture> RenderVectorImageToTexture2D(IVectorRenderer& renderer,
                                                         const InternalBridge::VectorImageAsset* o, int width,
                                                         int height, const VectorMaterial& mat, int antiAliasing) {
    // Returns before a target is acquired or switched, so there is nothing to restore.
    if (!o || width < 1 || height < 1) return nullptr;
    const RenderTargetId previous = renderer.ActiveTarget();
    RenderTargetId target =
        renderer.GetTemporary({width, height, std::max(antiAliasing, 1), renderer.LinearColorSpace()});
    renderer.SetActiveTarget(target);

    std::shared_ptr<RawTexture> result;
    std::vector<glm::vec2> vertices, uvs, settingIndices;
    std::vector<std::uint16_t> indices16;
    std::vector<VumoVectorGraphics::Color> colors;
    std::vector<GradientSettingsBridge> settings;
    std::shared_ptr<const RawTexture> atlas;
    glm::vec2 size;
    if (InternalBridge::GetDataFromVectorImage(o, vertices, indices16, uvs, colors, settingIndices, settings, atlas,
                                               size)) {
        // An image flat along one axis has size 0 there; dividing by 1 instead avoids infinities
        // and NaN.
        const float sx = size.x != 0.0f ? size.x : 1.0f, sy = size.y != 0.0f ? size.y : 1.0f;
        // Scales into the unit square and flips y: with size (200, 100), vertex (50, 25) becomes
        // (0.25, 0.75).
        for (auto& v : vertices) v = {v.x / sx, 1.0f - v.y / sy};
        // Lives outside the if because the draw call below receives a pointer to it.
        std::optional<RawTexture> encoded;
        if (atlas) encoded = BuildAtlasWithEncodedSettings(settings, *atlas);
        std::vector<std::uint32_t> indices(indices16.begin(), indices16.end());
        RenderFromArrays(renderer, vertices, indices, uvs, &colors, &settingIndices, encoded ? &*encoded : nullptr, mat,
                         true);
        // Pixels are read while the temporary target is still active, hence before the restore
        // below.
        result = std::make_shared<RawTexture>(renderer.ReadPixels(width, height));
    }
    // Runs also when the asset gave no data; the previous target comes back first, so the
    // temporary one is no longer active when released.
    renderer.SetActiveTarget(previous);
    renderer.ReleaseTemporary(target);
    return result;
}

RawTexture BuildAtlasWithEncodedSettings(const std::vector<GradientSettingsBridge>& settings, const RawTexture& atlas) {
    const int width = atlas.Width + 3;
    // There must be a row for each setting even when the atlas is shorter: 5 settings with an
    // atlas 2 texels high give height 5.
    const int height = std::max(static_cast<int>(settings.size()), atlas.Height);
    RawTexture out{std::vector<Color32>(static_cast<size_t>(width) * height, Color32{0, 0, 0, 0}), width, height};
    // The atlas moves right by three texel columns, texel for texel.
    BlitRawTexture(atlas, out, 3, 0, false);
    for (size_t y = 0; y < settings.size(); ++y) {
        const auto& s = settings[y];
        const int row = static_cast<int>(y);
        // Divided by 255 so that the stored byte equals the mode number, which the shader compares
        // as an integer.
        const float mode = static_cast<float>(s.addressMode) / 255.0f;
        // The focus is mapped from -1..1 to 0..1 to fit a byte, with y inverted; the shader undoes
        // both. Focus (0.5, 0.5) is stored as (0.75, 0.25).
        if (s.gradientType == InternalBridge::GradientTypeBridge::Radial)
            WriteRawFloat4Packed(out, 1.0f / 255.0f, mode, (s.radialFocus.x + 1.0f) * 0.5f,
                                 1.0f - (s.radialFocus.y + 1.0f) * 0.5f, 0, row);
        else WriteRawFloat4Packed(out, 0.0f, mode, 0.0f, 0.0f, 0, row);
        // Adds the 3 columns by which the atlas was moved, so the location points at the fill's
        // texels in the new texture.
        WriteRawInt2Packed(out, s.location.x + 3, s.location.y, 1, row);
        // Size minus one lets the shader's t = 1 land on the centre of the last texel: for width
        // 16 that is 15.5 from the left edge.
        WriteRawInt2Packed(out, s.location.width - 1, s.location.height - 1, 2, row);
    }
    return out;
}

} // namespace VumoVectorGraphics::VectorImageUtils
