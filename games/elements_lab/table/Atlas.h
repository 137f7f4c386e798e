// Atlas: one picture atlas the photo booth fills: Size x Size pixels of 8 x 8 cells, holding
// elements Number x 64 + 1 .. Number x 64 + 64. Made, it loads the PNG it saved before (so photos
// taken at different times add up); AddTexture writes a photo into a cell with its opacity
// strengthened; Save writes the PNG atomically under the booth's folder, logging a failure (the
// atlas then stays unsaved and a later save tries again).
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

#include <filesystem>
#include <string>

namespace engine {
class Texture2D;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API Atlas : public engine::Component {
public:
    float CameraDistance = -14.0f;
    int Number = 0;
    int Size = 1024;
    float AlphaMultiplier = 3.0f;
    // Below the booth's folder.
    std::string directory = "Atlases/";
    engine::Ref<engine::Texture2D> texture;
    bool dirty = false;

    void Awake() override;
    void OnDestroy() override;
    // The photo's pixels, opacity x AlphaMultiplier, as a block at (left, bottom).
    void AddTexture(int left, int bottom, int width, int height, const engine::Ref<engine::Texture2D>& textureToAdd);
    // False when the write failed (logged).
    bool Save();
    std::filesystem::path FilePath() const;
};

// The photo's pixels with their opacity multiplied (limited to 1).
GAMES_ELEMENTS_LAB_API std::vector<engine::Color> StrengthenedPixels(const engine::Texture2D& picture, float alpha);

} // namespace Zintra
