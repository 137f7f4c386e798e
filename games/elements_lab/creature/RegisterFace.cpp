// The face and voice types' and templates' registration.
#include "games/elements_lab/creature/RegisterFace.h"

#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/creature/BlobVoice.h"
#include "games/elements_lab/creature/FaceTemplates.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Zintra {

void RegisterFace() {
    engine::TypeRegistry::Register<BlobFaceController>();
    engine::TypeRegistry::Register<BlobFaceMetaData>();
    engine::TypeRegistry::Register<BlobVoice>();
    RegisterFaceTemplates();
}

} // namespace Zintra
