// The three-operation bridge to the engine's vector image asset and sprites, over plain data:
// a vector image asset is held as its vertex records, 16-bit indices, fill atlas, gradient
// settings and size, ready for the engine to take over (or to draw as a mesh with the same
// vertex records and the encoded settings texture).
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "vector/Color.h"
#include "vector/RawTexture.h"
#include "vector/Rect.h"
#include "vector/VectorSprite.h"

namespace VumoVectorGraphics::InternalBridge {

// Depth given to interface vertices. The engine's interface graphics lay their vertices in their
// rectangle's plane at local z 0 (engine/ui), so a vector image drawn among them does the same.
inline constexpr float kNearZ = 0.0f;

struct VectorImageVertexBridge {
    glm::vec3 position{0};
    Color32 tint;
    glm::vec2 uv{0};                // atlas coordinate
    std::uint32_t settingIndex = 0; // row in the settings table
};

enum class GradientTypeBridge { Linear = 0, Radial = 1 };
enum class AddressModeBridge { Wrap = 0, Clamp = 1, Mirror = 2 };

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
};

struct GradientSettingsBridge {
    GradientTypeBridge gradientType = GradientTypeBridge::Linear;
    AddressModeBridge addressMode = AddressModeBridge::Wrap;
    glm::vec2 radialFocus{0};
    RectInt location; // the fill's texels in the atlas
};

struct VectorImageAsset {
    std::vector<VectorImageVertexBridge> vertices;
    std::vector<std::uint16_t> indices;
    std::shared_ptr<const VectorUtils::RawTexture> atlas; // none when no fill needs one
    std::vector<GradientSettingsBridge> settings;
    glm::vec2 size{0};
};

using VectorImageAssetPtr = std::shared_ptr<VectorImageAsset>;

VectorImageAssetPtr MakeVectorImageAsset(std::vector<VectorImageVertexBridge> vertices,
                                         std::vector<std::uint16_t> indices,
                                         std::shared_ptr<const VectorUtils::RawTexture> atlas,
                                         std::vector<GradientSettingsBridge> settings, glm::vec2 size);
// Reads an asset back in the form the renderer takes; false for a missing asset.
bool GetDataFromVectorImage(const VectorImageAsset* o, std::vector<glm::vec2>& vertices,
                            std::vector<std::uint16_t>& indices, std::vector<glm::vec2>& uvs,
                            std::vector<Color>& colors, std::vector<glm::vec2>& settingIndices,
                            std::vector<GradientSettingsBridge>& settings,
                            std::shared_ptr<const VectorUtils::RawTexture>& texture, glm::vec2& size);
VectorSpritePtr CreateSprite(const VumoVectorGraphics::Rect& rect, glm::vec2 pivot, float svgPixelsPerUnit,
                             std::shared_ptr<const VectorUtils::RawTexture> texture);

} // namespace VumoVectorGraphics::InternalBridge
