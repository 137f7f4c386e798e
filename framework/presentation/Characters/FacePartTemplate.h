// The friend characters' face-part template: an object named after the template and tagged with
// its kind, drawing its rest sprite, with a SpriteAnimator holding its expression clips, a box
// collider of the sprite's size and a kinematic rigid body; each host registers its own template
// name over it (the editor's "Dolbo.FacePart", the preview's) and adds its own face-part
// component where it places the part.
//   { "$template": "<host's name>", "name": "Eye_7", "tag": "Eye",
//     "sprite": "Eye_7_Rest", "sprites": { "<name>": "<sprite asset path>", ... },
//     "clips": { "Eye_7_Blink_1": { "frames": [...], "frameRate": 15 }, ... } }
// A listed sprite that does not load, a clip naming a sprite not listed or a bad frame rate
// refuses the template with an error naming it.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
class GameObject;
class SpriteAtlas;
struct AssetImportContext;
} // namespace engine

namespace VumoCharacters {

// The listed sprites ("sprites") as one atlas over their shared texture; null with context.error
// on a sprite that does not load or lies on another texture.
FRAMEWORK_PRESENTATION_API engine::Ref<engine::SpriteAtlas> LoadListedSprites(const nlohmann::json& params,
                                                                              engine::AssetImportContext& context,
                                                                              const std::string& what);
// The clips ("clips") into the atlas; false with context.error on a clip that names an unlisted
// sprite or has no positive frame rate.
FRAMEWORK_PRESENTATION_API bool ReadClips(const nlohmann::json& params, engine::SpriteAtlas& atlas,
                                          engine::AssetImportContext& context, const std::string& what);
// The face part's object; null with context.error.
FRAMEWORK_PRESENTATION_API engine::Ref<engine::GameObject> BuildFacePartObject(const nlohmann::json& params,
                                                                               engine::AssetImportContext& context);

} // namespace VumoCharacters
