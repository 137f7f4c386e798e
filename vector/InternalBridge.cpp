// Plain-data vector image assets and sprites.
#include "vector/InternalBridge.h"

namespace VumoVectorGraphics::InternalBridge {

// Takes the arrays by value and moves them in, so a caller that hands over temporaries pays for no
// copy. The contents are stored as given, and the atlas stays shared with its other owners.
VectorImageAssetPtr MakeVectorImageAsset(std::vector<VectorImageVertexBridge> vertices,
                                         std::vector<std::uint16_t> indices,
                                         std::shared_ptr<const VectorUtils::RawTexture> atlas,
                                         std::vector<GradientSettingsBridge> settings, glm::vec2 size) {
    auto asset = std::make_shared<VectorImageAsset>();
    asset->vertices = std::move(vertices);
    asset->indices = std::move(indices);
    asset->atlas = std::move(atlas);
    asset->settings = std::move(settings);
    asset->size = size;
    return asset;
}

// Splits the interleaved vertices of an asset into parallel lists, where entry i of each belongs
// to vertex i. On a null asset it returns false before touching any output; otherwise earlier
// contents are replaced.
bool GetDataFromVectorImage(const VectorImageAsset* o, std::vector<glm::vec2>& vertices,
                            std::vector<std::uint16_t>& indices, std::vector<glm::vec2>& uvs,
                            std::vector<Color>& colors, std::vector<glm::vec2>& settingIndices,
                            std::vector<GradientSettingsBridge>& settings,
                            std::shared_ptr<const VectorUtils::RawTexture>& texture, glm::vec2& size) {
    if (!o) return false;
    vertices.clear();
    uvs.clear();
    colors.clear();
    settingIndices.clear();
    for (const auto& v : o->vertices) {
        // The outputs are flat, so z is dropped.
        vertices.push_back({v.position.x, v.position.y});
        uvs.push_back(v.uv);
        colors.push_back(ToColor(v.tint));
        // The index goes into x with y at 0, the same layout FillVertexChannels uses.
        settingIndices.push_back({static_cast<float>(v.settingIndex), 0.0f});
    }
    indices = o->indices;
    settings = o->settings;
    // Shares the atlas instead of copying its pixels.
    texture = o->atlas;
    size = o->size;
    return true;
}

// Sets just these four values; everything else in the sprite keeps its initial state for the
// caller to fill.
VectorSpritePtr CreateSprite(const VumoVectorGraphics::Rect& rect, glm::vec2 pivot, float svgPixelsPerUnit,
                             std::shared_ptr<const VectorUtils::RawTexture> texture) {
    auto sprite = std::make_shared<VectorSprite>();
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = svgPixelsPerUnit;
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace VumoVectorGraphics::InternalBridge
