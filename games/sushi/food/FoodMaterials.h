// The foods' shared materials: one food shader (vertex colours times "_Color", browned by
// "_FriedFactor", lit up by the plate-stack highlights, nearer the view on the presentation plate,
// masked by the stencil values of its material) and, per food material name and material kind,
// one material that every piece of that food shares. Pieces differ only through their property
// blocks.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Material;
}

namespace Maroki {

// The ids of the food shader's properties, looked up once.
struct GAMES_SUSHI_API FoodShaderIDs {
    int fryID, stackHighlightAmountID, stackRemovalHighlightAmountID, presentationViewRenderOffsetID, pushZID,
        shadowStrengthID, shadowDirectionID, zWriteID, stencilID, stencilPassOpID, stencilOpID, cullingModeID,
        zTestOpID;
    static const FoodShaderIDs& Get();
};

class GAMES_SUSHI_API FoodMaterials {
public:
    // The name of the food shader and of its variant that draws only back faces.
    static constexpr const char* kShaderName = "Maroki/Food";
    static constexpr const char* kBackSideShaderName = "Maroki/Food Back Side";
    // How much nearer plated food and stickers are drawn.
    static constexpr float kFoodAndStickerRenderOffset = 0.2f;

    // Registers the food shaders once (the restaurant and its tests call it before drawing).
    static void RegisterShaders();
    // The shared material of the blueprint's food material for that kind, made on first use;
    // none for a blueprint without a material name.
    static engine::Ref<engine::Material> Get(const FoodBlueprint& blueprint, FoodMaterialType type);
    // A new material of the kind, made from a plain food material.
    static engine::Ref<engine::Material> CreateMaterialInstance(const engine::Ref<engine::Material>& shared,
                                                                FoodMaterialType type);
    // Forgets every material made (the restaurant frees memory or leaves).
    static void Clear();
};

} // namespace Maroki
