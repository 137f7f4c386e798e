// The toolkit's look of the plants (RegisterLooksKit.h).
#include "games/plant_lab/kit/RegisterLooksKit.h"

#include "games/plant_lab/kit/MaterialHub.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"

namespace Gruvio {

void RegisterLooksKit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterMaterialHub();
    RegisterParticleSystemHub();
}

} // namespace Gruvio
