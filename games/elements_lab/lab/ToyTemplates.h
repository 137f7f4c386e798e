// The toys' templates and the box's clip. The content files name the toys ("Lab/Toys/<name>
// .prefab"):
//
//     { "$template": "Zintra.Toy", "model": "Models/ToyBall.mesh", "material": "Materials/ToyMat.mat",
//       "circle": 0.55, "box": [w, h], "density": 1, "friction": 0.4, "restitution": 0.4,
//       "magnetic": false, "shadow": "Lab/Toys/ToyShadow", "tag": "Toy",
//       "SpawnCategoryBits": 1, "SpawnMaskBits": -1 }
//
// makes a drawn toy with a dynamic body of a circle (or a box) shape, its drag, its shadow handler
// and, when magnetic, its pull; and
//
//     { "$template": "Zintra.ToyShadow", "material": "Materials/ShadowMat.mat", "MaxDistance": 8,
//       "ShadowColor": [r, g, b, a], "ZOffset": 0, "ShadowDepth": 0.2 }
//
// the shadow's quad. A model, material or shadow that does not load is logged and the toy made
// without it.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
class AnimationClip;
struct AssetImportContext;
} // namespace engine

namespace Zintra {

inline constexpr const char* kToyTemplateName = "Zintra.Toy";
inline constexpr const char* kToyShadowTemplateName = "Zintra.ToyShadow";
// The tag a toy carries unless its file names another ("tag").
inline constexpr const char* kToyTag = "Toy";

GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> BuildToyTemplate(const nlohmann::json& params,
                                                                        engine::AssetImportContext* context);
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> BuildToyShadowTemplate(const nlohmann::json& params,
                                                                              engine::AssetImportContext* context);

// The box's "toyBoxClicked": the box squashes and stretches about its foot while the lid (the
// child `lidPath`, hinged at the box's right edge) flips open and falls shut, in half a second.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::AnimationClip> ToyBoxClickedClip(const char* lidPath);

// Registers the toys' component types and template builders.
GAMES_ELEMENTS_LAB_API void RegisterLabToys();

} // namespace Zintra
