// The plant templates ("Plants/<name>_prefab.prefab" in the game's scope): a template content file
// naming the plant's 3-D model and its scale,
//
//     { "$template": "Gruvio.PlantTemplate", "name": "FlowerLily",
//       "model": "Assets/Games/Gruvio/Content/_Resources_/Models/FlowerLily.mesh", "scale": 1.0,
//       "shader": "<the plants' shader>",
//       "animator": "Assets/Games/Gruvio/Content/_Resources_/Animators/FlowerLilyController.asset",
//       "loopingClips": ["Idle", "EatLoop"] }
//
// builds a root object named after the plant with the model's object tree under it (the model's
// root, scaled, holding its renderer and clips, and its bones), drawn with one material of the
// named shader (the vertex colour shader when none is named or found). A template without a
// model, or whose model does not load (logged), is the bare root. With an animator controller the
// model's root also carries an Animator of it, disabled until the plant plays something, whose
// states play the model's clips (the looping ones named); a controller that does not load is
// logged and the model keeps only its clips.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/GameObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace engine {
struct AssetImportContext;
class SkinnedModel;
} // namespace engine

namespace Gruvio {

inline constexpr const char* kPlantTemplateName = "Gruvio.PlantTemplate";
// The name of the child holding the model's tree.
inline constexpr const char* kPlantModelChild = "Model";

// A step that dresses a built template for the game (the character floor adds the plant character
// and its parts; each owner of a part may add its own step). Steps run in the order they were
// added, on every template built, with the template's parameters.
using PlantTemplateDresser = std::function<void(engine::GameObject& root, const nlohmann::json& params)>;
// Adds a dressing step under a name; a second step of the same name replaces the first in place.
GAMES_PLANT_LAB_API void AddPlantTemplateDresser(const std::string& name, PlantTemplateDresser dresser);

// Builds the template's tree (context loads the model; without one no model is loaded), then
// dresses it.
GAMES_PLANT_LAB_API engine::Ref<engine::GameObject> BuildPlantTemplate(const nlohmann::json& params,
                                                                       engine::AssetImportContext* context);
// Puts an Animator on a model's tree when the template's parameters name a controller ("animator",
// the clips that loop in "loopingClips"): the controller's states play the model's clips, the
// animator is disabled until something plays. A controller that does not load is logged. The
// accessories' templates use it for their face animators too.
GAMES_PLANT_LAB_API void AddModelAnimator(const nlohmann::json& params, const engine::SkinnedModel& model,
                                          engine::GameObject& tree, engine::AssetImportContext& context,
                                          const std::string& name);
// Registers the template builder under kPlantTemplateName.
GAMES_PLANT_LAB_API void RegisterPlantTemplate();

} // namespace Gruvio
