// Registers the potted plants' types (see the header).
#include "games/plant_lab/plants/RegisterPlants.h"

#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/plants/Pot.h"
#include "games/plant_lab/plants/PottedPlant.h"
#include "games/plant_lab/plants/PottedPlantForm.h"
#include "games/plant_lab/plants/PottedPlantManager.h"
#include "games/plant_lab/plants/SeedlingManager.h"

#include "engine/core/TypeOf.h"

namespace Gruvio {

// Makes the potted plants' types known to the engine by two routes: content types go to the type
// registry, while components go through UpdatePriorityHub as managed types. No state is kept here,
// so a further type of either kind needs its own line.
void RegisterPlants() {
    engine::TypeRegistry::Register<PottedPlantForm>();
    engine::TypeRegistry::Register<PottedPlantSegmentAnimations>();
    UpdatePriorityHub::RegisterManagedType<PottedPlantManager>();
    UpdatePriorityHub::RegisterManagedType<Pot>();
    UpdatePriorityHub::RegisterManagedType<PottedPlant>();
    UpdatePriorityHub::RegisterManagedType<PottedPlantMeter>();
    UpdatePriorityHub::RegisterManagedType<SeedlingManager>();
}

} // namespace Gruvio
