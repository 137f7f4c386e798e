// The plant templates ("Plants/<name>_prefab.prefab" in the game's scope): a template content file
// naming the plant's 3-D model and its scale,
//
//     { "$template": "Gruvio.PlantTemplate", "name": "FlowerLily",
//       "model": "Assets/Games/Gruvio/Content/_Resources_/Models/FlowerLily.mesh", "scale": 1.0,
//       "shader": "<the plants' shader>" }
//
// builds a root object named after the plant with the model's object tree under it (the model's
// root, scaled, holding its renderer and clips, and its bones), drawn with one material of the
// named shader (the vertex colour shader when none is named or found). A template without a
// model, or whose model does not load (logged), is the bare root.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/GameObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
struct AssetImportContext;
}

namespace Gruvio {

inline constexpr const char* kPlantTemplateName = "Gruvio.PlantTemplate";
// The name of the child holding the model's tree.
inline constexpr const char* kPlantModelChild = "Model";

// Builds the template's tree (context loads the model; without one no model is loaded).
GAMES_PLANT_LAB_API engine::Ref<engine::GameObject> BuildPlantTemplate(const nlohmann::json& params,
                                                                       engine::AssetImportContext* context);
// Registers the template builder under kPlantTemplateName.
GAMES_PLANT_LAB_API void RegisterPlantTemplate();

} // namespace Gruvio
