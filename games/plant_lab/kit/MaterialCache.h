// MaterialCache: a plant's own copies of the shared materials it is drawn with, so that one plant's
// colour set, tint, transform and deformation never show on another. A copy is made the first time
// a shared material is asked for and carries the shared one's name; the setters write into every
// copy: the colour set (8-bit channels over 255; copies of the hub's keep-colours mouth material,
// found by name, take the plant's base colour set), the tint, the plant's world-to-object matrix
// and the deformation vectors.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <span>
#include <string>
#include <vector>

namespace Gruvio {

struct GAMES_PLANT_LAB_API MaterialCacheEntry {
    engine::Ref<engine::Material> sharedMaterial;
    engine::Ref<engine::Material> materialInstance;
};

class GAMES_PLANT_LAB_API MaterialCache {
public:
    MaterialCache();

    // The copy of `shared`, made and cached on first use; null for null.
    engine::Ref<engine::Material> Get(const engine::Ref<engine::Material>& shared);
    // The shared material of a cached copy, or null.
    engine::Ref<engine::Material> GetShared(const engine::Ref<engine::Material>& instance) const;
    // "_Color1" to "_Color4" from the first four entries of a set (fewer leave the rest as they
    // are). The copies named like the hub's keep-colours mouth material take `baseColours`.
    void SetColorSet(std::span<const engine::Color32> colours, std::span<const engine::Color32> baseColours);
    void SetTint(const engine::Color& colour, float amount, float tintStart, float greenTintAmountMultiplier);
    void SetDeformTransform(const engine::Vector3& position, const engine::Vector3& scale);
    // "_PlantWorld2Object": the plant's world-to-local matrix.
    void SetTRS(const engine::Matrix4x4& worldToLocal);
    // Forgets every shared material and destroys the copies at once.
    void Destroy();

    const std::vector<MaterialCacheEntry>& entries() const { return _materials; }

    // The name whose copies keep the base colour set: the material hub's keep-colours mouth
    // material's when there is a hub (tests may name another).
    static std::string KeepOriginalColorsName();

    // A colour-set entry as the shaders take it.
    static engine::Color ToShaderColor(const engine::Color32& c);

private:
    std::vector<MaterialCacheEntry> _materials;
    int _color1, _color2, _color3, _color4, _tintAmount, _tintColor, _tintStart, _greenTintAmountMultiplier,
        _plantWorld2Object, _deformPos, _deformScale;
};

// Writes a matrix property: the shaders read a matrix as its four columns, "<name>0" to "<name>3".
GAMES_PLANT_LAB_API void SetMatrixProperty(engine::Material& material, int firstColumnId,
                                           const engine::Matrix4x4& matrix);
// The id of "<name>0"; the next three columns have the ids PropertyToID gives "<name>1" .. "<name>3".
GAMES_PLANT_LAB_API int MatrixPropertyID(const std::string& name);

} // namespace Gruvio
