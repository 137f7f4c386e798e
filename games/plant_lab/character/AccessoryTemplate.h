// The accessory templates ("Accessories/<Name>.prefab" in the game's scope): a template content
// file naming the accessory's model and its kind,
//
//     { "$template": "Gruvio.AccessoryTemplate", "name": "Eye01", "kind": "Eye",
//       "model": "Assets/Games/Gruvio/Content/_Resources_/Models/Eye01.mesh", "rigged": true,
//       "shader": "<the plants' colour-swap shader>", "controller": "<optional animator controller>" }
//
// builds a root named after the accessory holding an Accessory, EyeAccessory or MouthAccessory
// ("kind" Accessory, Eye or Mouth) and the model's tree under it (a rigged model with its clips,
// else one mesh), every renderer a colour-swap renderer, drawn with the material hub's own
// material for the kind (accessoryMaterial; an eye's sclera eyeMaterial, its lid and pupil
// eyeLidMaterial; a mouth mouthMaterial) so that the accessory manager swaps them by name. An
// eye's or mouth's animator runs the named controller, or, without one, the face states of the
// model's clips ("Idle" first) with the happy trigger, the chewing flag and the feeding triggers.
// A model that does not load is logged and the template is the bare accessory.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/GameObject.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
struct AssetImportContext;
}

namespace Gruvio {

inline constexpr const char* kAccessoryTemplateName = "Gruvio.AccessoryTemplate";

GAMES_PLANT_LAB_API engine::Ref<engine::GameObject> BuildAccessoryTemplate(const nlohmann::json& params,
                                                                           engine::AssetImportContext* context);
// Registers the accessory types and the template builder.
GAMES_PLANT_LAB_API void RegisterAccessoryTemplate();

} // namespace Gruvio
