// The world's textures in the resolution the device allows, and the shared materials of the
// ground, the edges, the trees and the undergrowth that use them. The world root calls Init once,
// before any segment exists; the light cycle reads the sky textures by index.
//
// Resolutions: the ground textures (grass, sand, snow, border) are "_2048" with the high-res lock
// passed, else "_1024"; the tree and undergrowth textures "_4096" with the super-high-res lock,
// else "_2048"; the sky textures "_4096" with the sky lock, else "_2048". A texture the bundle
// lacks (or that is not a texture) is none: the material keeps what it had.
#pragma once

#include "games/nature/Export.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Material;
class Texture;
} // namespace engine

namespace Feldra {

// The levels of the map the ground materials blend at (the world root's values).
struct TextureLevels {
    float WaterLevel = 0.0f;
    float BeachOffset = 0.0f;
    float MountainLevel = 0.0f;
};

class GAMES_NATURE_API TextureController : public engine::Component {
public:
    // The device filters of the three tiers; a missing one does not pass.
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> HighResTextureLock;
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> HighResSkyboxTextureLock;
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> SuperHighResTextureLock;
    engine::Ref<engine::Material> TreeMaterial;
    engine::Ref<engine::Material> FadeTreeMaterial;
    engine::Ref<engine::Material> EdgeMaterial;
    engine::Ref<engine::Material> SubFoilageMaterial;
    engine::Ref<engine::Material> GroundMaterial;
    engine::Ref<engine::Material> GroundSand;
    engine::Ref<engine::Material> GroundSnow;
    engine::Ref<engine::Material> GroundSnowSand;
    // The sky textures' names, in the order of the light sets' SkyTexture indices.
    std::vector<std::string> SkyboxTextures{"skyDay", "skyDusk", "skyNight", "skyDawn"};
    static constexpr const char* BASE_PATH = "Textures/";

    // The controller that last finished Init and is still alive; none before.
    static TextureController* Instance();

    // Loads every texture and sets the materials; then publishes itself as the instance.
    void Init(const TextureLevels& levels);
    // The i-th loaded sky texture; none outside the list or when it did not load.
    engine::Ref<engine::Texture> GetSkyBoxTexture(int i) const;
    // The path Init looks up for each texture at the current locks (tests, the content check).
    std::string GroundTexturePath(const char* name) const;
    std::string DetailTexturePath(const char* name) const;
    std::string SkyTexturePath(const std::string& name) const;

    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Texture>> _skyboxTextures;
};

} // namespace Feldra
