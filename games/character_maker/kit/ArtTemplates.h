// ArtTemplates: the builders of the game's two kinds of art template, which content names in its
// ".prefab" files and the game loads through its scoped asset map:
//   "Dolbo.Atlas"     an interface atlas: an object named after the atlas with a GamesKit::UIAtlas
//                     whose sprites are the named sprite assets listed (all of one packed texture);
//                     no sprites gives the empty atlas (an atlas that stands for one not loaded).
//                     { "$template": "Dolbo.Atlas", "name": "GUI_Panel",
//                       "sprites": { "Button_Home": "<sprite asset path>", ... } }
//   "Dolbo.FacePart"  a face part: an object named after the template and tagged with its kind,
//                     drawing its rest sprite, with a SpriteAnimator holding its expression clips,
//                     a box collider of the sprite's size and a kinematic rigid body.
//                     { "$template": "Dolbo.FacePart", "name": "Eye_7", "tag": "Eye",
//                       "sprite": "Eye_7_Rest", "sprites": { ... },
//                       "clips": { "Eye_7_Blink_1": { "frames": [...], "frameRate": 15 }, ... } }
// A listed sprite that does not load, a clip naming a sprite not listed or a bad frame rate
// refuses the template with an error naming it. The face part's own behaviour is added by the
// feature that places it; the template carries only what the art gives.
#pragma once

#include "games/character_maker/Export.h"

namespace Dolbo {

inline constexpr const char* kAtlasTemplate = "Dolbo.Atlas";
inline constexpr const char* kFacePartTemplate = "Dolbo.FacePart";
// The extension the scoped asset map's keys carry for templates and atlases.
inline constexpr const char* kTemplateExtension = ".prefab";
// Where the face-part templates lie in the game's scoped asset map: kFacePartTemplatesFolder +
// "/" + name + kTemplateExtension.
inline constexpr const char* kFacePartTemplatesFolder = "Templates/FaceParts";

// Registers both builders (once; again is harmless).
GAMES_CHARACTER_MAKER_API void RegisterArtTemplates();

} // namespace Dolbo
