// The controller's and the surroundings' registrations, in one place for the front door.
#include "games/elements_lab/creature/RegisterController.h"

#include "games/elements_lab/creature/BlobCollider.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/creature/BlobMagnet.h"
#include "games/elements_lab/creature/BlobShadow.h"
#include "games/elements_lab/creature/BlobSmoke.h"
#include "games/elements_lab/creature/BlobWaterLimit.h"

namespace Zintra {

void RegisterCreatureController() {
    RegisterBlobController();
    RegisterBlobDrag();
    RegisterBlobShadow();
    RegisterBlobSmoke();
    RegisterBlobWaterLimit();
    RegisterBlobMagnet();
    RegisterBlobCollider();
}

} // namespace Zintra
