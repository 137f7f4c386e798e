// Loading the world's textures by device tier and handing them to the shared materials.
#include "games/nature/world/TextureController.h"

#include "games/nature/base/Statics.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Feldra {
namespace {

// A filter that is not set counts as failed, so the smaller texture is chosen.
bool TierPassed(const engine::Ref<GamesKit::Zuduze::DeviceLockFilter>& filter) { return filter && filter->Passed(); }

TextureController* s_TextureController = nullptr;
// Initialising this constant is what registers the reset, which drops the pointer so that it
// cannot outlast its controller.
const bool kTextureControllerReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "world: the texture controller", [] { s_TextureController = nullptr; });

// Answers null both for an unknown path and for a load that gives no request, but warns only about
// the first.
engine::Ref<engine::Texture> LoadWorldTexture(const std::string& path) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path);
    if (!reference) {
        engine::Debug::LogWarning("World texture missing: " + path);
        return nullptr;
    }
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Texture>(reference);
    return request ? request->asset().As<engine::Texture>() : nullptr;
}

void SetTextureIf(const engine::Ref<engine::Material>& m, const char* property, const engine::Ref<engine::Texture>& t) {
    // A null texture is skipped, so a failed load leaves the material's present texture in place
    // instead of clearing it.
    if (m && t) m->SetTexture(property, t);
}

} // namespace

TextureController* TextureController::Instance() { return s_TextureController; }

// With the lock passed, "grassTexture01" becomes BASE_PATH plus "Nature/grassTexture01_2048.png",
// otherwise the _1024 file.
std::string TextureController::GroundTexturePath(const char* name) const {
    return std::string(BASE_PATH) + "Nature/" + name + (TierPassed(HighResTextureLock) ? "_2048" : "_1024") + ".png";
}

// One size up from the ground textures and behind a lock of its own, so the two can differ in tier
// on one device.
std::string TextureController::DetailTexturePath(const char* name) const {
    return std::string(BASE_PATH) + "Nature/" + name + (TierPassed(SuperHighResTextureLock) ? "_4096" : "_2048") +
           ".png";
}

std::string TextureController::SkyTexturePath(const std::string& name) const {
    return std::string(BASE_PATH) + "Skybox/" + name + (TierPassed(HighResSkyboxTextureLock) ? "_4096" : "_2048") +
           ".png";
}

void TextureController::Init(const TextureLevels& levels) {
    const auto grass = LoadWorldTexture(GroundTexturePath("grassTexture01"));
    const auto sand = LoadWorldTexture(GroundTexturePath("sandTexture01"));
    const auto snow = LoadWorldTexture(GroundTexturePath("snowTexture01"));
    const auto border = LoadWorldTexture(GroundTexturePath("borderTexture01"));
    const auto tree = LoadWorldTexture(DetailTexturePath("treeTexture01"));
    const auto undergrowth = LoadWorldTexture(DetailTexturePath("subFoliageTexture01"));
    _skyboxTextures.clear();
    // A failed load still adds its null, so that index i here matches entry i of SkyboxTextures.
    for (const std::string& name : SkyboxTextures) _skyboxTextures.push_back(LoadWorldTexture(SkyTexturePath(name)));

    // With water at 10 and an offset of 1.5, the beach edge lies at 11.5.
    const float beach = levels.WaterLevel + levels.BeachOffset;
    SetTextureIf(GroundMaterial, "_MainTex", grass);
    SetTextureIf(GroundSand, "_MainTex", grass);
    SetTextureIf(GroundSand, "_SandTex", sand);
    if (GroundSand) GroundSand->SetFloat("_EdgeLevel", beach);
    SetTextureIf(GroundSnow, "_MainTex", grass);
    SetTextureIf(GroundSnow, "_SnowTex", snow);
    if (GroundSnow) GroundSnow->SetFloat("_EdgeLevel", levels.MountainLevel);
    SetTextureIf(GroundSnowSand, "_MainTex", grass);
    SetTextureIf(GroundSnowSand, "_SnowTex", snow);
    SetTextureIf(GroundSnowSand, "_SandTex", sand);
    if (GroundSnowSand) {
        // _EdgeLevel is the snow edge here, as in GroundSnow, while in GroundSand the same
        // property is the beach edge; this material takes the beach in _EdgeLevel2.
        GroundSnowSand->SetFloat("_EdgeLevel", levels.MountainLevel);
        GroundSnowSand->SetFloat("_EdgeLevel2", beach);
    }
    SetTextureIf(EdgeMaterial, "_MainTex", border);
    SetTextureIf(TreeMaterial, "_MainTex", tree);
    SetTextureIf(FadeTreeMaterial, "_MainTex", tree);
    SetTextureIf(SubFoilageMaterial, "_MainTex", undergrowth);
    // Set last, so on a first Init Instance() stays null until the materials are filled.
    s_TextureController = this;
}

engine::Ref<engine::Texture> TextureController::GetSkyBoxTexture(int i) const {
    // Null can mean a bad index, a call before Init or a texture that failed to load.
    if (i < 0 || i >= static_cast<int>(_skyboxTextures.size())) return nullptr;
    return _skyboxTextures[static_cast<size_t>(i)];
}

void TextureController::OnDestroy() {
    // Another controller may have run Init since; its pointer must survive the end of this one.
    if (s_TextureController == this) s_TextureController = nullptr;
}

} // namespace Feldra
