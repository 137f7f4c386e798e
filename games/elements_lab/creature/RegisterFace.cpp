// The face and voice types' and templates' registration.
#include "games/elements_lab/creature/RegisterFace.h"

#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/creature/BlobOutgrowth.h"
#include "games/elements_lab/creature/BlobVoice.h"
#include "games/elements_lab/creature/FaceTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Zintra {

void RegisterFace() {
    engine::TypeRegistry::Register<BlobFaceController>();
    engine::TypeRegistry::Register<BlobFaceMetaData>();
    engine::TypeRegistry::Register<BlobVoice>();
    RegisterFaceTemplates();
    // A decoration kept above the face finds the current face here.
    BlobOutgrowthFixed::FindFace = []() -> engine::Ref<engine::Transform> {
        auto face = BlobFaceController::Instance();
        return face && face->blobFace ? face->blobFace->transform() : nullptr;
    };
}

} // namespace Zintra
