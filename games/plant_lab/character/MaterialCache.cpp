// A plant's material instances.
#include "games/plant_lab/character/MaterialCache.h"

#include "engine/render/Material.h"

namespace Gruvio {

// Gives a plant its own copy of each shared material: Get makes the copy on the first request and
// returns the same one afterwards.
MaterialCache::MaterialCache() = default;

engine::Ref<engine::Material> MaterialCache::Get(const engine::Ref<engine::Material>& shared) {
    if (!shared) return nullptr;
    for (const auto& entry : _materials)
        if (entry.sharedMaterial == shared) return entry.materialInstance;
    // Copied from the shared material, so a change to the instance leaves the shared one as it
    // was.
    auto instance = engine::MakeRef<engine::Material>(*shared);
    _materials.push_back({shared, instance});
    return instance;
}
void MaterialCache::SetColorSet(const std::array<engine::Color32, 4>&, const std::array<engine::Color32, 4>&) {}
void MaterialCache::SetTint(const engine::Color&, float, float, float) {}
void MaterialCache::SetTRS(const engine::Matrix4x4&) {}

} // namespace Gruvio
