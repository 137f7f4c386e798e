// MaterialCache: a plant's own instances of the shared materials, so that one plant's colours,
// tint and matrices never leak into another's.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <vector>

namespace engine {
class Material;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API MaterialCache {
public:
    struct MaterialCacheEntry {
        engine::Ref<engine::Material> sharedMaterial;
        engine::Ref<engine::Material> materialInstance;
    };

    MaterialCache();
    virtual ~MaterialCache() = default;

    // The instance of shared (made on first use).
    engine::Ref<engine::Material> Get(const engine::Ref<engine::Material>& shared);
    void SetColorSet(const std::array<engine::Color32, 4>& colors, const std::array<engine::Color32, 4>& baseColors);
    void SetTint(const engine::Color& color, float amount, float tintStart, float greenTintAmountMultiplier);
    // "_PlantWorld2Object" of every instance.
    void SetTRS(const engine::Matrix4x4& worldToLocal);
    const std::vector<MaterialCacheEntry>& entries() const { return _materials; }

protected:
    std::vector<MaterialCacheEntry> _materials;
};

} // namespace Gruvio
