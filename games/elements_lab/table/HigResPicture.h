// HigResPicture: the photo booth's large picture of one element, saved per element as
// "HighResBlobPictures/<symbol>.png" under the booth's folder, atomically, a failure logged.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

#include <filesystem>
#include <string>

namespace engine {
class Texture2D;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API HigResPicture : public engine::Component {
public:
    float CameraDistance = -12.0f;
    int Size = 512;
    float AlphaMultiplier = 3.0f;
    std::string directory = "HighResBlobPictures/";
    engine::Ref<engine::Texture2D> texture;
    bool dirty = false;

    void Awake() override;
    void OnDestroy() override;
    void AddTexture(const engine::Ref<engine::Texture2D>& textureToAdd);
    bool Save(const std::string& elementName);
    std::filesystem::path FilePath(const std::string& elementName) const;
};

} // namespace Zintra
