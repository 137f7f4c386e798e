// The toolkit's look of the plants (RegisterLooksKit.h).
#include "games/plant_lab/kit/RegisterLooksKit.h"

#include "games/plant_lab/kit/FlowPivot.h"
#include "games/plant_lab/kit/MaterialHub.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"

#include "engine/core/TypeOf.h"

namespace Gruvio {

// Registers the look types once per process; later calls return at the static flag.
void RegisterLooksKit() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrations, so a nested call returns at once too.
    registered = true;
    RegisterMaterialHub();
    RegisterParticleSystemHub();
    engine::TypeRegistry::Register<FlowPivot>();
}

} // namespace Gruvio
