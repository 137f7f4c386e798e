// The builders of the creature's decoration templates, the content files an element's
// OutgrowthInstances and AttachedObjects name ("Blob/Decorations/<name>.prefab"):
//
//     { "$template": "Zintra.BlobOutgrowth", "model": "Models/DecoSprout.mesh",
//       "material": "Materials/DecorationMat.mat", "fixed": false,
//       "FollowRotation": true, "RotationRate": 1, "Sway": true, "VelocityRotation": false,
//       "VelocitySoftLimit": false, "Damping": 10, "MeshRotation": 0, "VelocityLimit": 0.5 }
//
// makes a drawn decoration with a BlobOutgrowth (a BlobOutgrowthFixed with "fixed": true, which
// keeps its offset from the face) and the authored values under the fields' names;
//
//     { "$template": "Zintra.AttachedObject", "model": ..., "material": ..., "position": [x, y, z],
//       "scale": 1 }
//
// makes a plain drawn object that rides along with the creature, `position` from its centre.
// A model or material that does not load is logged and the decoration is made without it.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
struct AssetImportContext;
}

namespace Zintra {

inline constexpr const char* kOutgrowthTemplateName = "Zintra.BlobOutgrowth";
inline constexpr const char* kAttachedObjectTemplateName = "Zintra.AttachedObject";

GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> BuildOutgrowthTemplate(const nlohmann::json& params,
                                                                              engine::AssetImportContext* context);
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> BuildAttachedObjectTemplate(const nlohmann::json& params,
                                                                                   engine::AssetImportContext* context);

// Registers both builders with the engine's templates.
GAMES_ELEMENTS_LAB_API void RegisterDecorationTemplates();

} // namespace Zintra
