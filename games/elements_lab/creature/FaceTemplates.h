// The face and voice templates the element descriptions name ("Blob/Faces/<name>",
// "Blob/Voices/<name>": "$template" content files in the game's scope).
//
//     { "$template": "Zintra.BlobFace", "model": "Models/BlobFaceLids.mesh",
//       "material": "Materials/FaceMat.mat", "BlobFaceMetaData": { "EyeLidControl": true },
//       "clips": { "idle": { "seconds": 2.0, "loop": true }, "popup": { "loop": false }, ... } }
//
// builds the face model's tree (its root holds the renderer and the clip player with every clip
// of the model, the rig's joints below it) drawn with the material (the vertex colour shader when
// none loads), with the face marker when the file gives one; "clips" says which clips loop (the
// others play once). A face whose model does not load (logged) is a bare root, which the face
// controller reports and skips.
//
//     { "$template": "Zintra.BlobVoice", "folder": "voices/name/", "happy": ["happy1", ...],
//       "hit": [...], "pickedUp": [...], "anticipation": [...], "tickle": [...] }
//
// builds an object "BlobVoice" carrying the voice with its five groups (entries below the
// folder); a group that is not a list of names is empty (logged).
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/GameObject.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
struct AssetImportContext;
}

namespace Zintra {

inline constexpr const char* kFaceTemplateName = "Zintra.BlobFace";
inline constexpr const char* kVoiceTemplateName = "Zintra.BlobVoice";

GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> BuildFaceTemplate(const nlohmann::json& params,
                                                                         engine::AssetImportContext* context);
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> BuildVoiceTemplate(const nlohmann::json& params);
// Registers both builders under their template names.
GAMES_ELEMENTS_LAB_API void RegisterFaceTemplates();

} // namespace Zintra
