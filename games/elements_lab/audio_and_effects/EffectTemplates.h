// The builders of the creature's effect templates ("Blob/<name>.prefab" in the game's scope), in
// two forms. The content files name one builder per component, with the component's authored
// values under its field names, other templates by scoped path and art by scoped key:
//
//     { "$template": "Zintra.BlobIceBlock", "MaxHp": 10, "iceMeshes": ["Models/BlobIceBlock0.mesh", ...],
//       "material": "Materials/IceMat.mat", "HitEffectTemplate": "Blob/Effects/IceHit",
//       "DieEffectTemplate": "Blob/Effects/IceBreak", "B2DIceBlob": { "CollisionMesh": "..." } }
//
// (Zintra.EffectGroup, BlobSnow, BlobSplat, BlobSplatController, BlobRain, BlobSmoke,
// BlobElectricity, BlobLightning, MiniBlobController, MiniBlob, MiniBlobFace, MiniBlobShadow,
// BlobIceBlock; "particles" gives particle looks, "model", "material" and "audio" the looks,
// "followCreature" and "KillTimer" the small parts). Art or a template that does not load is logged
// and replaced by the stand-in below. The stand-in form builds a whole effect from quads:
//
//     { "$template": "Zintra.BlobEffect", "effect": "BlobIceBlock",
//       "meshes": ["Models/IceBlock0.mesh", ..., "Models/IceBlock4.mesh"] }
//
// "effect" names what to build: BlobSnow, BlobSplatController, BlobRain, BlobGasSmokeTrail,
// BlobSmokeIdle, BlobSmokeTrail, BlobElectricity, BlobGasLightning, MiniBlobController, BlobSweat,
// BlobIceBlock. Optional art, each loaded through the bundle: "meshes" (the ice block's crack
// stages, intact first, or the splat shapes), "faceMeshes" (the minis' faces), "miniMeshes"
// ({"BLOB": ..., "MESH": ..., "GAS": ...}), "maxMiniBlobs", "lifeTime". Whatever is not given
// (or does not load, logged) is built from quads, so every effect works before its art exists.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/GameObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
struct AssetImportContext;
}

namespace Zintra {

inline constexpr const char* kEffectTemplateName = "Zintra.BlobEffect";
inline constexpr int kIceStages = 5;

// Builds the named effect (context loads art; null: all from quads). Null for an unknown name.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> BuildEffectTemplate(const std::string& effect,
                                                                           const nlohmann::json& params,
                                                                           engine::AssetImportContext* context);
// The template for a loader path ("Blob/BlobSnow"), built from quads; null for an unknown path.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> BuildEffectTemplateForPath(const std::string& path);

// Registers the builder under kEffectTemplateName.
GAMES_ELEMENTS_LAB_API void RegisterEffectTemplates();

} // namespace Zintra
